#pragma once
// The pictures the program carries, loaded by their names:
// - "SPIT_1" .. "SPIT_3" and "PAUSED": the spit countdown digits (119 x 147)
//   and the pause notice (410 x 147), one bit per pixel, white on black, for
//   combining with the table by exclusive-or;
// - "CURSOR_0" .. "CURSOR_5": a player's target in blue, cyan, green, yellow,
//   red and magenta, 32 x 32 with clear parts, pointing with pixel (16, 16);
// - "CONTROL_0" .. "CONTROL_2": mouse, keyboard and computer, black line
//   drawings of 32 x 32 on a clear ground;
// "PORTRAIT": the about box's drawn portrait, 113 x 313;
// and the program icon.

#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace tavik {

// The side of the cursor and control pictures, in logical pixels.
constexpr int kIconSide = 32;

// A one-bit picture as QImage::Format_Mono with colour 0 black and colour 1
// white; a null image for a name that is not one of them.
QImage LoadBitmapPicture(const QString& name);

// A 32 x 32 picture with clear parts as QImage::Format_ARGB32; a null image
// for a name that is not one of them.
QImage LoadIconPicture(const QString& name);

// A line drawing ("CONTROL_0" ..) in another ink: every pixel takes `ink`,
// keeping its own opacity, so the drawing reads on the desktop's ground,
// light or dark.
QImage InkedPicture(const QImage& picture, const QColor& ink);

// How the window system reads the hotspot of a pointer made from a picture:
// X11 takes it in pixels of the picture, the others in device-independent
// pixels of a picture that carries its pixel ratio.
enum class HotSpotUnits { PicturePixels, DeviceIndependentPixels };
HotSpotUnits PlatformHotSpotUnits();

// The mouse pointer made from cursor picture 0..5 ("CURSOR_0" ..), sharp at
// the screen's device pixel ratio and pointing with the middle of the target.
// Any other picture number gives the standard arrow.
QCursor PlayerCursorPointer(int pictureIndex, qreal devicePixelRatio,
                            HotSpotUnits units = PlatformHotSpotUnits());

// The about box's portrait, 113 x 313 logical pixels, drawn for the given
// device pixel ratio (twice as many pixels from ratio 1.5 up).
QPixmap PortraitPicture(qreal devicePixelRatio);

// The program icon at every size a desktop asks for, 16 to 256 pixels.
QIcon ProgramIcon();

}  // namespace tavik
