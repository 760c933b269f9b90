#pragma once
// What assistive technology sees of the deck dialog's grid: a list of the
// twelve backs, each an item that can be selected through its action, as a
// click or an arrow key selects it.

class QAccessibleInterface;
class QObject;
class QString;

namespace tavik {

// The accessibility factory for the grid (QAccessible::installFactory).
QAccessibleInterface* BackGridAccessibleFactory(const QString& key, QObject* object);

}  // namespace tavik
