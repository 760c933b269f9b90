#include "window/status_panel_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>

#include "board/table_widget.h"
#include "telling/table_accessible.h"
#include "window/status_panel.h"

namespace tavik {
namespace {

QPointer<TableWidget>& Announcer() {
  static QPointer<TableWidget> table;
  return table;
}

class StatusPanelAccessible final : public QAccessibleWidget {
 public:
  explicit StatusPanelAccessible(QWidget* panel) : QAccessibleWidget(panel) {}

  int childCount() const override {
    return QAccessibleWidget::childCount() + (Ring() != nullptr ? kAnnouncementSlots : 0);
  }
  QAccessibleInterface* child(int index) const override {
    const int lines = QAccessibleWidget::childCount();
    if (index < lines) return QAccessibleWidget::child(index);
    const TableAccessible* ring = Ring();
    return ring != nullptr && index - lines < kAnnouncementSlots
               ? ring->AnnouncementItem(index - lines)
               : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const int index = QAccessibleWidget::indexOfChild(child);
    if (index != -1) return index;
    if (const TableAccessible* ring = Ring())
      for (int slot = 0; slot < kAnnouncementSlots; ++slot)
        if (ring->AnnouncementItem(slot) == child) return QAccessibleWidget::childCount() + slot;
    return -1;
  }

 private:
  static const TableAccessible* Ring() {
    return Announcer() != nullptr ? TableAccessible::Of(*Announcer()) : nullptr;
  }
};

QAccessibleInterface* StatusPanelFactory(const QString&, QObject* object) {
  auto* panel = qobject_cast<StatusPanel*>(object);
  return panel != nullptr ? new StatusPanelAccessible(panel) : nullptr;
}

}  // namespace

void ShowAnnouncementsInStatusBar(QWidget& panel, TableWidget& table) {
  [[maybe_unused]] static const bool installed = [] {
    QAccessible::installFactory(StatusPanelFactory);
    return true;
  }();
  Announcer() = &table;
  SetAnnouncementHome(&panel);
}

}  // namespace tavik
