// The Network menu in two main windows of one process, one hosting on
// 127.0.0.1 and one joining it through the dialogs: what each window offers
// while they share a game, and both tables after the guest leaves. The guest
// finds the host's game by its announcement. Only loopback is ever used.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTcpServer>
#include <QTemporaryDir>

#include "tests/window/frm_main_fixture.h"
#include "window/network/network_play.h"
#include "window/status_panel.h"

namespace tavik {
namespace {

using testing::ModalScript;

// One player's program: his own settings, session and window.
struct Player {
  Player(const QTemporaryDir& dir, const char* file, const char* name) {
    store = OpenSettingsFile(dir.filePath(QString::fromLatin1(file)).toStdString());
    EXPECT_TRUE(store->Write("Settings", "Controls", "2"));
    EXPECT_TRUE(store->Write("Settings", "ShuffleTimes", "0"));
    EXPECT_TRUE(store->Write("Network", "PlayerName", name));
    Settings settings;
    LoadSettings(*store, settings);
    session = std::make_unique<GameSession>(settings, random);
    window = std::make_unique<FrmMain>(*session, layout, *store, nullptr, HallOfFameTable{},
                                       QStringLiteral("127.0.0.1"));
    window->LoadAndShow();
  }
  QAction* Item(const char* name) { return window->findChild<QAction*>(name); }
  bool Enabled(const char* name) { return Item(name)->isEnabled(); }

