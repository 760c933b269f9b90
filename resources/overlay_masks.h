#pragma once
// The spit countdown's digits and the pause notice's word, drawn for the very
// pixels they cover on the table: one bit per device pixel, white lettering
// on black, for combining with the table by exclusive-or. They look as the
// carried pictures "SPIT_1".."SPIT_3" and "PAUSED" look stretched over the
// same area, with the lettering's edges cut at the screen's resolution.

#include <QImage>
#include <QSize>
#include <QString>

namespace tavik {

// The size the carried pictures are drawn at: their shape, stretched to the
// area they cover.
inline constexpr QSize kSpitDigitDesign{119, 147};
inline constexpr QSize kPausedDesign{410, 147};

// `text` laid out as in a picture of `design` pixels, then stretched to
// `pixels`: QImage::Format_Mono, colour 0 black and colour 1 white. The same
// text and sizes give the same image, kept for the next call; an empty
// size gives a null image.
QImage OverlayMask(const QString& text, QSize design, QSize pixels);

}  // namespace tavik
