// The spit countdown digits and the pause notice, drawn as the table draws
// them at its own resolution, here at the pictures' size.

#include "drawn_pictures.h"
#include "resources/overlay_masks.h"

namespace makepictures {

QImage MakeOverlayPicture(const QString& text, QSize size) {
  return tavik::OverlayMask(text, size, size);
}

}  // namespace makepictures