  MtRandom random{7};
  TableLayout layout{kCardWidth, kCardHeight};
  std::unique_ptr<SettingsStore> store;
  std::unique_ptr<GameSession> session;
  std::unique_ptr<FrmMain> window;
};

bool WaitFor(const std::function<bool()>& done) {
  for (int i = 0; i < 400 && !done(); ++i) QTest::qWait(5);
  return done();
}

quint16 FreePort() {
  QTcpServer probe;
  EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
  return probe.serverPort();
}

class NetworkMenuTest : public FrmMainTest {};

TEST_F(NetworkMenuTest, AHostAndAGuestShareAGameUntilTheGuestLeaves) {
  QTemporaryDir dir;
  Player host(dir, "host.conf", "Ann");
  Player guest(dir, "guest.conf", "Bob");
  const quint16 port = FreePort();

  {
    ModalScript script({{"Host Game", [&](QWidget& dialog) {
                           dialog.findChild<QSpinBox*>("txtPort")->setValue(port);
                           static_cast<QDialog&>(dialog).accept();
                         }}});
    host.Item("mnuNetworkHost")->trigger();
    ASSERT_TRUE(script.AllDone());
  }
  // The status bar writes itself once the command is over.
  WaitFor([&] { return host.window->Status().Message().startsWith("Waiting"); });
  const QRegularExpressionMatch waiting =
      QRegularExpression(QStringLiteral("^Waiting for a player to join \\(127\\.0\\.0\\.1:(\\d+), "
                                        "code (\\d{4})\\)$"))
          .match(host.window->Status().Message());
  ASSERT_TRUE(waiting.hasMatch()) << host.window->Status().Message().toStdString();
  EXPECT_EQ(waiting.captured(1).toInt(), port);
  EXPECT_TRUE(host.window->windowTitle().endsWith(waiting.captured(2)));
  EXPECT_FALSE(host.Enabled("mnuNetworkHost"));
  EXPECT_FALSE(host.Enabled("mnuNetworkJoin"));
  EXPECT_TRUE(host.Enabled("mnuNetworkLeave"));

  {
    // The host's game is found on the network (it is announced every
    // second), and choosing it fills in its address and port.
    ModalScript script(
        {{"Join Game", [&](QWidget& dialog) {
            auto* games = dialog.findChild<QListWidget*>("lstGames");
            const QString hosted = QStringLiteral("Ann (127.0.0.1, port %1)").arg(port);
            const auto row = [&] {
              for (int i = 0; i < games->count(); ++i)
                if (games->item(i)->text() == hosted) return i;
              return -1;
            };
            ASSERT_TRUE(WaitFor([&] { return row() >= 0; }));
            games->setCurrentRow(row());
            EXPECT_EQ(dialog.findChild<QLineEdit*>("txtAddress")->text(), "127.0.0.1");
            EXPECT_EQ(dialog.findChild<QSpinBox*>("txtPort")->value(), port);
            dialog.findChild<QLineEdit*>("txtCode")->setText(waiting.captured(2));
            static_cast<QDialog&>(dialog).accept();
          }}});
    guest.Item("mnuNetworkJoin")->trigger();
    ASSERT_TRUE(script.AllDone());
  }
  ASSERT_TRUE(WaitFor([&] { return guest.window->Network().IsConnected(); }));
  ASSERT_TRUE(WaitFor([&] { return host.window->Network().IsConnected(); }));
  EXPECT_EQ(guest.window->windowTitle(), "Tavik Spit - Playing with Ann");
  EXPECT_EQ(host.window->windowTitle(), "Tavik Spit - Playing with Bob");
  // The last host is stored for the next join, as one change.
  EXPECT_EQ(guest.store->Read("Network", "LastHost", ""), "127.0.0.1");
  EXPECT_EQ(guest.store->Read("Network", "LastPort", ""), std::to_string(port));
  // Only the host starts, saves and loads games; nobody changes who plays.
  for (const char* item : {"mnuFileNew", "mnuFileLoad", "mnuFileSave", "mnuFileOptions"})
    EXPECT_FALSE(guest.Enabled(item)) << item;
  EXPECT_TRUE(host.Enabled("mnuFileNew"));
  EXPECT_FALSE(host.Enabled("mnuFileOptions"));
  EXPECT_TRUE(WaitFor([&] {
    return guest.window->Status().Message().startsWith("Playing with Ann across the network");
  })) << guest.window->Status().Message().toStdString();
  EXPECT_TRUE(guest.window->Status().Message().endsWith("(F2)"))
      << guest.window->Status().Message().toStdString();

  host.Item("mnuFileNew")->trigger();
  ASSERT_TRUE(WaitFor([&] { return guest.window->GameState().GameInProgress(); }));
  EXPECT_FALSE(guest.Enabled("mnuFileSave"));
  EXPECT_TRUE(host.Enabled("mnuFileSave"));

  // The guest leaves: the host is asked once, with a button for each way
  // on, and plays on against the computer; the guest is back at his own
  // empty table.
  ModalScript hostAnswers({{"Network Game", [](QWidget& box) {
                              EXPECT_EQ(static_cast<QMessageBox&>(box).text(),
                                        "Bob left. The game is paused.");
                              const auto* wait = box.findChild<QPushButton*>("cmdWait");
                              ASSERT_NE(wait, nullptr);
                              EXPECT_EQ(wait->text(), "&Wait for Bob to come back");
                              ASSERT_NE(box.findChild<QPushButton*>("cmdEndGame"), nullptr);
                              box.findChild<QPushButton*>("cmdPlayComputer")->click();
                            }}});
  guest.Item("mnuNetworkLeave")->trigger();
  EXPECT_FALSE(guest.window->GameState().GameInProgress());
  EXPECT_EQ(guest.window->windowTitle(), "Tavik Spit");
  EXPECT_TRUE(guest.Enabled("mnuFileNew"));
  ASSERT_TRUE(WaitFor([&] { return hostAnswers.AllDone(); }));
  EXPECT_EQ(hostAnswers.seen.size(), 1u);
  const Game& game = host.window->GameState();
  EXPECT_TRUE(game.GameInProgress());
  EXPECT_FALSE(game.Paused());
  EXPECT_EQ(game.ComputerPlayerIndex(), 1);  // in Player 2's seat, the guest's
  EXPECT_TRUE(game.IsKeyboardPlayer(0));
  EXPECT_EQ(host.window->windowTitle(), "Tavik Spit");
  EXPECT_TRUE(host.Enabled("mnuNetworkHost"));
  EXPECT_TRUE(host.Enabled("mnuFileOptions"));
}

}  // namespace
}  // namespace tavik
