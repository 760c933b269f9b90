#include "window/frm_main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>

#include "board/key_translation.h"
#include "board/table_fit.h"
#include "board/table_layout.h"
#include "board/table_widget.h"
#include "cards32/cards32.h"
#include "dialogs/frm_about.h"
#include "dialogs/frm_deck.h"
#include "dialogs/frm_hall_of_fame.h"
#include "dialogs/frm_keys.h"
#include "dialogs/frm_options.h"
#include "dialogs/frm_save_load.h"
#include "dialogs/hall_of_fame_entry.h"
#include "kit/commands.h"
#include "kit/keyboard_return.h"
#include "kit/message_boxes.h"
#include "persist/settings_io.h"
#include "persist/settings_store.h"
#include "resources/pictures.h"
#include "telling/speak_game.h"
#include "telling/table_narration.h"
#include "window/help_window.h"
#include "window/network/network_play.h"
#include "window/status_panel.h"

namespace tavik {
namespace {

// How often a close that came during a deal is tried again.
constexpr std::chrono::milliseconds kCloseRetry{20};
// How long the status bar tells why the game is no longer spoken.
constexpr int kToldFor = 10000;

}  // namespace

// One item of the menu: a command of the command table, or a separator.
struct FrmMain::MenuItem {
  const char* separator;  // the separator's name; nullptr for a command
  Command command = Command::NewGame;
  void (FrmMain::*handler)() = nullptr;
  bool enabled = true;
  bool checkable = false;
};

FrmMain::FrmMain(GameSession& session, TableLayout& layout, SettingsStore& store, QWidget* parent,
                 const HallOfFameTable& hallOfFame, const QString& listenAddress)
    : QMainWindow(parent),
      session_(session),
      game_(session.GameState()),
      layout_(layout),
      store_(store),
      preferences_(LoadWindowPreferences(store)),
      hallOfFame_(hallOfFame) {
  setWindowTitle(QStringLiteral("Tavik Spit"));
  table_ = new TableWidget(game_, session_, layout_, this);
  setCentralWidget(table_);
  table_->setFocus();
  status_ = new StatusPanel(game_, statusBar());
  statusBar()->addWidget(status_, 1);
  // The bar's size grip is for the mouse, but a screen reader meets it beside
  // the status: named, it is not a nameless unknown object.
  if (auto* grip = statusBar()->findChild<QSizeGrip*>()) {
    grip->setAccessibleName(QStringLiteral("Size grip"));
    grip->setAccessibleDescription(QStringLiteral("Drag to change the size of the window"));
  }
  network_ = std::make_unique<NetworkPlay>(session_, store_, *this, listenAddress,
                                           [this] { NetworkChanged(); });
  BuildMenu();
  session_.AddScreen(*table_);
  narration_ = new TableNarration(session_, *table_, this);
  session_.SetWindow(this);
  // The window sees every key before anything in it does.
  qApp->installEventFilter(this);
}

// The session outlives the window: it lets go of the window and its table
// before they go.
FrmMain::~FrmMain() {
  session_.SetWindow(nullptr);
  network_.reset();  // the other side is told
  qApp->removeEventFilter(this);
  session_.RemoveScreen(*table_);
}

void FrmMain::BuildMenu() {
  const MenuItem game[] = {
      {nullptr, Command::NewGame, &FrmMain::NewGameCommand},
      {nullptr, Command::Pause, &FrmMain::PauseCommand, false},
      {nullptr, Command::SaveGame, &FrmMain::SaveGameCommand, false},
      {nullptr, Command::LoadGame, &FrmMain::LoadGameCommand},
      {"mnuFileSeperater1"},
      {nullptr, Command::HallOfFame, &FrmMain::HallOfFameCommand},
      {nullptr, Command::Deck, &FrmMain::DeckCommand},
      {nullptr, Command::Options, &FrmMain::OptionsCommand},
      {nullptr, Command::Keys, &FrmMain::KeysCommand},
      {"mnuFileSeperater2"},
      {nullptr, Command::Exit, &FrmMain::ExitCommand},
  };
  const MenuItem view[] = {
      {nullptr, Command::StatusBar, &FrmMain::StatusBarCommand, true, true},
      {nullptr, Command::ZoomCards, &FrmMain::ZoomCardsCommand, true, true},
      {nullptr, Command::SpeakGame, &FrmMain::SpeakGameCommand, true, true},
      {"mnuViewSeperater"},
      {nullptr, Command::RepeatAnnouncement, &FrmMain::RepeatAnnouncementCommand},
      {nullptr, Command::SayTable, &FrmMain::SayTableCommand},
      {nullptr, Command::SayCardsLeft, &FrmMain::SayCardsLeftCommand},
  };
  const MenuItem network[] = {
      {nullptr, Command::HostGame, &FrmMain::HostGameCommand},
      {nullptr, Command::JoinGame, &FrmMain::JoinGameCommand},
      {"mnuNetworkSeperater"},
      {nullptr, Command::LeaveNetworkGame, &FrmMain::LeaveNetworkGameCommand, false},
  };
  const MenuItem help[] = {
      {nullptr, Command::Help, &FrmMain::HelpCommand},
      {"mnuHelpSeperater"},
      {nullptr, Command::About, &FrmMain::AboutCommand},
  };
  const auto addMenu = [this](const char* name, const char* caption, const auto& items) {
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8(caption));
    menu->menuAction()->setObjectName(QString::fromUtf8(name));
    for (const MenuItem& item : items) {
      if (item.separator != nullptr) {
        menu->addSeparator()->setObjectName(QString::fromUtf8(item.separator));
        continue;
      }
      const CommandEntry& entry = CommandOf(item.command);
      const QString caption = QString::fromUtf8(entry.caption);
      QAction* action = menu->addAction(entry.boundToItem ? caption
                                                          : caption + QStringLiteral("     ") +
                                                                ShortcutText(item.command));
      if (entry.boundToItem) action->setShortcut(Shortcut(item.command));
      action->setObjectName(QString::fromUtf8(entry.name));
      action->setEnabled(item.enabled);
      action->setCheckable(item.checkable);
      connect(action, &QAction::triggered, this, item.handler);
    }
  };
  addMenu("mnuFile", "&Game", game);
  addMenu("mnuView", "&View", view);
  addMenu("mnuNetwork", "&Network", network);
  addMenu("mnuHelp", "&Help", help);
  mnuFilePause_ = findChild<QAction*>(QStringLiteral("mnuFilePause"));
  mnuFileSave_ = findChild<QAction*>(QStringLiteral("mnuFileSave"));
  mnuViewStatusBar_ = findChild<QAction*>(QStringLiteral("mnuViewStatusBar"));
  mnuViewZoomCards_ = findChild<QAction*>(QStringLiteral("mnuViewZoomCards"));
  mnuViewSpeakGame_ = findChild<QAction*>(QStringLiteral("mnuViewSpeakGame"));
  QMenu* viewMenu = findChild<QAction*>(QStringLiteral("mnuView"))->menu();
  viewMenu->setToolTipsVisible(true);
  connect(viewMenu, &QMenu::aboutToShow, this, [this] { OfferSpeakGame(*mnuViewSpeakGame_); });
}

