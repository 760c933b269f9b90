// Draws every picture the game carries and writes them into the given folder
// (resources/pictures/), under the names the game loads them by, and the
// program icon as a scalable drawing for the desktop's icon theme.
//   make-pictures OUTPUT_FOLDER [--sheet REVIEW.png]

#include <QDir>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

#include "drawn_pictures.h"

using namespace makepictures;

namespace {

// Side lengths in pixels. 16 is the only one that fails the size > 16 test in PaintProgramIcon, so
// it alone gets the plain wave.
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Names carry no extension, since main adds ".png". The order here is the order of writing and the
// order handed to the contact sheet.
std::vector<NamedPicture> DrawAll() {
  std::vector<NamedPicture> pictures;
  for (int digit = 1; digit <= 3; ++digit)
    pictures.push_back({QStringLiteral("SPIT_%1").arg(digit),
                        MakeOverlayPicture(QString::number(digit), QSize(119, 147))});
  pictures.push_back(
      {QStringLiteral("PAUSED"), MakeOverlayPicture(QStringLiteral("Paused"), QSize(410, 147))});
  // The position is the number in the file name, so red at index 4 becomes CURSOR_4; reordering
  // recolours existing names. The loop's 6 must match this list.
  const QColor cursorColours[] = {Qt::blue, Qt::cyan, Qt::green, Qt::yellow, Qt::red, Qt::magenta};
  for (int i = 0; i < 6; ++i)
    pictures.push_back({QStringLiteral("CURSOR_%1").arg(i), MakeCursorPicture(cursorColours[i])});
  pictures.push_back({QStringLiteral("CONTROL_0"), MakeMousePicture()});
  pictures.push_back({QStringLiteral("CONTROL_1"), MakeKeyboardPicture()});
  pictures.push_back({QStringLiteral("CONTROL_2"), MakeComputerPicture()});
  for (int size : kIconSizes)
    pictures.push_back({QStringLiteral("tavik-spit-%1").arg(size), MakeProgramIcon(size)});
  pictures.push_back({QStringLiteral("PORTRAIT"), MakePortrait(1)});
  // Scale 2 gives 226 x 626 pixels; "@2x" is Qt's suffix for high-density images.
  pictures.push_back({QStringLiteral("PORTRAIT@2x"), MakePortrait(2)});
  return pictures;
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before QGuiApplication, which picks its platform plugin when constructed. Offscreen
  // needs no display; a value already set wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  QString sheetPath;
  // Taking out both words leaves just the folder, so the option may stand before or after it.
  if (const qsizetype at = args.indexOf(QStringLiteral("--sheet"));
      at >= 0 && at + 1 < args.size()) {
    sheetPath = args.at(at + 1);
    args.remove(at, 2);
  }
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: make-pictures OUTPUT_FOLDER [--sheet REVIEW.png]\n");
    return 2;
  }
  QFont lettering(QStringLiteral("DejaVu Sans"));
  // Qt silently substitutes another family for a missing font, so the resolved name is compared
  // before MakeOverlayPicture draws with it.
  if (QFontInfo(lettering).family() != QStringLiteral("DejaVu Sans")) {
    std::fprintf(stderr, "make-pictures: the DejaVu Sans font is needed for the lettering\n");
    return 1;
  }

  const QDir folder(args.first());
  const std::vector<NamedPicture> pictures = DrawAll();
  for (const NamedPicture& picture : pictures) {
    const QString path = folder.filePath(picture.name + QStringLiteral(".png"));
    // The first failure ends the run, leaving the files already written in place.
    if (!picture.image.save(path, "PNG")) {
      std::fprintf(stderr, "make-pictures: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  const QString scalableIcon = folder.filePath(QStringLiteral("tavik-spit.svg"));
  if (!WriteScalableProgramIcon(scalableIcon)) {
    std::fprintf(stderr, "make-pictures: cannot write %s\n", qPrintable(scalableIcon));
    return 1;
  }
  // With no format given, Qt picks it from the path's suffix. The path is not taken relative to
  // the output folder.
  if (!sheetPath.isEmpty() && !MakeContactSheet(pictures).save(sheetPath)) {
    std::fprintf(stderr, "make-pictures: cannot write %s\n", qPrintable(sheetPath));
    return 1;
  }
  return 0;
}
