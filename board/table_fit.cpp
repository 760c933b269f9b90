#include "board/table_fit.h"

#include <algorithm>
#include <cmath>

#include "board/table_layout.h"
#include "board/table_zoom.h"

namespace tavik {
namespace {

QSize SmallestTableSize(const TableLayout& layout, const Game& game) {
  return QSize(layout.SmallestClientWidth(), layout.SmallestClientHeight(game));
}

// Cards grow by whole zoom steps while the window holds the centred table
// at that step; a window smaller than the smallest table shrinks them as
// far as the screen allows.
double ZoomFor(QSize client, ZoomRules rules, const TableLayout& layout, const Game& game) {
  const QSize smallest = SmallestTableSize(layout, game);
  if (client.width() >= smallest.width() && client.height() >= smallest.height())
    return rules.zoomCards ? ZoomFactor(client, CentredTableSize(layout, game)) : 1;
  return std::max(rules.smallestZoom, ShrinkFactor(client, smallest));
}

QSize Ceiled(QSize size, double zoom) {
  return QSize(static_cast<int>(std::ceil(size.width() * zoom)),
               static_cast<int>(std::ceil(size.height() * zoom)));
}

}  // namespace

bool TableFit::Unchanged(const TableLayout& layout, double shownZoom) const {
  return zoom == shownZoom && wantedColumnGap == layout.ColumnGap &&
         wantedRowGap == layout.RowGap && middleShift == layout.MiddleShift &&
         shiftY == layout.ShiftY;
}

QSize CentredTableSize(const TableLayout& layout, const Game& game) {
  return QSize(layout.SmallestCentredWidth(), layout.SmallestClientHeight(game));
}

TableFit FitTable(QSize client, ZoomRules rules, bool normalWindow, const TableLayout& layout,
                  const Game& game) {
  TableFit fit;
  // Zoomed cards: the layout is that of a smaller table, drawn larger
  // (shrunk cards: of a larger one, drawn smaller).
  fit.zoom = ZoomFor(client, rules, layout, game);
  const QSize table = ZoomedTableSize(client, fit.zoom);
  fit.wantedColumnGap = layout.NewColumnGap(table.width());
  fit.wantedRowGap = layout.NewRowGap(game, table.height());

  const QSize smallestWindow = Ceiled(SmallestTableSize(layout, game), fit.zoom);
  if (fit.wantedColumnGap < layout.MinColumnGap) {
    fit.columnGap = layout.MinColumnGap;
    if (normalWindow) fit.grow.setWidth(smallestWindow.width() - client.width());
  } else {
    fit.columnGap = static_cast<int16_t>(fit.wantedColumnGap);
  }
  if (fit.wantedRowGap < 1) {
    fit.rowGap = 1;
    if (normalWindow) fit.grow.setHeight(smallestWindow.height() - client.height());
  } else {
    fit.rowGap = static_cast<int16_t>(fit.wantedRowGap);
  }

  // What the row gaps leave over is split between top and bottom.
  TableLayout laidOut(layout);
  laidOut.RowGap = fit.rowGap;
  fit.middleShift = layout.MiddleShiftFor(table.width(), fit.columnGap);
  fit.shiftY =
      static_cast<int16_t>(std::max(0, table.height() - laidOut.MinClientHeight(game)) / 2);
  return fit;
}

}  // namespace tavik