// ---- Load and Unload ------------------------------------------------------

void FrmMain::LoadAndShow() {
  Load();
  show();
  // The first Paint of the window: the empty places of every pile.
  table_->PaintTable();
  NoteFrame();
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

void FrmMain::Load() {
  ApplyViewSettings();
  const StoredPlacement stored{preferences_.Maximized, preferences_.Left, preferences_.Top,
                               preferences_.Width, preferences_.Height};
  const OpeningPlacement opening =
      OpeningFor(stored, {screen()->size(), screen()->availableGeometry()},
                 QSize(layout_.MinClientWidth(), layout_.MinClientHeight(game_) + ChromeHeight()));
  if (opening.position) move(*opening.position);
  resize(opening.clientSize);
  placement_.AwaitFrame(opening);
  if (opening.maximized) setWindowState(windowState() | Qt::WindowMaximized);
}

// The save prompt may keep the window open; whenever it really closes, the
// card library is released and the placement stored, once.
void FrmMain::closeEvent(QCloseEvent* event) {
  if (table_->HoldingCard()) {
    // The window system asked in the middle of a deal: ask again once it is done.
    event->ignore();
    QTimer::singleShot(kCloseRetry, this, &QWidget::close);
    return;
  }
  if (!unloading_) {
    if (!OfferSave(ExitSavePrompt())) {
      event->ignore();
      return;
    }
    Unload();
  }
  event->accept();
}

void FrmMain::Unload() {
  // Nothing may draw once the card library is gone.
  session_.StopTimers();
  if (help_ != nullptr) help_->close();
  cdtTerm();
  // The placement stored is that of the normal state whatever the state now,
  // and no resize may repaint the table from here on.
  unloading_ = true;
  const StoredPlacement placement =
      StoredFor(placement_.NormalFrame(normalGeometry()), preferences_.Maximized);
  // Nobody asked for this write and the window is going: a placement that
  // cannot be stored leaves the last one, and the next start uses that.
  [[maybe_unused]] const bool stored =
      WriteWindowPlacement(store_, placement.maximized, placement.left, placement.top,
                           placement.width, placement.height);
}

int FrmMain::ChromeHeight() const {
  return menuBar()->sizeHint().height() +
         (preferences_.StatusBar ? statusBar()->sizeHint().height() : 0);
}

// ---- Resize ---------------------------------------------------------------

void FrmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  NoteFrame();
  ResizeTable();
}

