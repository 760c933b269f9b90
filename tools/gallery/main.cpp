// card-gallery OUTPUT_DIR: writes contact sheets of the card library's
// pictures (every face plain and selected, every back, every animation
// frame, the empty place) at pixel ratio 1 and 2 and at the dialogs' size,
// and of the program's own pictures.
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

#include "cards32/back_designs.h"
#include "cards32/cards32.h"
#include "engine/table_colour.h"
#include "tools/gallery/contact_sheet.h"
#include "tools/gallery/pictures_sheet.h"

namespace {

using tavik::kTableColour;

const char* const kSuitNames[] = {"Clubs", "Diamonds", "Hearts", "Spades"};
// The table's green, then a dark and a light surface.
constexpr uint32_t kPlaceColours[] = {kTableColour, 0x402010, 0xe0e0e0};

using cards32::kBackCount;
using cards32::kFirstBack;

SheetRow faceRow(int suit, int mode, QSize size) {
  const QString title = QString("%1%2").arg(kSuitNames[suit], mode == 2 ? ", selected" : "");
  return {title, 13, [=](QPainter* p, int rank, int x, int y) {
            return cdtDrawExt(p, x, y, size.width(), size.height(), rank * 4 + suit, mode,
                              0xffffff) != 0;
          }};
}

SheetRow backRow(QSize size) {
  return {"Backs 54 .. 65", kBackCount, [=](QPainter* p, int i, int x, int y) {
            return cdtDrawExt(p, x, y, size.width(), size.height(), kFirstBack + i, 1, 0xffffff) !=
                   0;
          }};
}

SheetRow emptyPlaceRow(QSize size) {
  return {"Empty place on the table's green, on dark and on light", 3,
          [=](QPainter* p, int i, int x, int y) {
            return cdtDrawExt(p, x, y, size.width(), size.height(), cards32::kEmptyPlace, 1,
                              kPlaceColours[i]) != 0;
          }};
}

// Every frame of one run drawn over the back, then the call that ends it.
SheetRow animationRow(int back) {
  const int frames = cards32::animationFrames(back - kFirstBack);
  return {QString("Back %1: frames 0 .. %2, then the end of the run").arg(back).arg(frames - 1),
          frames + 1, [=](QPainter* p, int frame, int x, int y) {
            // The call after the last frame ends the run and answers zero.
            return cdtDraw(p, x, y, back, 1, 0xffffff) != 0 &&
                   (cdtAnimate(p, back, x, y, frame) != 0) == (frame < frames);
          }};
}

std::vector<SheetRow> cardRows(QSize size, bool withAnimations) {
  std::vector<SheetRow> rows;
  for (int mode : {0, 2})
    for (int suit = 0; suit < 4; ++suit) rows.push_back(faceRow(suit, mode, size));
  rows.push_back(backRow(size));
  rows.push_back(emptyPlaceRow(size));
  if (withAnimations)
    for (int back = kFirstBack; back < kFirstBack + kBackCount; ++back)
      if (cards32::animationFrames(back - kFirstBack) > 0) rows.push_back(animationRow(back));
  return rows;
}

// The picture for the README: the whole deck and its backs.
std::vector<SheetRow> overviewRows(QSize size) {
  std::vector<SheetRow> rows;
  for (int suit = 0; suit < 4; ++suit) rows.push_back(faceRow(suit, 0, size));
  rows.push_back(backRow(size));
  // Plain and selected side by side; the empty place plain and inverted,
  // as the table marks a player who asked for the spit.
  rows.push_back({"Plain and selected; the place of an empty pile, plain and marked ready", 6,
                  [=](QPainter* p, int i, int x, int y) {
                    const int w = size.width(), h = size.height();
                    if (i < 4)
                      return cdtDrawExt(p, x, y, w, h, i < 2 ? 50 : 27, i % 2 ? 2 : 0, 0xffffff) !=
                             0;
                    if (cdtDrawExt(p, x, y, w, h, cards32::kEmptyPlace, 1, kTableColour) == 0)
                      return false;
                    if (i == 5) {
                      p->save();
                      p->setCompositionMode(QPainter::RasterOp_NotDestination);
                      p->fillRect(QRect(x, y, w, h), Qt::black);
                      p->restore();
                    }
                    return true;
                  }});
  return rows;
}

bool save(const QImage& sheet, const QDir& dir, const QString& name) {
  const QString path = dir.filePath(name);
  if (sheet.save(path)) return true;
  std::fprintf(stderr, "card-gallery: cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: card-gallery OUTPUT_DIR\n");
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  if (!dir.mkpath(".")) {
    std::fprintf(stderr, "card-gallery: cannot create %s\n", argv[1]);
    return 1;
  }
  int width = 0, height = 0;
  if (cdtInit(&width, &height) == 0) {
    std::fprintf(stderr, "card-gallery: the card library gives no card size\n");
    return 1;
  }
  const QSize card(width, height);
  const QSize preview(35, 48);
  bool ok = true;
  for (double ratio : {1.0, 2.0}) {
    const QString tag = QString::number(ratio);
    ok &= save(
        makeContactSheet(QString("Cards %1 x %2, pixel ratio %3").arg(width).arg(height).arg(tag),
                         card, cardRows(card, true), ratio),
        dir, QString("cards-ratio%1.png").arg(tag));
    ok &= save(makeContactSheet(QString("Dialog previews 35 x 48, pixel ratio %1").arg(tag),
                                preview, cardRows(preview, false), ratio),
               dir, QString("previews-ratio%1.png").arg(tag));
  }
  ok &= save(makeContactSheet("Tavik Spit cards", card, overviewRows(card), 1.0), dir, "cards.png");
  for (double ratio : {1.0, 2.0})
    ok &= save(makeContactSheet(QString("Program pictures, pixel ratio %1").arg(ratio), card,
                                pictureRows(), ratio),
               dir, QString("pictures-ratio%1.png").arg(ratio));
  cdtTerm();
  return ok ? 0 : 1;
}
