#pragma once
// Turns a request into pixels: one card, or one animation frame of a back,
// at a size and device pixel ratio.

#include <QImage>
#include <QPoint>
#include <cstdint>

namespace cards32 {

// Whole-card requests use kWholeCard as their frame; animation requests use
// the frame number, or kStill for the resting picture after a run.
constexpr int kWholeCard = -2;

struct PictureKey {
  int code = 0;
  int mode = 0;
  int width = 0;  // logical pixels
  int height = 0;
  uint32_t colour = 0;  // 0x00BBGGRR
  double pixelRatio = 1.0;
  int frame = kWholeCard;

  bool operator==(const PictureKey&) const = default;
};

struct Picture {
  QImage image;   // at the key's pixel ratio; transparent outside the card
  QPoint offset;  // of the image from the card's top-left, logical pixels
};

bool isFace(int code);
bool isBack(int code);
// The key that stands for a request: faces ignore the colour, backs ignore
// mode and colour, and any mode but the selected one draws a plain face.
// Returns false for a code that has no picture.
bool normaliseCard(PictureKey& key);

Picture renderPicture(const PictureKey& key);

}  // namespace cards32