void FrmMain::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  NoteFrame();
}

void FrmMain::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // The window system may report a new state apart from the resize it causes.
  if (event->type() == QEvent::WindowStateChange) NoteWindowState();
}

void FrmMain::ResizeTable(bool gapsChanged) {
  const QSize client = table_->size();
  if (ignoreNextResize_) {
    ignoreNextResize_ = false;
    // Only the size asked for is skipped: the window system may deliver
    // another one first, or settle elsewhere.
    if (client == requestedClient_) return;
  }
  NoteWindowState();
  const TableFit fit = FitTable(client, preferences_.ZoomCards, IsNormalWindow(), layout_, game_);
  if (!gapsChanged && fit.Unchanged(layout_, table_->Zoom())) return;
  layout_.ColumnGap = fit.columnGap;
  layout_.RowGap = fit.rowGap;
  if (!fit.grow.isNull()) {
    ignoreNextResize_ = true;
    requestedClient_ = client + fit.grow;
    resize(size() + fit.grow);
  }
  if (unloading_) return;
  table_->SetZoom(fit.zoom);
  table_->PaintTable();
}

bool FrmMain::IsNormalWindow() const {
  return !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

void FrmMain::NoteWindowState() {
  if (isMaximized()) {
    preferences_.Maximized = true;
  } else if (!isMinimized() && !isFullScreen()) {
    preferences_.Maximized = false;
  }
}

void FrmMain::NoteFrame() {
  if (!isVisible() || !IsNormalWindow()) return;
  if (const auto client = placement_.NoteFrame(windowHandle()->frameMargins())) resize(*client);
}

// ---- Keys -----------------------------------------------------------------

bool FrmMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* widget = qobject_cast<QWidget*>(watched);
  // Keys meant for an open menu, a dialog or another window are theirs.
  if (widget == nullptr || widget->window() != this || QApplication::activePopupWidget() ||
      QApplication::activeModalWidget())
    return false;
  // Keys still queued when the window closed (held back during a deal) reach
  // nobody: the help would open again with no window left to close it, and
  // the players' keys would draw without the card library.
  if (unloading_) return true;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  if (key.key() == Qt::Key_F1) ShowHelp();
  if (const int code = VirtualKeyCode(key); code != 0) table_->KeyDown(code);
  return true;
}

bool FrmMain::focusNextPrevChild(bool) { return false; }

