#include "dialogs/frm_about.h"

#include <QCoreApplication>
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

struct Credit {
  const char* role;
  const char* name;
};

constexpr std::array<Credit, 5> kCredits = {{
    {QT_TRANSLATE_NOOP("FrmAbout", "Idea (to design computer program):"),
     QT_TRANSLATE_NOOP("FrmAbout", "Grandpa Tavik")},
    //: "Me" is the old card player of the portrait beside the credits, who talks when clicked.
    {QT_TRANSLATE_NOOP("FrmAbout", "Cool picture of me:"),
     QT_TRANSLATE_NOOP("FrmAbout", "Cousin Ilse's sketchbook")},
    {QT_TRANSLATE_NOOP("FrmAbout", "Motivation:"),
     QT_TRANSLATE_NOOP("FrmAbout", "Rainy Sunday afternoons")},
    //: "&" is a plain "and" here, no shortcut letter.
    {QT_TRANSLATE_NOOP("FrmAbout", "Thanks for the computer & compiler:"),
     //: "&" is a plain "and" here, no shortcut letter.
     QT_TRANSLATE_NOOP("FrmAbout", "Aunt Mirela & Uncle Bo")},
    {QT_TRANSLATE_NOOP("FrmAbout", "All the boring stuff:"),
     //: The maker's name, as in the copyright line.
     QT_TRANSLATE_NOOP("FrmAbout", "Tavik Software")},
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
    entries << QCoreApplication::translate("FrmAbout", credit.role) + QStringLiteral("\n        ") +
                   QCoreApplication::translate("FrmAbout", credit.name);
  return entries.join(QStringLiteral("\n\n"));
}

FrmAbout::FrmAbout(QWidget* parent) : QDialog(parent) {
  //: The about box's title; Tavik Spit is the program's name.
  SetUpFixedDialog(*this, QCoreApplication::translate("FrmAbout", "About Tavik Spit"), 393, 340);
  setObjectName(QStringLiteral("frmAbout"));

  auto* picPortrait =
      Place(new ClickablePicture(this, [this] { PortraitClick(); }), 8, 6, 129, 329);
  picPortrait->setObjectName(QStringLiteral("picPortrait"));
  picPortrait->setAccessibleName(QCoreApplication::translate("FrmAbout", "Portrait frame"));
  picPortrait->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  picPortrait->setLineWidth(2);
  picPortrait->setAutoFillBackground(true);
  QPalette white = picPortrait->palette();
  white.setColor(QPalette::Window, Qt::white);
  picPortrait->setPalette(white);
  auto* imgPortrait =
      Place(new ClickablePicture(picPortrait, [this] { PortraitClick(); }), 8, 8, 113, 313);
  imgPortrait->setObjectName(QStringLiteral("imgPortrait"));
  imgPortrait->setAccessibleName(QCoreApplication::translate("FrmAbout", "Portrait"));
  imgPortrait->setAccessibleDescription(
      QCoreApplication::translate("FrmAbout", "A drawing of an old card player in a bowler hat"));
  imgPortrait->setPixmap(PortraitPicture(devicePixelRatioF()));

  const QFont text = DialogFont(kAboutPoints);
  const QFont header = DialogFont(kAboutPoints, true);
  //: A heading 235 px wide, over the version number.
  AddLabel(*this, "lblVersionHeader", QCoreApplication::translate("FrmAbout", "Version"), header,
           144, 8, 235, 21);
  AddLabel(*this, "lblVersion", ProgramVersionText(), text, 160, 24, 219, 21);
  //: A heading 235 px wide, over the copyright line.
  AddLabel(*this, "lblCopyrightHeader", QCoreApplication::translate("FrmAbout", "Legal Copyright"),
           HeaderFont(), 144, 40, 235, 21);
  //: One line 219 px wide; Tavik Software is the maker's name.
  AddLabel(*this, "lblCopyright",
           QCoreApplication::translate("FrmAbout", "Copyright \u00A9 2026 Tavik Software"), text,
           160, 56, 219, 21);
  //: A heading 235 px wide, over the credits.
  AddLabel(*this, "lblCreditsHeader", QCoreApplication::translate("FrmAbout", "Credits"), header,
           144, 72, 235, 21);
  QLabel* lblCredits = AddLabel(*this, "lblCredits", CreditsText(), text, 160, 88, 219, 214);
  QPalette black = lblCredits->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  lblCredits->setPalette(black);

  Place(new EtchedRule(this), 152, 304, 236, 3);

  //: A button 84 px wide.
  auto* cmdOK =
      Place(new QPushButton(QCoreApplication::translate("FrmAbout", "OK"), this), 304, 312, 84, 23);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  cmdOK->setAutoDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void FrmAbout::PortraitClick() { ShowMessageBox(this, PortraitMessage()); }

}  // namespace tavik
