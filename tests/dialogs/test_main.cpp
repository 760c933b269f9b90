// Widget tests need one QApplication for the whole run; they run offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "kit/language.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  // English as the program speaks it, with the plural forms of its English
  // file: "1 round", "7 rounds".
  tavik::SpeakLanguage(app, QString());
  // Numbers as an English desktop writes them, whatever this machine's is.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