// ---- Menu commands --------------------------------------------------------

void FrmMain::NewGameCommand() {
  if (OfferSave(NewGameSavePrompt())) game_.StartNewGame();
}

void FrmMain::PauseCommand() {
  if (!network_->SendPause()) game_.PauseCommand();
}

// Help is the F1 key, as if typed: it opens the help and also reaches the
// players, who may have F1 bound.
void FrmMain::HelpCommand() {
  QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier));
}

void FrmMain::ExitCommand() { close(); }

void FrmMain::PauseForDialog() {
  if (game_.GameInProgress && !game_.Paused) PauseCommand();
}

bool FrmMain::OfferSave(const Message& prompt) {
  // The guest's table is the host's game: only the host saves it.
  if (network_->IsGuest()) return true;
  if (!game_.GameInProgress || !game_.settings.SavePrompts) return true;
  if (!game_.Paused) game_.PauseCommand();
  const KeyboardReturn keyboardReturn(this);
  switch (ShowMessageBox(this, prompt)) {
    case MessageAnswer::Yes: return ShowSaveLoad(SaveLoadMode::Save);
    case MessageAnswer::No: return true;
    default: return false;
  }
}

bool FrmMain::ShowSaveLoad(SaveLoadMode mode) {
  const KeyboardReturn keyboardReturn(this);
  return FrmSaveLoad::ShowModal(game_, store_, mode, this) == SaveLoadOutcome::Done;
}

void FrmMain::SaveGameCommand() {
  PauseForDialog();
  ShowSaveLoad(SaveLoadMode::Save);
}

// A loaded game may come with the computer's speed of its slot.
void FrmMain::LoadGameCommand() {
  if (!OfferSave(LoadGameSavePrompt()) || !ShowSaveLoad(SaveLoadMode::Load)) return;
  session_.SetComputerInterval();
  table_->PaintTable();
}

void FrmMain::HallOfFameCommand() {
  PauseForDialog();
  const KeyboardReturn keyboardReturn(this);
  FrmHallOfFame dialog(hallOfFame_, store_, this);
  dialog.exec();
}

void FrmMain::DeckCommand() {
  PauseForDialog();
  ShowDeckDialog();
}

void FrmMain::ShowDeckDialog() {
  const KeyboardReturn keyboardReturn(this);
  FrmDeck deck(
      game_, store_, QSize(layout_.CardWidth, layout_.CardHeight), [this] { table_->PaintTable(); },
      this);
  deck.exec();
}

void FrmMain::OptionsCommand() {
  PauseForDialog();
  const KeyboardReturn keyboardReturn(this);
  FrmOptions options(game_, store_,
                     {.relayoutTable = [this] { ResizeTable(true); },
                      .setComputerInterval = [this] { session_.SetComputerInterval(); },
                      .showKeys = [this] { ShowKeysDialog(); },
                      .showDeck = [this] { ShowDeckDialog(); }},
                     this);
  options.exec();
  GameMayHaveChanged();  // who plays, and with what
}

void FrmMain::KeysCommand() {
  PauseForDialog();
  ShowKeysDialog();
}

// The status names the players' keys.
void FrmMain::ShowKeysDialog() {
  if (keys_ == nullptr) keys_ = new FrmKeys(game_.settings, store_, this);
  const KeyboardReturn keyboardReturn(this);
  keys_->exec();
  GameMayHaveChanged();
}

void FrmMain::AboutCommand() {
  PauseForDialog();
  const KeyboardReturn keyboardReturn(this);
  FrmAbout about(this);
  about.exec();
}

void FrmMain::StatusBarCommand() { ChangeViewSetting(&WindowPreferences::StatusBar); }

void FrmMain::ZoomCardsCommand() { ChangeViewSetting(&WindowPreferences::ZoomCards); }

void FrmMain::SpeakGameCommand() { ChangeViewSetting(&WindowPreferences::SpeakGame); }

void FrmMain::HostGameCommand() { network_->HostCommand(); }

