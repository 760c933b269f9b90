#include "kit/program_style.h"

#include <QApplication>
#include <QProxyStyle>

namespace tavik {
namespace {

class ProgramStyle : public QProxyStyle {
 public:
  // A lone Alt press must reach the players (it can be bound to an action),
  // so the menu bar does not take the focus for it; Alt+letter still opens
  // menus.
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_MenuBar_AltKeyNavigation) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }

  // Two menus never overflow the menu bar, and fetching the picture of its
  // overflow button at start-up would load and ask every image format plugin.
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
      return QIcon();
    return QProxyStyle::standardIcon(icon, option, widget);
  }
};

}  // namespace

void UseProgramStyle() {
  if (dynamic_cast<ProgramStyle*>(QApplication::style()) == nullptr)
    QApplication::setStyle(new ProgramStyle);
}

}  // namespace tavik
