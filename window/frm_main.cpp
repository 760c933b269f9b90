#include "window/frm_main.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

#include "board/key_router.h"
#include "board/table_fit.h"
#include "board/table_layout.h"
#include "board/table_widget.h"
#include "kit/keyboard_return.h"
#include "kit/message_boxes.h"
#include "persist/settings_io.h"
#include "resources/pictures.h"
#include "session/game_session.h"
#include "session/save_policy.h"
#include "telling/round_won_words.h"
#include "telling/table_narration.h"
#include "window/help_window.h"
#include "window/main_menu.h"
#include "window/network/code_button.h"
#include "window/network/network_play.h"
#include "window/status_panel.h"
#include "window/status_panel_accessible.h"
#include "window/view_choices.h"
#include "window/window_commands.h"

namespace tavik {
namespace {

// How often a close that came during a deal is tried again.
constexpr std::chrono::milliseconds kCloseRetry{20};

}  // namespace

FrmMain::FrmMain(GameSession& session, TableLayout& layout, SettingsStore& store, QWidget* parent,
                 const HallOfFameTable& hallOfFame, const QString& listenAddress)
    : QMainWindow(parent),
      session_(session),
      layout_(layout),
      store_(store),
      preferences_(LoadWindowPreferences(store)),
      table_(new TableWidget(session.GameState(), session, layout, this)),
      fitter_(*table_, layout),
      placement_(*this, preferences_) {
  setWindowTitle(QStringLiteral("Tavik Spit"));
  setCentralWidget(table_);
  table_->setFocus();
  status_ = new StatusPanel(GameState(), *statusBar());
  codeButton_ = new CodeButton(statusBar());
  statusBar()->addPermanentWidget(codeButton_);
  network_ = std::make_unique<NetworkPlay>(session_, store_, *this, listenAddress,
                                           [this] { NetworkChanged(); });
  dialogs_ = std::make_unique<WindowDialogs>(
      *this, GameState(), store_, QSize(layout_.CardWidth, layout_.CardHeight), hallOfFame,
      WindowDialogHooks{.repaintTable = [this] { table_->RedrawTable(); },
                        .relayoutTable = [this] { ResizeTable(true); },
                        .setComputerInterval = [this] { session_.SetComputerInterval(); },
                        .gameMayHaveChanged = [this] { ChangeOver(); }});
  menu_ = std::make_unique<MainMenu>(*menuBar(), [this](Command c) { commands_->Run(c); });
  menu_->Enable(EnabledCommands(GameState(), network_->Role()));
  session_.AddScreen(*table_);
  table_->SetRoundWonWords([this] { return RoundWonWords(GameState(), network_->Reader()); });
  table_->OnCardHeld([this] { session_.ChangeOver(); });
  narration_ = new TableNarration(session_, *table_, this);
  ShowAnnouncementsInStatusBar(*status_, *table_);
  view_ = std::make_unique<ViewChoices>(
      *this, store_, preferences_, *menu_, *status_, *narration_,
      ViewChoiceHooks{.normalWindow = [this] { return placement_.IsNormal(); },
                      .relayoutTable = [this] { ResizeTable(true); }});
  commands_ = std::make_unique<WindowCommands>(
      WindowParts{*this, session_, *table_, *network_, *dialogs_, *view_, *narration_});
  session_.SetWindow(this);
  keys_ = std::make_unique<KeyRouter>(*this, *table_, [this] { ShowHelp(); });
}

// The session outlives the window: it lets go of the window and its table
// before they go.
FrmMain::~FrmMain() {
  session_.SetWindow(nullptr);
  network_.reset();  // the other side is told
  keys_.reset();
  session_.RemoveScreen(*table_);
}

Game& FrmMain::GameState() { return session_.GameState(); }

// ---- Load and Unload ------------------------------------------------------

void FrmMain::LoadAndShow() {
  view_->Apply();
  placement_.Open({QSize(layout_.SmallestClientWidth(), layout_.SmallestClientHeight(GameState())),
                   CentredTableSize(layout_, GameState()), ChromeHeight()});
  show();
  // The first Paint of the window: the empty places of every pile.
  table_->RedrawTable();
  placement_.NoteFrame();
}

void FrmMain::AskWhoPlaysOnceShown() {
  QTimer::singleShot(0, this, [this] { commands_->Run(Command::ChoosePlayers); });
}

// The window gets its icon just after its first paint: reading the icon's
// pictures and handing every size of it to the window system take longer
// than painting the whole table, and nobody waits for an icon.
void FrmMain::paintEvent(QPaintEvent* event) {
  QMainWindow::paintEvent(event);
  if (!iconPending_) return;
  iconPending_ = false;
  QTimer::singleShot(0, this, [this] { setWindowIcon(ProgramIcon()); });
}

// The save prompt may keep the window open; whenever it really closes, the
// placement is stored, once.
void FrmMain::closeEvent(QCloseEvent* event) {
  if (table_->HoldingCard()) {
    // The window system asked in the middle of a deal: ask again once it is done.
    event->ignore();
    QTimer::singleShot(kCloseRetry, this, &QWidget::close);
    return;
  }
  if (!unloading_) {
    if (!commands_->OfferSave(ExitSavePrompt())) {
      event->ignore();
      return;
    }
    Unload();
  }
  event->accept();
}

void FrmMain::Unload() {
  // Nothing may draw once the window goes, and no resize may repaint the table.
  session_.StopTimers();
  if (help_ != nullptr) help_->close();
  unloading_ = true;
  keys_->Close();
  fitter_.Stop();
  placement_.Store(store_);
}

int FrmMain::ChromeHeight() const {
  return menuBar()->sizeHint().height() +
         (preferences_.StatusBar ? statusBar()->sizeHint().height() : 0);
}

// ---- Size and place -------------------------------------------------------

void FrmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  ResizeTable();
}

void FrmMain::ResizeTable(bool gapsChanged) {
  placement_.NoteState();
  fitter_.Fit({preferences_.ZoomCards, placement_.SmallestZoom()}, placement_.IsNormal(),
              gapsChanged, [this](QSize grow) { resize(size() + grow); });
}

void FrmMain::NetworkChanged() {
  menu_->Enable(EnabledCommands(GameState(), network_->Role()));
  setWindowTitle(network_->WindowTitle());
  codeButton_->Show(network_->FriendCode());
  ChangeOver();
}

void FrmMain::ShowHelp() {
  if (help_ == nullptr) help_ = new HelpWindow(store_, this);
  help_->Open();
}

// ---- SessionWindow --------------------------------------------------------

void FrmMain::ChangeOver() {
  status_->SetNote(network_->StatusNote());
  status_->SetReader(network_->Reader());
  status_->Refresh();
}

void FrmMain::MoveRefused(const RefusedMove& move) { status_->MoveRefused(move); }

void FrmMain::SetGameMenuItemsEnabled(bool) {
  menu_->Enable(EnabledCommands(GameState(), network_->Role()));
}

void FrmMain::SetPauseCaption(bool paused) {
  //: Game menu item in place of Pause while the game is stopped: starts it again
  menu_->Item(Command::Pause).setText(paused ? tr("Un&pause") : CaptionText(Command::Pause));
}

MessageAnswer FrmMain::ShowMessage(const Message& message) { return ShowMessageBox(this, message); }

void FrmMain::AddHallOfFameEntry(int speed, int rounds) {
  dialogs_->AddHallOfFameEntry(speed, rounds);
}

}  // namespace tavik