void FrmMain::JoinGameCommand() {
  if (OfferSave(JoinGameSavePrompt())) network_->JoinCommand();
}

void FrmMain::LeaveNetworkGameCommand() { network_->LeaveCommand(); }

void FrmMain::NetworkChanged() {
  const bool free = !network_->IsHosting() && !network_->IsGuest();
  const bool guest = network_->IsGuest();
  const auto enable = [this](const char* name, bool enabled) {
    findChild<QAction*>(QString::fromLatin1(name))->setEnabled(enabled);
  };
  enable(CommandOf(Command::HostGame).name, free);
  enable(CommandOf(Command::JoinGame).name, free);
  enable(CommandOf(Command::LeaveNetworkGame).name, !free);
  enable(CommandOf(Command::NewGame).name, !guest);
  enable(CommandOf(Command::LoadGame).name, !guest);
  enable(CommandOf(Command::Options).name, !network_->IsConnected());
  mnuFileSave_->setEnabled(game_.GameInProgress && !guest);
  setWindowTitle(network_->WindowTitle());
  GameMayHaveChanged();
}

void FrmMain::RepeatAnnouncementCommand() { narration_->RepeatLast(); }

void FrmMain::SayTableCommand() { narration_->SayTable(); }

void FrmMain::SayCardsLeftCommand() { narration_->SayCardsLeft(); }

// A choice that cannot be stored is not taken: the person is told, and the
// menu and the window stay as they were.
void FrmMain::ChangeViewSetting(bool WindowPreferences::*choice) {
  WindowPreferences changed = preferences_;
  changed.*choice = !(changed.*choice);
  if (WriteViewChoices(store_, changed)) {
    preferences_.*choice = changed.*choice;
  } else {
    const KeyboardReturn keyboardReturn(this);
    ShowMessageBox(this, SettingsNotStoredMessage());
  }
  ApplyViewSettings();
  ResizeTable(true);
}

void FrmMain::ApplyViewSettings() {
  mnuViewStatusBar_->setChecked(preferences_.StatusBar);
  mnuViewZoomCards_->setChecked(preferences_.ZoomCards);
  ApplySpeakGame(preferences_.SpeakGame, *narration_, *mnuViewSpeakGame_,
                 [this](const QString& problem) { statusBar()->showMessage(problem, kToldFor); });
  ShowStatusBar(preferences_.StatusBar);
  status_->SetShown(preferences_.StatusBar);
}

// A normal window grows or shrinks by the bar, so that the table keeps its
// size and every figure of its layout; a maximized one cannot.
void FrmMain::ShowStatusBar(bool shown) {
  if (statusBar()->isVisibleTo(this) == shown) return;
  statusBar()->setVisible(shown);
  if (!isVisible() || !IsNormalWindow()) return;
  const int bar = statusBar()->sizeHint().height();
  resize(width(), height() + (shown ? bar : -bar));
}

void FrmMain::ShowHelp() {
  if (help_ == nullptr) help_ = new HelpWindow(store_, this);
  help_->Open();
}

// ---- SessionWindow --------------------------------------------------------

void FrmMain::GameMayHaveChanged() {
  status_->SetNote(network_->StatusNote());
  status_->GameMayHaveChanged();
}

void FrmMain::MoveRefused(const RefusedMove& move) { status_->MoveRefused(move); }

void FrmMain::SetGameMenuItemsEnabled(bool enabled) {
  mnuFileSave_->setEnabled(enabled && !network_->IsGuest());
  mnuFilePause_->setEnabled(enabled);
}

void FrmMain::SetPauseCaption(bool paused) {
  mnuFilePause_->setText(paused ? QStringLiteral("Un&pause") : QStringLiteral("&Pause"));
}

MessageAnswer FrmMain::ShowMessage(const Message& message) { return ShowMessageBox(this, message); }

void FrmMain::AddHallOfFameEntry(int speed, int rounds) {
  const KeyboardReturn keyboardReturn(this);
  tavik::AddHallOfFameEntry(this, hallOfFame_, store_, speed, rounds);
}

}  // namespace tavik
