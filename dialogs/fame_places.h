#pragma once
// The hall of fame's places as assistive technology reads them: a list lying
// over the rows, which draws nothing and lets the mouse through to the
// labels, each place an item named with its whole row ("Place 1: Ann, speed
// 800, 3 rounds"). While an assistive technology listens the list takes the
// focus by Tab, and Up, Down, Home and End move through the places, each told
// as it is reached; without one the dialog's keyboard stays as it was.

#include <QString>
#include <QWidget>
#include <array>

#include "persist/hall_of_fame.h"

namespace tavik {

class FamePlaces : public QWidget {
 public:
  // Row i lies rowStep * i pixels below the top, rowHeight high.
  FamePlaces(int rowStep, int rowHeight, QWidget* parent);

  // The words of each place; a place whose words changed tells so.
  void SetPlaces(const std::array<QString, kFamePlaces>& words);
  const QString& PlaceWords(int place) const { return words_[static_cast<size_t>(place)]; }
  // The place the keys have reached, 0..9.
  int CurrentPlace() const { return current_; }
  QRect PlaceRect(int place) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  void MoveTo(int place);
  // The current place's item takes the focus, while the list has it.
  void TellFocusedPlace();

  int rowStep_;
  int rowHeight_;
  std::array<QString, kFamePlaces> words_;
  int current_ = 0;
};

}  // namespace tavik
