#pragma once
// What assistive technology sees of the table: the fourteen piles a player
// sees or acts on (the top player's rows, the middle row from left to right,
// the bottom player's rows), each an item named after what lies there, in a
// client area that a screen reader takes as mere layout, and a live text that says what happens
// away from the cursor. The keyboard player's cursor is the focus. Qt makes these objects only when
// an assistive technology asks for them.

#include <QAccessibleWidget>
#include <QString>
#include <array>

#include "kit/assistive_listening.h"
#include "telling/keyboard_focus.h"

namespace tavik {

class TableWidget;

// The piles in the list.
constexpr int kTableItemCount = 14;
// The ring the announcements take in turn.
constexpr int kAnnouncementSlots = 8;

// Where the announcements stand for a screen reader: in the status bar's
// panel, whose accessible object lists them, or (nullptr) in the table.
void SetAnnouncementHome(QWidget* home);
QWidget* AnnouncementHome();

class TableAccessible final : public QAccessibleWidget {
 public:
  explicit TableAccessible(TableWidget* table);
  ~TableAccessible() override;
  TableAccessible(const TableAccessible&) = delete;
  TableAccessible& operator=(const TableAccessible&) = delete;

  // The table's interface while an assistive technology listens, else nullptr.
  static TableAccessible* Of(TableWidget& table);

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  QString text(QAccessible::Text t) const override;

  // A keyboard cursor that moved takes the focus with it, so the pile under
  // the cursor is said.
  void FollowCursor();
  // The table has the keyboard again (at start, after a dialog, a menu or
  // the help): the focus is the pile under the cursor, said again.
  void FocusCursorPile();
  // The piles whose words changed tell so; once a burst of changes is over.
  void UpdateNames();
  // The live text says `text`, also when it said the same before: its name
  // changes, and its text is replaced by an event that carries the words.
  void Announce(const QString& text);
  QString LastAnnouncement() const { return announcement_; }
  // The ring's item `slot`, and the words it carries.
  QAccessibleInterface* AnnouncementItem(int slot) const;
  QString AnnouncementWords(int slot) const { return announcements_[static_cast<size_t>(slot)]; }

  // The pile the focus is on, or -1.
  int FocusPile() const;

 private:
  TableWidget* Table() const;
  QAccessibleInterface* Item(int index) const;

  mutable std::array<QAccessible::Id, kTableItemCount + kAnnouncementSlots> items_{};
  KeyboardFocus focus_;
  std::array<QString, kTableItemCount> names_;
  QString announcement_;
  std::array<QString, kAnnouncementSlots> announcements_;
  int next_ = -1;
};

// Makes the table's objects for whoever asks, and follows whether an
// assistive technology listens; once per program.
void InstallTableAccessibility();

// The table's events go to QAccessible and to this recorder when one is
// set: Qt hands its events on only through an active platform bridge, which
// offscreen tests lack. nullptr: none.
using AccessibleEventRecorder = void (*)(QAccessibleEvent* event);
void RecordTableEvents(AccessibleEventRecorder recorder);

}  // namespace tavik
