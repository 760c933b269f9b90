#include "dialogs/frm_about.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <array>
#include <functional>
#include <utility>

#include "kit/dialog_form.h"
#include "kit/message_boxes.h"
#include "resources/pictures.h"

namespace tavik {
namespace {

constexpr double kAboutPoints = 9.0;
const QString kCopyright = QStringLiteral("Copyright \u00A9 2026 Tavik Software");

struct Credit {
  const char* role;
  const char* name;
};

constexpr std::array<Credit, 5> kCredits = {{
    {"Idea (to design computer program):", "Grandpa Tavik"},
    {"Cool picture of me:", "Cousin Ilse's sketchbook"},
    {"Motivation:", "Rainy Sunday afternoons"},
    {"Thanks for the computer & compiler:", "Aunt Mirela & Uncle Bo"},
    {"All the boring stuff:", "Tavik Software"},
}};

// A picture that answers a click: pressed and released over it, as a button
// does, so a press that wanders off does nothing.
class ClickablePicture : public QLabel {
 public:
  ClickablePicture(QWidget* parent, std::function<void()> click)
      : QLabel(parent), click_(std::move(click)) {}

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) click_();
  }

 private:
  std::function<void()> click_;
};

// A grey line over a white one two pixels wide: a rule cut into the dialog.
class EtchedRule : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(0, 0, width(), 1, QColor(128, 128, 128));
    painter.fillRect(0, 1, width(), 2, Qt::white);
  }
};

QLabel* AddLabel(QDialog& dialog, const char* name, const QString& text, const QFont& font,
                 int left, int top, int width, int height) {
  auto* label = Place(new QLabel(text, &dialog), left, top, width, height);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setFont(font);
  return label;
}

}  // namespace

QString ProgramVersionText() { return QStringLiteral(TAVIK_VERSION); }

QString CreditsText() {
  QStringList entries;
  for (const Credit& credit : kCredits)
    entries << QString::fromUtf8(credit.role) + QStringLiteral("\n        ") +
                   QString::fromUtf8(credit.name);
  return entries.join(QStringLiteral("\n\n"));
}

FrmAbout::FrmAbout(QWidget* parent) : QDialog(parent) {
  SetUpFixedDialog(*this, QStringLiteral("About Tavik Spit"), 393, 340);
  setObjectName(QStringLiteral("frmAbout"));

  auto* picPortrait =
      Place(new ClickablePicture(this, [this] { PortraitClick(); }), 8, 6, 129, 329);
  picPortrait->setObjectName(QStringLiteral("picPortrait"));
  picPortrait->setAccessibleName(QStringLiteral("Portrait frame"));
  picPortrait->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  picPortrait->setLineWidth(2);
  picPortrait->setAutoFillBackground(true);
  QPalette white = picPortrait->palette();
  white.setColor(QPalette::Window, Qt::white);
  picPortrait->setPalette(white);
  auto* imgPortrait =
      Place(new ClickablePicture(picPortrait, [this] { PortraitClick(); }), 8, 8, 113, 313);
  imgPortrait->setObjectName(QStringLiteral("imgPortrait"));
  imgPortrait->setAccessibleName(QStringLiteral("Portrait"));
  imgPortrait->setAccessibleDescription(
      QStringLiteral("A drawing of an old card player in a bowler hat"));
  imgPortrait->setPixmap(PortraitPicture(devicePixelRatioF()));

  const QFont text = DialogFont(kAboutPoints);
  const QFont header = DialogFont(kAboutPoints, true);
  AddLabel(*this, "lblVersionHeader", QStringLiteral("Version"), header, 144, 8, 235, 21);
  AddLabel(*this, "lblVersion", ProgramVersionText(), text, 160, 24, 219, 21);
  AddLabel(*this, "lblCopyrightHeader", QStringLiteral("Legal Copyright"), HeaderFont(), 144, 40,
           235, 21);
  AddLabel(*this, "lblCopyright", kCopyright, text, 160, 56, 219, 21);
  AddLabel(*this, "lblCreditsHeader", QStringLiteral("Credits"), header, 144, 72, 235, 21);
  QLabel* lblCredits = AddLabel(*this, "lblCredits", CreditsText(), text, 160, 88, 219, 214);
  QPalette black = lblCredits->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  lblCredits->setPalette(black);

  Place(new EtchedRule(this), 152, 304, 236, 3);

  auto* cmdOK = Place(new QPushButton(QStringLiteral("OK"), this), 304, 312, 84, 23);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  cmdOK->setAutoDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void FrmAbout::PortraitClick() { ShowMessageBox(this, PortraitMessage()); }

}  // namespace tavik
