#pragma once
// TableFitter: keeps the table's gaps and zoom in step with the size the
// window gives it. A normal window too small for the table is grown, and
// the resize that growth brings is not fitted a second time.

#include <QSize>
#include <functional>

#include "board/table_fit.h"

namespace tavik {

class TableLayout;
class TableWidget;

class TableFitter {
 public:
  TableFitter(TableWidget& table, TableLayout& layout) : table_(table), layout_(layout) {}

  // Lays the table out for its size and repaints it, when the fit changed or
  // `gapsChanged` (new row spreads, laid out even when the gaps come out the
  // same). `growWindow` grows a normal window by what the table lacks.
  void Fit(ZoomRules rules, bool normalWindow, bool gapsChanged,
           const std::function<void(QSize)>& growWindow);
  // From now on the table is laid out but never repainted: the window closes.
  void Stop() { stopped_ = true; }

 private:
  TableWidget& table_;
  TableLayout& layout_;
  bool ignoreNextResize_ = false;
  QSize requestedClient_;  // the table size asked for with ignoreNextResize_
  bool stopped_ = false;
};

}  // namespace tavik
