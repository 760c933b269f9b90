#include "dialogs/saved_table_preview.h"

#include <QCoreApplication>
#include <QPainter>

#include "cards32/cards32.h"
#include "engine/table_colour.h"

namespace tavik {
namespace {

constexpr int kMiniWidth = 35;
constexpr int kMiniHeight = 48;
constexpr uint32_t kWhite = 0xFFFFFF;
const QColor kTableQColor(ColourRed(kTableColour), ColourGreen(kTableColour),
                          ColourBlue(kTableColour));

}  // namespace

PreviewPicture::PreviewPicture(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("picPreview"));
  //: A miniature of the table of the selected slot's saved game, as a screen reader names it.
  setAccessibleName(
      QCoreApplication::translate("PreviewPicture", "Preview of the saved game's table"));
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& PreviewPicture::Picture() {
  const qreal ratio = devicePixelRatioF();
  if (picture_.isNull() || picture_.devicePixelRatio() != ratio) {
    picture_ = QImage(QSize(kPreviewWidth, kPreviewHeight) * ratio, QImage::Format_RGB32);
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(kTableQColor);
  }
  return picture_;
}

void PreviewPicture::Clear() { Picture().fill(kTableQColor); }

void PreviewPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), Picture());
}

bool DrawSavedTable(QPainter& painter, const SavedGameSlot& slot, int deckBack, bool blank) {
  const auto count = [&](int first, int last = -2) {
    return blank ? 0 : PileCountIn(slot.PreviewPileStart, 0, first, last);
  };
  const auto& cards = slot.PreviewCards;
  const auto& starts = slot.PreviewPileStart;
  const int back = cards32::kFirstBack + deckBack;
  // Every card the library could not draw is counted.
  bool whole = true;
  const auto drawBack = [&](int x, int y) {
    whole &=
        cdtDrawExt(&painter, x, y, kMiniWidth, kMiniHeight, back, cards32::kModeBack, kWhite) != 0;
  };
  const auto drawFace = [&](int x, int y, int code) {
    whole &= cdtDrawExt(&painter, x, y, kMiniWidth, kMiniHeight, code, cards32::kModeFaceUp,
                        kWhite) != 0;
  };
  const auto drawPlace = [&](int x, int y) {
    whole &= cdtDrawExt(&painter, x, y, kMiniWidth, kMiniHeight, cards32::kEmptyPlace,
                        cards32::kModeBack, kTableColour) != 0;
  };

  for (int a = 0; a < 2; ++a) {
    // The draw pile: one layer for every two cards, each up and to the right.
    const int drawX = a == 0 ? 241 : 1;
    const int drawn = count(a);
    if (drawn > 0) {
      for (int i = 0; i <= (drawn - 1) / 2; ++i) drawBack(drawX + i, 106 - i);
    } else {
      drawPlace(drawX, 106);
    }

    const int rowY = a == 0 ? 155 : 1;
    for (int k = 0; k < kRowCount; ++k) {
      const int x = 61 + 36 * k;
      const int down = RowPile(a, k, 0);
      const int up = RowPile(a, k, 1);
      if (count(down, up) == 0) {
        drawPlace(x, rowY);
        continue;
      }
      const int hidden = count(down);
      for (int l = 0; l < hidden; ++l) drawBack(x, rowY + 2 * l);
      for (int l = 0; l < count(up); ++l)
        drawFace(x, rowY + 2 * hidden + 8 * l, cards[starts[up] + l]);
    }

    const int play = kPlayPile1 + a;
    const int playX = a == 0 ? 160 : 81;
    const int played = count(play);
    if (played > 0) {
      const int top = cards[starts[play + 1] - 1];
      for (int k = 0; k <= (played - 1) / 2; ++k) drawFace(playX + k, 106 - k, top);
    } else {
      drawPlace(playX, 106);
    }
  }
  return whole;
}

}  // namespace tavik
