#pragma once
// What a screen reader sees of the status bar's panel: its two lines, and
// the table's ring of announcements, which stand here so that Orca reads
// each as a status bar's notification, without a role word.

class QWidget;

namespace tavik {

class TableWidget;

// For the panel `panel` and the announcements of `table`; the program's
// one window's, once.
void ShowAnnouncementsInStatusBar(QWidget& panel, TableWidget& table);

}  // namespace tavik
