#include "board/round_won_notice.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "board/table_layout.h"
#include "engine/game.h"

namespace tavik {

namespace {

const QColor kNoticeGround(0, 0, 0, 170);
const QColor kNoticeText(255, 255, 255);
constexpr int kNoticeMargin = 4;

// The lettering's height grows with the cards, and stays readable on the
// smallest table.
int WordsPixelSize(const TableLayout& layout) { return std::max(16, layout.CardHeight / 4); }
int CountPixelSize(const TableLayout& layout) { return std::max(12, layout.CardHeight / 6); }

QFont NoticeFont(int pixelSize) {
  QFont font;
  font.setBold(true);
  font.setPixelSize(pixelSize);
  return font;
}

// The band over the middle row between the two draw piles, which the spit's
// digits also use; the words lie in the band above the middle row's cards.
QRect WordsBox(const Game& game, const TableLayout& layout) {
  const int left = layout.ColumnX(1) + layout.ColumnGap;
  const int right = layout.ColumnX(6) - layout.ColumnGap;
  const int height = WordsPixelSize(layout) * 8 / 5;
  const int middle = layout.RowY(game, 1) - kGrowthBand / 2;
  return QRect(left, middle - height / 2, right - left, height);
}

// The size of play pile `pile`, at the bottom of its top card.
QRect CountBox(const Game& game, const TableLayout& layout, int pile) {
  const Position card = layout.CardPos(game, pile, -1);
  const int width = layout.CardWidth * 3 / 5;
  const int height = CountPixelSize(layout) * 3 / 2;
  return QRect(card.x + (layout.CardWidth - width) / 2,
               card.y + layout.CardHeight - height - kNoticeMargin, width, height);
}

void PaintBoxedText(QPainter& painter, const QRect& box, const QFont& font, const QString& text) {
  QPainterPath ground;
  ground.addRoundedRect(QRectF(box), box.height() / 4.0, box.height() / 4.0);
  painter.fillPath(ground, kNoticeGround);
  painter.setFont(font);
  painter.setPen(kNoticeText);
  painter.drawText(box, Qt::AlignCenter, text);
}

}  // namespace

bool ShowsRoundWonNotice(const Game& game) {
  return game.RoundWinner != 0 && game.PlayEnabled() && !game.Paused();
}

QRegion RoundWonNoticeArea(const Game& game, const TableLayout& layout) {
  QRegion area(WordsBox(game, layout));
  for (const int pile : {kPlayPile1, kPlayPile2}) area += CountBox(game, layout, pile);
  return area;
}

void PaintRoundWonNotice(QPainter& painter, const Game& game, const TableLayout& layout,
                         const QString& words) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QRect band = WordsBox(game, layout);
  if (!words.isEmpty()) {
    // As wide as the words with half the band's height at each end, narrower
    // letters where the band is too short.
    QFont font = NoticeFont(WordsPixelSize(layout));
    const int room = band.width() - 2 * kNoticeMargin;
    const int ends = band.height();
    const int wide = QFontMetrics(font).horizontalAdvance(words) + ends;
    if (wide > room) font.setPixelSize(std::max(8, font.pixelSize() * room / wide));
    const int width = std::min(room, QFontMetrics(font).horizontalAdvance(words) + ends);
    const QRect box(band.center().x() - width / 2, band.top(), width, band.height());
    PaintBoxedText(painter, box, font, words);
  }
  const QFont countFont = NoticeFont(CountPixelSize(layout));
  for (const int pile : {kPlayPile1, kPlayPile2})
    PaintBoxedText(painter, CountBox(game, layout, pile), countFont,
                   QString::number(game.PileCount(pile)));
  painter.restore();
}

}  // namespace tavik
