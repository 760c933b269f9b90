#include "tools/gallery/pictures_sheet.h"

#include <QIcon>
#include <QPainter>

#include "cards32/cards32.h"
#include "resources/pictures.h"

namespace {

constexpr int kCardWidth = 71, kCardHeight = 96;
using tavik::kIconSide;

// Half their size, combined with the green by exclusive-or like the table.
SheetRow overlayRow() {
  static const QStringList names{"SPIT_1", "SPIT_2", "SPIT_3", "PAUSED"};
  return {"SPIT_1 .. SPIT_3 and PAUSED, half size, exclusive-or on the table",
          static_cast<int>(names.size()),
          [](QPainter* p, int i, int x, int y) {
            const QImage picture = tavik::LoadBitmapPicture(names[i]);
            const QRect target(x, y, picture.width() / 2, picture.height() / 2);
            p->fillRect(QRect(x, y, 205, 74), QColor(0, 128, 0));
            p->save();
            p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            p->drawImage(target, picture);
            p->restore();
            return true;
          },
          QSize(205, 74)};
}

// Each cursor over a face and over a back, where players see them.
SheetRow cursorRow() {
  return {"CURSOR_0 .. CURSOR_5 on a face and on a back", 12,
          [](QPainter* p, int i, int x, int y) {
            const int cursor = i / 2;
            const int code = i % 2 == 0 ? 4 * 7 + cursor % 4 : cards32::kFirstBack + cursor * 2;
            if (cdtDraw(p, x, y, code, i % 2, 0xffffff) == 0) return false;
            p->drawImage(
                QPointF(x + (kCardWidth - kIconSide) / 2.0, y + (kCardHeight - kIconSide) / 2.0),
                tavik::LoadIconPicture(QString("CURSOR_%1").arg(cursor)));
            return true;
          },
          QSize(kCardWidth, kCardHeight)};
}

SheetRow controlRow() {
  return {"CONTROL_0 .. CONTROL_2 on a dialog's ground", 3,
          [](QPainter* p, int i, int x, int y) {
            p->fillRect(QRect(x, y, 48, 48), QColor(0xef, 0xef, 0xef));
            p->drawImage(QPoint(x + 8, y + 8),
                         tavik::LoadIconPicture(QString("CONTROL_%1").arg(i)));
            return true;
          },
          QSize(48, 48)};
}

SheetRow iconRow() {
  static const int sides[] = {16, 24, 32, 48, 64, 128};
  return {"The program icon, 16 to 128", 6,
          [](QPainter* p, int i, int x, int y) {
            const int side = sides[i];
            p->fillRect(QRect(x, y, 128, 128), QColor(0xef, 0xef, 0xef));
            tavik::ProgramIcon().paint(p, QRect(x, y, side, side));
            return true;
          },
          QSize(128, 128)};
}

}  // namespace

std::vector<SheetRow> pictureRows() { return {overlayRow(), cursorRow(), controlRow(), iconRow()}; }
