#include "board/table_fit.h"

#include "board/table_layout.h"
#include "board/table_zoom.h"

namespace tavik {

bool TableFit::Unchanged(const TableLayout& layout, double shownZoom) const {
  return zoom == shownZoom && wantedColumnGap == layout.ColumnGap && wantedRowGap == layout.RowGap;
}

TableFit FitTable(QSize client, bool zoomCards, bool normalWindow, const TableLayout& layout,
                  const Game& game) {
  TableFit fit;
  // Zoomed cards: the layout is that of a smaller table, drawn larger. The
  // zoom is 1 whenever the client area is below the smallest table.
  fit.zoom = zoomCards ? ZoomFactor(client, QSize(layout.SmallestClientWidth(),
                                                  layout.SmallestClientHeight(game)))
                       : 1;
  const QSize table = ZoomedTableSize(client, fit.zoom);
  fit.wantedColumnGap = layout.NewColumnGap(table.width());
  fit.wantedRowGap = layout.NewRowGap(game, table.height());

  if (fit.wantedColumnGap < layout.MinColumnGap) {
    fit.columnGap = layout.MinColumnGap;
    if (normalWindow) fit.grow.setWidth(layout.SmallestClientWidth() - client.width());
  } else {
    fit.columnGap = static_cast<int16_t>(fit.wantedColumnGap);
  }
  if (fit.wantedRowGap < 1) {
    fit.rowGap = 1;
    if (normalWindow) fit.grow.setHeight(layout.SmallestClientHeight(game) - client.height());
  } else {
    fit.rowGap = static_cast<int16_t>(fit.wantedRowGap);
  }
  return fit;
}

}  // namespace tavik
