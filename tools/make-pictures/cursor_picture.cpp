// The target that marks a player's place: drawn pixel by pixel, since every
// line of it is one pixel wide and must stay sharp. Its point is pixel
// (16, 16); the frames are squares around it.
//
// From the outside in: a coloured frame between two black lines (31 pixels
// across), a band of black and clear pixels in a checkerboard that darkens
// whatever lies below without hiding it, an inner frame built like the outer
// one (17 pixels across), and a clear centre with a small plus in the colour.
// The black edging keeps the light colours readable on a white card, the
// colour keeps the target readable on a dark card back.

#include <cstdlib>

#include "drawn_pictures.h"

namespace makepictures {
namespace {

constexpr int kSize = 32;
constexpr int kPoint = 16;

enum class Ink { Clear, Black, Colour };

bool IsOnPlus(int dx, int dy) {
  const bool arm = (dx == 0 && std::abs(dy) <= 2) || (dy == 0 && std::abs(dx) <= 2);
  return arm && !(dx == 0 && dy == 0);
}

// A black edge around the plus, so that a yellow or cyan plus shows on white.
bool IsBesidePlus(int dx, int dy) {
  if (IsOnPlus(dx, dy) || (dx == 0 && dy == 0)) return false;
  for (int ny = -1; ny <= 1; ++ny)
    for (int nx = -1; nx <= 1; ++nx)
      if (std::abs(nx) + std::abs(ny) == 1 && IsOnPlus(dx + nx, dy + ny)) return true;
  return false;
}

Ink InkAt(int x, int y) {
  const int dx = x - kPoint;
  const int dy = y - kPoint;
  const int ring = std::max(std::abs(dx), std::abs(dy));
  // clang-format off
  switch (ring) {
    case 15: case 13: case 8: case 6:
      return Ink::Black;
    case 14: case 7:
      return Ink::Colour;
    case 12: case 11: case 10: case 9:
      return (x + y) % 2 == 0 ? Ink::Black : Ink::Clear;
    default:
      break;
  }
  // clang-format on
  if (ring > 15) return Ink::Clear;
  if (IsOnPlus(dx, dy)) return Ink::Colour;
  if (IsBesidePlus(dx, dy)) return Ink::Black;
  return Ink::Clear;
}

}  // namespace

QImage MakeCursorPicture(QColor colour) {
  QImage picture(kSize, kSize, QImage::Format_ARGB32);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      switch (InkAt(x, y)) {
        case Ink::Clear: picture.setPixel(x, y, qRgba(0, 0, 0, 0)); break;
        case Ink::Black: picture.setPixel(x, y, qRgb(0, 0, 0)); break;
        case Ink::Colour: picture.setPixel(x, y, colour.rgb()); break;
      }
    }
  return picture;
}

}  // namespace makepictures
