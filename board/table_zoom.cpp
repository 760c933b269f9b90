#include "board/table_zoom.h"

#include <algorithm>
#include <cmath>

namespace tavik {

double ZoomFactor(QSize client, QSize smallestTable) {
  double zoom = kZoomSteps.front();
  for (double step : kZoomSteps)
    if (client.width() >= smallestTable.width() * step &&
        client.height() >= smallestTable.height() * step)
      zoom = step;
  return zoom;
}

double ShrinkFactor(QSize area, QSize table) {
  const double fits =
      std::min(double(area.width()) / table.width(), double(area.height()) / table.height());
  const double stepped = std::floor(fits / kShrinkStep) * kShrinkStep;
  return std::clamp(stepped, kSmallestShrink, 1.0);
}

QSize ZoomedTableSize(QSize client, double zoom) {
  return QSize(static_cast<int>(std::floor(client.width() / zoom)),
               static_cast<int>(std::floor(client.height() / zoom)));
}

QPoint ZoomedTablePoint(QPointF client, double zoom) {
  return QPoint(static_cast<int>(std::nearbyint(client.x() / zoom)),
                static_cast<int>(std::nearbyint(client.y() / zoom)));
}

}  // namespace tavik
