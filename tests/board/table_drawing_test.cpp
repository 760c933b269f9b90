// What the table's drawing leaves in its image, at the screen ratios 1, 1.25,
// 1.5, 2 and 3 and with cards zoomed 1.5 and 2 times: the exclusive-or
// pictures, the ready marker and the erase of a top card undo themselves to
// the last device pixel, the selected stack, the cursors and the empty places
// look as they should, and the back animation keeps its pace.
#include <gtest/gtest.h>

#include <QPainter>

#include "board/table_canvas.h"
#include "cards32/cards32.h"
#include "resources/pictures.h"
#include "tests/board/table_fixture.h"
#include "tests/support/game_setup.h"

namespace tavik::testing {
namespace {

// The screen's device pixel ratio and the zoom of the cards.
struct Scale {
  qreal ratio;
  qreal zoom;
};

std::string ScaleName(const ::testing::TestParamInfo<Scale>& info) {
  auto digits = [](qreal value) {
    return QString::number(value).replace(QLatin1Char('.'), QLatin1Char('_')).toStdString();
  };
  return "Ratio" + digits(info.param.ratio) + "Zoom" + digits(info.param.zoom);
}

const auto kScales =
    ::testing::Values(Scale{1, 1}, Scale{2, 1}, Scale{1.25, 1}, Scale{1.5, 1}, Scale{3, 1},
                      Scale{1, 1.5}, Scale{1, 2}, Scale{2, 1.5}, Scale{2, 2});

class DrawingTest : public ::testing::TestWithParam<Scale> {
 protected:
  DrawingTest() {
    EXPECT_EQ(layout.CardWidth, 71);
    EXPECT_EQ(layout.CardHeight, 96);
    game.settings.FaceDownGap = 1.0f / 24;
    game.settings.FaceUpGap = 1.0f / 6;
    game.settings.ShuffleTimes = 200;
    game.settings.ControlMode = 2;
    layout.ColumnGap = static_cast<int16_t>(layout.NewColumnGap(kSize.width()));
    layout.RowGap = static_cast<int16_t>(layout.NewRowGap(game, kSize.height()));
    ResizeTo(kSize);
  }

  // Device pixels per pixel of the layout.
  qreal Ratio() const { return GetParam().ratio * GetParam().zoom; }

  // A window that shows a table of this size at the zoom.
  void ResizeTo(QSize table) {
    canvas.Resize(table * GetParam().zoom, GetParam().ratio, GetParam().zoom);
  }

  void Deal() {
    game.StartNewGame();
    canvas.PaintTable();
  }

  // A clear table of the canvas's size and ratio.
  QImage Blank() const {
    QImage image(kSize * Ratio(), QImage::Format_RGB32);
    image.setDevicePixelRatio(Ratio());
    image.fill(QColor(0, 128, 0));
    return image;
  }

  // The device pixels a filled logical rectangle covers: its edges rounded to
  // the nearest device pixel edge.
  QRect Device(const QRect& logical) const {
    return QRect(QPoint(qRound(logical.x() * Ratio()), qRound(logical.y() * Ratio())),
                 QPoint(qRound((logical.x() + logical.width()) * Ratio()) - 1,
                        qRound((logical.y() + logical.height()) * Ratio()) - 1));
  }

  QImage Part(const QImage& image, const QRect& logical) const {
    return image.copy(Device(logical));
  }

  QRect CardRect(int pile, int n = -1) const {
    const Position at = layout.CardPos(game, pile, n);
    return QRect(at.x, at.y, layout.CardWidth, layout.CardHeight);
  }

  // The area between the draw piles that the overlays share, worked out for
  // 71 x 96 cards on 800 x 600 (column gap 25, row gap 33): from column 1's
  // right gap (71 + 2 x 25 + 51 + 25 = 197) to column 6's left gap
  // (6 x 71 + 7 x 25 + 51 - 25 = 627), from the middle row's growth band
  // (277 - 51 = 226) to the gap above Player 1's rows (406 - 33 = 373).
  static QRect OverlayRect() { return QRect(197, 226, 430, 147); }

