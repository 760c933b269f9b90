#include "board/table_fitter.h"

#include "board/table_fit.h"
#include "board/table_layout.h"
#include "board/table_widget.h"

namespace tavik {

void TableFitter::Fit(ZoomRules rules, bool normalWindow, bool gapsChanged,
                      const std::function<void(QSize)>& growWindow) {
  const QSize client = table_.size();
  if (ignoreNextResize_) {
    ignoreNextResize_ = false;
    // Only the size asked for is skipped: the window system may deliver
    // another one first, or settle elsewhere.
    if (client == requestedClient_) return;
  }
  const TableFit fit = FitTable(client, rules, normalWindow, layout_, table_.GameState());
  if (!gapsChanged && fit.Unchanged(layout_, table_.Zoom())) return;
  layout_.ColumnGap = fit.columnGap;
  layout_.RowGap = fit.rowGap;
  layout_.MiddleShift = fit.middleShift;
  layout_.ShiftY = fit.shiftY;
  if (!fit.grow.isNull()) {
    ignoreNextResize_ = true;
    requestedClient_ = client + fit.grow;
    growWindow(fit.grow);
  }
  if (stopped_) return;
  table_.SetZoom(fit.zoom);
  table_.RedrawTable();
}

}  // namespace tavik
