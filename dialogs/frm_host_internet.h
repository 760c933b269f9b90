#pragma once
// FrmHostInternet: before this machine hosts a game across the internet, the
// player's name that his friend sees. Host asks the rendezvous server for a
// code to read to the friend; Cancel sends nothing anywhere.

#include <QDialog>
#include <QString>

class QLineEdit;

namespace tavik {

class FrmHostInternet : public QDialog {
  Q_OBJECT
 public:
  // `server`: the rendezvous server's address, as the intro names it.
  FrmHostInternet(const QString& name, const QString& server, QWidget* parent = nullptr);
  QString Name() const;

 private:
  QLineEdit* txtName_;
};

}  // namespace tavik