  // The bounding box of the pixels that differ, in device pixels.
  static QRect DeviceDifference(const QImage& a, const QImage& b) {
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
      const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
      const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
      for (int x = 0; x < a.width(); ++x)
        if (lineA[x] != lineB[x]) box |= QRect(x, y, 1, 1);
    }
    return box;
  }

  // The same in logical pixels: the rectangle whose filled device pixels
  // those are.
  QRect Difference(const QImage& a, const QImage& b) const {
    const QRect box = DeviceDifference(a, b);
    return QRect(
        QPoint(qRound(box.left() / Ratio()), qRound(box.top() / Ratio())),
        QPoint(qRound((box.right() + 1) / Ratio()) - 1, qRound((box.bottom() + 1) / Ratio()) - 1));
  }

  // The region covers the whole rectangle.
  static bool Covers(const QRegion& region, const QRect& rect) {
    return QRegion(rect).subtracted(region).isEmpty();
  }

  static constexpr QSize kSize{800, 600};
  RecordingView view;
  SequenceRandom random{{0.1, 0.7, 0.4, 0.9, 0.25, 0.55, 0.8, 0.05}};
  Game game{view, random};
  TableLayout layout = LibraryLayout();
  TableCanvas canvas{game, layout};
};

TEST_P(DrawingTest, PausePictureDrawnTwiceRestoresTheTable) {
  Deal();
  const QImage before = canvas.Image().copy();
  canvas.TakeChanged();
  canvas.DrawPausedPicture();
  ASSERT_NE(canvas.Image(), before);
  const QRect changed = Difference(canvas.Image(), before);
  EXPECT_TRUE(OverlayRect().contains(changed)) << "the picture stays between the draw piles";
  EXPECT_TRUE(Covers(canvas.TakeChanged(), changed));
  canvas.DrawPausedPicture();
  EXPECT_EQ(canvas.Image(), before);
}

// The lettering is drawn for the pixels of each size of table: drawn twice,
// every pixel is back at every size.
TEST_P(DrawingTest, LetteringDrawnTwiceRestoresTablesOfEverySize) {
  Deal();
  for (const QSize extra : {QSize(0, 0), QSize(137, 61), QSize(333, 211), QSize(11, 3)}) {
    ResizeTo(kSize + extra);
    layout.ColumnGap = static_cast<int16_t>(layout.NewColumnGap(kSize.width() + extra.width()));
    layout.RowGap = static_cast<int16_t>(layout.NewRowGap(game, kSize.height() + extra.height()));
    canvas.PaintTable();
    const QImage before = canvas.Image().copy();
    canvas.DrawPausedPicture();
    ASSERT_NE(canvas.Image(), before);
    canvas.DrawPausedPicture();
    game.SpitCountdown = 2;
    canvas.DrawSpitDigit();
    ASSERT_NE(canvas.Image(), before);
    canvas.DrawSpitDigit();
    game.SpitCountdown = 0;
    EXPECT_EQ(canvas.Image(), before) << extra.width();
  }
}

TEST_P(DrawingTest, SpitDigitsSwapWithThePausePictureAndLeaveNoTrace) {
  Deal();
  const QImage before = canvas.Image().copy();
  const QRect overlay = OverlayRect();
  for (int digit = 3; digit >= 1; --digit) {
    game.SpitCountdown = static_cast<int16_t>(digit);
    canvas.DrawSpitDigit();
    ASSERT_NE(canvas.Image(), before) << digit;
    const QRect changed = Difference(canvas.Image(), before);
    EXPECT_GE(changed.left(), overlay.left() + overlay.width() / 3) << "the middle third";
    EXPECT_LT(changed.right(), overlay.left() + 2 * (overlay.width() / 3)) << "the middle third";
    // Pausing and unpausing during the countdown, in the order the Pause
    // command draws them.
    canvas.DrawSpitDigit();
    canvas.DrawPausedPicture();
    canvas.DrawPausedPicture();
    canvas.DrawSpitDigit();
    canvas.DrawSpitDigit();
    EXPECT_EQ(canvas.Image(), before) << digit;
  }
}

TEST_P(DrawingTest, RepaintShowsOnlyThePausePictureDuringAPausedCountdown) {
  Deal();
  game.SpitCountdown = 2;
  SetPaused(game, true);
  canvas.PaintTable();
  const QImage painted = canvas.Image().copy();
  canvas.RedrawTable();
  canvas.DrawPausedPicture();
  EXPECT_EQ(canvas.Image(), painted) << "only the pause picture is on top";
}

TEST_P(DrawingTest, ReadyMarkerInvertsTheTopCardAndUndoesItself) {
  Deal();
  const QImage before = canvas.Image().copy();
  const QRect card = CardRect(0);
  canvas.ToggleReadyMarker(0);
  const QImage inverted = Part(canvas.Image(), card);
  const QImage original = Part(before, card);
  for (int y = 0; y < inverted.height(); ++y)
    for (int x = 0; x < inverted.width(); ++x)
      ASSERT_EQ(inverted.pixel(x, y), ~original.pixel(x, y) | 0xFF000000u) << x << "," << y;
  EXPECT_EQ(Difference(canvas.Image(), before), card);
  canvas.ToggleReadyMarker(0);
  EXPECT_EQ(canvas.Image(), before);
}

// A card the library cannot draw (here a back number beyond the twelve)
// leaves bare table where it goes, not the card drawn there before.
TEST_P(DrawingTest, ACardTheLibraryCannotDrawLeavesBareTable) {
  Arrange(game, {{0, {Card(9)}}, {1, {Card(10)}}});
  canvas.DrawPileCard(0, -1);
  ASSERT_NE(Part(canvas.Image(), CardRect(0)), Part(Blank(), CardRect(0)));
  game.settings.DeckBack = 12;
  canvas.DrawPileCard(0, -1);
  EXPECT_EQ(Part(canvas.Image(), CardRect(0)), Part(Blank(), CardRect(0)));
}

TEST_P(DrawingTest, EmptyDrawPileOfAPlayerWhoWantsTheSpitShowsAnInvertedPlace) {
  game.WantsSpit[0] = true;
  canvas.DrawPileCard(0, -1);
  QImage place = Blank();
  {
    QPainter painter(&place);
    const Position at = layout.PileOrigin(game, 0);
    ASSERT_NE(cdtDraw(&painter, at.x, at.y, cards32::kEmptyPlace, cards32::kModeBack, kTableColour),
              0);
  }
  const QImage shown = Part(canvas.Image(), CardRect(0));
  const QImage plain = Part(place, CardRect(0));
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      ASSERT_EQ(shown.pixel(x, y), ~plain.pixel(x, y) | 0xFF000000u) << x << "," << y;
}

TEST_P(DrawingTest, SelectedStackIsHighlightedCardByCard) {
  // Player 1's row 1: three fives face up, nothing face down.
  Arrange(game, {{5, {Card(5, 0), Card(5, 1), Card(5, 2)}}, {0, {Card(9)}}, {1, {Card(10)}}});
  game.SelectedRow[0] = 1;
  canvas.RedrawTable();
  const QImage selected = canvas.Image().copy();
  game.SelectedRow[0] = -1;
  canvas.RedrawTable();
  const QImage plain = canvas.Image().copy();

  QImage expected = Blank();
  {
    QPainter painter(&expected);
    const Position place = layout.PileOrigin(game, 4);
    ASSERT_NE(
        cdtDraw(&painter, place.x, place.y, cards32::kEmptyPlace, cards32::kModeBack, kTableColour),
        0);
    for (int n = 0; n < 3; ++n) {
      const Position at = layout.CardPos(game, 5, n);
      ASSERT_NE(cdtDraw(&painter, at.x, at.y, Card(5, n), cards32::kModeSelected, 0xFFFFFF), 0);
    }
  }
  const QRect stack = CardRect(5, 0) | CardRect(5, -1);
  EXPECT_EQ(Part(selected, stack), Part(expected, stack));
  // Each card shows its highlight, not only the top one.
  const int step = layout.RowStep(game, true);
  for (int n = 0; n < 3; ++n) {
    const QRect strip =
        n < 2 ? CardRect(5, n).adjusted(0, 0, 0, step - layout.CardHeight) : CardRect(5, n);
    EXPECT_NE(Part(selected, strip), Part(plain, strip)) << "card " << n;
  }
}

// Selecting redraws only the stack's top card; the whole stack must still
// change its look at once, and change back when it is deselected.
TEST_P(DrawingTest, SelectingAStackChangesTheLookOfEveryCardInIt) {
  Arrange(game, {{5, {Card(5, 0), Card(5, 1), Card(5, 2)}}, {0, {Card(9)}}, {1, {Card(10)}}});
  SetGameInProgress(game, true);
  SetPlayEnabled(game, true);
  canvas.RedrawTable();
  const QImage plain = canvas.Image().copy();
  game.SelectedRow[0] = 1;
  canvas.RedrawTable();
  const QImage selectedInFull = canvas.Image().copy();

  game.SelectedRow[0] = -1;
  canvas.RedrawTable();
  game.RowAction(0, 1);  // select: the game redraws the pile's top card
  ASSERT_EQ(game.SelectedRow[0], 1);
  canvas.DrawPileCard(5, -1);
  EXPECT_EQ(canvas.Image(), selectedInFull);
  game.RowAction(0, 1);  // deselect
  canvas.DrawPileCard(5, -1);
  EXPECT_EQ(DeviceDifference(canvas.Image(), plain), QRect());
}

TEST_P(DrawingTest, PlayerTwosCursorIsPaintedOverPlayerOnes) {
  Arrange(game, {{22, {Card(4)}}});
  SetGameInProgress(game, true);
  SetPlayEnabled(game, true);
  game.CursorPile = {22, 22};
  game.settings.PlayerCursor = {0, 4};
  canvas.DrawPileCard(22, -1);

  const Position at = layout.CardPos(game, 22, -1);
  const QRectF cursor(
      QPointF(at.x + layout.CardWidth / 2.0 - 16, at.y + layout.CardHeight / 2.0 - 16),
      QSizeF(32, 32));
  auto cardWithCursors = [&](int first, int second) {
    QImage image = Blank();
    QPainter painter(&image);
    EXPECT_NE(cdtDraw(&painter, at.x, at.y, Card(4), cards32::kModeFaceUp, 0xFFFFFF), 0);
    painter.drawImage(cursor, LoadIconPicture(QStringLiteral("CURSOR_%1").arg(first)));
    painter.drawImage(cursor, LoadIconPicture(QStringLiteral("CURSOR_%1").arg(second)));
    return image;
  };
  const QRect card = CardRect(22);
  EXPECT_EQ(Part(canvas.Image(), card), Part(cardWithCursors(0, 4), card));
  EXPECT_NE(Part(canvas.Image(), card), Part(cardWithCursors(4, 0), card));
}

TEST_P(DrawingTest, CursorIsNotDrawnWhilePausedOrWithPlayOff) {
  Arrange(game, {{0, SomeCards(0, 3)}});
  SetGameInProgress(game, true);
  SetPlayEnabled(game, true);
  // The cursor lies in the middle of the card.
  const QRect middle = CardRect(0).adjusted(16, 16, -16, -16);
  auto drawn = [&] {
    canvas.DrawPileCard(0, -1);
    return Part(canvas.Image(), middle);
  };
  game.CursorPile[0] = -1;
  const QImage plain = drawn();
  game.CursorPile[0] = 0;
  EXPECT_NE(drawn(), plain);
  SetPaused(game, true);
  EXPECT_EQ(drawn(), plain);
  SetPaused(game, false);
  SetPlayEnabled(game, false);
  EXPECT_EQ(drawn(), plain);
}

TEST_P(DrawingTest, CursorOnAnEmptyFaceUpPileShowsOnTheFaceDownPile) {
  Arrange(game, {{2, SomeCards(0, 2)}});  // Player 1's row 0: two cards face down
  SetGameInProgress(game, true);
  SetPlayEnabled(game, true);
  canvas.RedrawTable();
  const QImage without = canvas.Image().copy();
  game.CursorPile[0] = 3;
  canvas.DrawPileCard(3, -1);
  ASSERT_NE(canvas.Image(), without);
  EXPECT_TRUE(CardRect(2).contains(Difference(canvas.Image(), without)));
}

TEST_P(DrawingTest, ErasedLastCardLeavesTheTableColour) {
  Arrange(game, {{22, {Card(4)}}});
  canvas.RedrawTable();
  const QRect top = CardRect(22);
  canvas.TakeChanged();
  canvas.EraseTopCard(22);
  EXPECT_EQ(Part(canvas.Image(), top), Part(Blank(), top));
  EXPECT_TRUE(Covers(canvas.TakeChanged(), top));
}

// A card put on a pile and taken off again, as the game draws it (the new
// top card; the erase of the top card, then the card under it), leaves the
// picture a full redraw shows: not one device pixel of the card it covered
// or uncovered stays behind, also where a pixel of the layout is a fraction
// of device pixels wide.
TEST_P(DrawingTest, CardPutOnAndTakenOffLeavesWhatARedrawShows) {
  struct Case {
    int pile;
    std::vector<int> under;  // the pile without its top card
    int top;
    PileLayout rest;
  };
  const std::vector<Case> cases = {
      {0, {Card(2), Card(3), Card(4)}, Card(5), {}},                       // draw pile
      {22, {Card(6, 0), Card(7, 0)}, Card(8, 0), {}},                      // play pile 1
      {23, {}, Card(9, 1), {}},                                            // an empty play pile
      {5, {Card(10, 0), Card(10, 1)}, Card(10, 2), {{4, {Card(11, 0)}}}},  // face-up stack
      {5, {}, Card(12, 0), {{4, {Card(11, 0), Card(11, 1)}}}},             // last face-up card
      {14, {Card(1, 0)}, Card(1, 1), {}},  // Player 2's face-down row
  };
  for (const Case& c : cases) {
    PileLayout without = c.rest;
    without.emplace_back(c.pile, c.under);
    PileLayout with = c.rest;
    std::vector<int> cards = c.under;
    cards.push_back(c.top);
    with.emplace_back(c.pile, cards);

    ArrangePiles(game, with);
    canvas.RedrawTable();
    const QImage withCard = canvas.Image().copy();
    ArrangePiles(game, without);
    canvas.RedrawTable();
    const QImage withoutCard = canvas.Image().copy();

    ArrangePiles(game, with);
    canvas.EraseTopCard(c.pile);
    ArrangePiles(game, without);
    canvas.DrawPileCard(c.pile, -1);
    EXPECT_EQ(DeviceDifference(canvas.Image(), withoutCard), QRect())
        << "taken off pile " << c.pile;
    ArrangePiles(game, with);
    canvas.DrawPileCard(c.pile, -1);
    EXPECT_EQ(DeviceDifference(canvas.Image(), withCard), QRect()) << "put on pile " << c.pile;
  }
}

TEST_P(DrawingTest, RedrawShowsEveryPileAndNothingElse) {
  Deal();
  const QImage dealt = canvas.Image().copy();
  // Every drawn pixel lies on a card place.
  QRegion places;
  for (int p = 0; p <= kPlayPile2; ++p) places += CardRect(p, 0) | CardRect(p, -1);
  const QImage blank = Blank();
  for (int y = 0; y < kSize.height(); y += 3) {
    for (int x = 0; x < kSize.width(); x += 3) {
      if (places.contains(QPoint(x, y))) continue;
      ASSERT_EQ(dealt.pixel(QPoint(x, y) * Ratio()), blank.pixel(0, 0)) << x << "," << y;
    }
  }
  // A resize at the same ratio keeps the picture; the new part is table.
  ResizeTo(kSize + QSize(10, 0));
  EXPECT_EQ(Part(canvas.Image(), QRect(QPoint(0, 0), kSize)), dealt);
  EXPECT_EQ(canvas.Image().pixel(QPoint(kSize.width() + 5, 5) * Ratio()), blank.pixel(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Scales, DrawingTest, kScales, ScaleName);

// The back animation: looping backs (2, 9) start the next run in the tick
// that ended the last; backs 10 and 11 wait 5..49 ticks between runs.
class AnimationTest : public DrawingTest {
 protected:
  AnimationTest() {
    Arrange(game, {{0, SomeCards(0, 5)}, {1, SomeCards(5, 5)}});
    SetGameInProgress(game, true);
    SetPlayEnabled(game, true);
  }
};

TEST_P(AnimationTest, WaitingBackStartsItsRunAfterTheRandomDelay) {
  game.settings.DeckBack = 10;
  canvas.RedrawTable();
  const QImage still = canvas.Image().copy();
  canvas.AnimateTick();  // the delays are drawn: Int(0.1 x 45) + 5, Int(0.7 x 45) + 5
  EXPECT_EQ(game.AnimDelay[0], 9);
  EXPECT_EQ(game.AnimDelay[1], 36);
  for (int tick = 2; tick <= 9; ++tick) canvas.AnimateTick();
  EXPECT_EQ(game.AnimDelay[0], 1);
  EXPECT_EQ(game.AnimFrame[0], -1);
  EXPECT_EQ(canvas.Image(), still);

  canvas.AnimateTick();
  EXPECT_EQ(game.AnimDelay[0], 0);
  EXPECT_EQ(game.AnimFrame[0], 0);
  EXPECT_EQ(game.AnimFrame[1], -1);
  EXPECT_TRUE(CardRect(0).contains(Difference(canvas.Image(), still)));

  int ticks = 0;
  while (game.AnimFrame[0] != -1 && ticks < 200) {
    canvas.AnimateTick();
    ++ticks;
  }
  ASSERT_EQ(game.AnimFrame[0], -1) << "the run ends";
  EXPECT_EQ(Part(canvas.Image(), CardRect(0)), Part(still, CardRect(0))) << "the still back again";
  canvas.AnimateTick();
  EXPECT_GE(game.AnimDelay[0], 5);
  EXPECT_LE(game.AnimDelay[0], 49);
}

TEST_P(AnimationTest, LoopingBackRestartsInTheSameTick) {
  game.settings.DeckBack = 2;
  int restarts = 0;
  for (int tick = 0; tick < 100; ++tick) {
    const int before = game.AnimFrame[0];
    canvas.AnimateTick();
    ASSERT_GE(game.AnimFrame[0], 0) << "tick " << tick;
    if (game.AnimFrame[0] == 0 && before > 0) ++restarts;
    EXPECT_EQ(game.AnimFrame[0], game.AnimFrame[1]);
  }
  EXPECT_GT(restarts, 0);
  EXPECT_EQ(random.drawn, 0) << "a looping back never waits";
}

TEST_P(AnimationTest, BacksKeepMovingWhilePaused) {
  game.settings.DeckBack = 9;
  SetPaused(game, true);
  canvas.AnimateTick();
  canvas.AnimateTick();
  EXPECT_EQ(game.AnimFrame[0], 1);
  EXPECT_EQ(game.AnimFrame[1], 1);
}

TEST_P(AnimationTest, NoAnimationOnAPileThatWantsTheSpitOrIsEmpty) {
  game.settings.DeckBack = 9;
  game.WantsSpit[0] = true;
  Arrange(game, {{0, SomeCards(0, 5)}});
  canvas.TakeChanged();
  canvas.AnimateTick();
  EXPECT_EQ(game.AnimFrame[0], -1);
  EXPECT_EQ(game.AnimFrame[1], -1);
  EXPECT_TRUE(canvas.TakeChanged().isEmpty());
}

TEST_P(AnimationTest, FrameKeepsTheCursorOnTop) {
  Arrange(game, {{0, SomeCards(0, 5)}});
  game.settings.DeckBack = 2;
  game.CursorPile[0] = 0;
  canvas.RedrawTable();
  canvas.AnimateTick();
  const QImage withCursor = canvas.Image().copy();
  // The same frame without the cursor differs only inside the top card.
  game.CursorPile[0] = -1;
  --game.AnimFrame[0];
  canvas.AnimateTick();
  ASSERT_NE(withCursor, canvas.Image());
  EXPECT_TRUE(CardRect(0).contains(Difference(withCursor, canvas.Image())));
}

INSTANTIATE_TEST_SUITE_P(Scales, AnimationTest, kScales, ScaleName);

}  // namespace
}  // namespace tavik::testing
