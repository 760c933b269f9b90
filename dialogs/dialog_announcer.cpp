#include "dialogs/dialog_announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QString>
#include <QWidget>

#include <array>

#include "dialogs/assistive_events.h"
#include "kit/notification_accessible.h"

namespace tavik {
namespace {

// A few announcements in turn, so that two in a row are two objects and a
// screen reader that asks for the words later still finds each one's own.
constexpr int kSlots = 4;

class AnnouncementBar final : public QWidget {
  Q_OBJECT
 public:
  explicit AnnouncementBar(QWidget* dialog) : QWidget(dialog) {
    setObjectName(QStringLiteral("announcements"));
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    show();
  }

  // The slot the words went to; `before`, the words they replaced.
  int Announce(const QString& words, QString& before) {
    next_ = (next_ + 1) % kSlots;
    QString& slot = words_[static_cast<size_t>(next_)];
    before = slot;
    slot = words;
    return next_;
  }
  QString Words(int slot) const { return words_[static_cast<size_t>(slot)]; }

 private:
  std::array<QString, kSlots> words_{};
  int next_ = 0;
};

class SlotAccessible final : public NotificationAccessible<AnnouncementBar> {
 public:
  SlotAccessible(AnnouncementBar* bar, int slot) : NotificationAccessible(bar), slot_(slot) {}

 private:
  QString Words() const override { return widget_.isNull() ? QString() : widget_->Words(slot_); }
  int slot_;
};

class AnnouncementBarAccessible final : public QAccessibleWidget {
 public:
  explicit AnnouncementBarAccessible(AnnouncementBar* bar)
      : QAccessibleWidget(bar, QAccessible::StatusBar) {
    for (int slot = 0; slot < kSlots; ++slot)
      slots_[static_cast<size_t>(slot)] =
          QAccessible::registerAccessibleInterface(new SlotAccessible(bar, slot));
  }
  ~AnnouncementBarAccessible() override {
    for (const QAccessible::Id id : slots_) QAccessible::deleteAccessibleInterface(id);
  }

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(qApp);
  }
  int childCount() const override { return kSlots; }
  QAccessibleInterface* child(int index) const override {
    return index >= 0 && index < kSlots
               ? QAccessible::accessibleInterface(slots_[static_cast<size_t>(index)])
               : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int slot = 0; slot < kSlots; ++slot)
      if (this->child(slot) == child) return slot;
    return -1;
  }
  QString text(QAccessible::Text) const override { return {}; }

 private:
  std::array<QAccessible::Id, kSlots> slots_{};
};

QAccessibleInterface* AnnouncementBarFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("tavik::AnnouncementBar")) return nullptr;
  return new AnnouncementBarAccessible(static_cast<AnnouncementBar*>(object));
}

AnnouncementBar& BarOf(QWidget& dialog) {
  [[maybe_unused]] static const bool installed = [] {
    QAccessible::installFactory(AnnouncementBarFactory);
    return true;
  }();
  if (auto* bar = dialog.findChild<AnnouncementBar*>(QString(), Qt::FindDirectChildrenOnly))
    return *bar;
  return *new AnnouncementBar(&dialog);
}

}  // namespace

void AnnounceInDialog(QWidget& control, const QString& words) {
  // Only what the player changed himself, on the control he is on.
  if (!DialogListenerPresent() || words.isEmpty() || !control.hasFocus()) return;
  AnnouncementBar& bar = BarOf(*control.window());
  QString before;
  const int slot = bar.Announce(words, before);
  QAccessibleInterface* item = QAccessible::queryAccessibleInterface(&bar)->child(slot);
  if (item == nullptr) return;
  QAccessibleTextUpdateEvent replaced(item, 0, before, words);
  SendDialogEvent(replaced);
  QAccessibleEvent shown(item, QAccessible::ObjectShow);
  SendDialogEvent(shown);
}

}  // namespace tavik

#include "dialog_announcer.moc"
