#pragma once
// The status bar's contents: what the game waits for on the first line, the
// round and the cards each side holds on the second. Plain labels, so screen
// readers read them as they change. The panel writes itself from the game,
// once the event that changed it is over.

#include <QWidget>
#include <optional>

#include "engine/refused_move.h"
#include "telling/status_text.h"

class QStatusBar;

namespace tavik {

class StatusLine;

class StatusPanel : public QWidget {
  Q_OBJECT
 public:
  // Fills `bar`. Its size grip is for the mouse and says nothing to a screen
  // reader, which reads the bar's status lines alone.
  StatusPanel(const Game& game, QStatusBar& bar);

  // Writes the panel from the game, once each change is over: a burst of
  // changes costs one writing.
  void Refresh();
  // A move the rules refused: said from the next writing on, until it no
  // longer holds.
  void MoveRefused(const RefusedMove& move) { refusal_ = move; }
  // A note of the window's own ("Waiting for a player to join ...") stands
  // on the first line in place of the game's message while it is not "".
  void SetNote(const QString& note) { note_ = note; }
  // Who reads the bar: in a network game the player at this machine, who
  // is "you", and the other player by name.
  void SetReader(StatusReader reader) { reader_ = std::move(reader); }
  // A hidden bar is not written; shown again, it is written at once.
  void SetShown(bool shown);

  void Show(const StatusText& text);
  QString Message() const;
  QString Counts() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  const Game& game_;
  std::optional<RefusedMove> refusal_;  // shown while it still holds
  bool shown_ = true;
  QString note_;
  StatusReader reader_;
  StatusLine* message_;
  StatusLine* counts_;
};

}  // namespace tavik
