// The options dialog's pictures of who plays on a light and on a dark
// desktop: drawn on their button faces in the palette's ink, each line
// stands out from the face by at least 4.5:1.

#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <map>

#include "resources/pictures.h"
#include "tests/dialogs/options_fixture.h"
#include "tests/support/palettes.h"

namespace tavik::testing {
namespace {

constexpr double kLeastContrast = 4.5;

// The least contrast between the picture's lines and the face around them,
// as the button is drawn on screen.
double LeastContrast(QWidget& button, const QImage& picture) {
  const QImage shown = button.grab().toImage();
  QRect place(QPoint(), picture.size());
  place.moveCenter(QRect(QPoint(), button.size()).center());
  // The face: the colour most pixels around the lines have.
  std::map<QRgb, int> around;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (qAlpha(picture.pixel(x, y)) == 0) ++around[shown.pixel(place.topLeft() + QPoint(x, y))];
  const QColor face(std::max_element(around.begin(), around.end(), [](auto a, auto b) {
                      return a.second < b.second;
                    })->first);
  double least = 21;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (qAlpha(picture.pixel(x, y)) == 255)
        least =
            std::min(least, Contrast(QColor(shown.pixel(place.topLeft() + QPoint(x, y))), face));
  return least;
}

class OptionsColours : public OptionsFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(OptionsColours, ThePicturesOfWhoPlaysReadWithThePalette) {
  const PaletteInUse palette(GetParam() ? DarkPalette() : LightPalette());
  for (int mode : {0, 4}) {  // Mouse and Keyboard; Computer and Mouse
    SCOPED_TRACE(mode);
    game.settings.ControlMode = static_cast<int16_t>(mode);
    Open();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    for (int player = 0; player < 2; ++player) {
      QWidget& button = Button(player == 0 ? "imgControl0" : "imgControl1");
      const int kind = static_cast<int>(ChoicesFromSettings(game.settings).control[player]);
      const QImage picture = LoadIconPicture(QStringLiteral("CONTROL_%1").arg(kind));
      EXPECT_GE(LeastContrast(button, picture), kLeastContrast) << "player " << player;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, OptionsColours, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Dark" : "Light"; });

}  // namespace
}  // namespace tavik::testing
