#include "dialogs/frm_deck.h"

#include <QPushButton>
#include <algorithm>
#include <utility>

#include "engine/game.h"
#include "engine/invariants.h"
#include "kit/dialog_form.h"
#include "kit/message_boxes.h"
#include "persist/settings_io.h"

namespace tavik {
namespace {

constexpr int kButtonWidth = 81;
constexpr int kButtonHeight = 33;

}  // namespace

FrmDeck::FrmDeck(Game& game, SettingsStore& store, QSize card, std::function<void()> repaintTable,
                 QWidget* parent)
    : QDialog(parent),
      game_(game),
      store_(store),
      repaintTable_(std::move(repaintTable)),
      grid_(DeckGridFor(card, kButtonHeight)) {
  const int width = std::max(grid_.width, kButtonWidth + 24 + kButtonWidth);
  const int height = std::max(grid_.height, kButtonHeight + 16);
  //: The title of the dialog that picks the design on the backs of the cards.
  SetUpFixedDialog(*this, tr("Select a Deck"), width, height);

  picBorder_ = new BackGrid(grid_.columns, card, this);
  //: A button 81 px wide.
  auto* ok = new QPushButton(tr("&OK"), this);
  //: A button 81 px wide.
  auto* cancel = new QPushButton(tr("&Cancel"), this);
  ok->setObjectName(QStringLiteral("cmdOk"));
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  Place(cancel, width - 8 - kButtonWidth, height - 8 - kButtonHeight, kButtonWidth, kButtonHeight);
  Place(ok, cancel->x() - 8 - kButtonWidth, cancel->y(), kButtonWidth, kButtonHeight);
  Place(picBorder_, 0, 0, width, cancel->y());
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &FrmDeck::accept);
  connect(cancel, &QPushButton::clicked, this, &FrmDeck::reject);
  picBorder_->onChoose = [this] { accept(); };

  picBorder_->HighlightBack(game_.settings.DeckBack);
  picBorder_->setFocus();
}

void FrmDeck::accept() {
  const int back = picBorder_->SelectedBack();
  if (back != game_.settings.DeckBack) {
    if (!store_.Write("Settings", "Deck", NumberText(back + 1))) {
      ShowMessageBox(this, SettingsNotStoredMessage());
      return;
    }
    const GameChange gameChange(game_);
    game_.settings.DeckBack = static_cast<int16_t>(back);
    // The new back's animation starts from its first frame.
    for (int player = 0; player < 2; ++player) {
      game_.AnimFrame[player] = -1;
      game_.AnimDelay[player] = 0;
    }
    game_.SetTimerEnabled(GameTimer::Animate, game_.IsAnimatedBack() && game_.PlayEnabled());
    repaintTable_();
  }
  QDialog::accept();
}

}  // namespace tavik
