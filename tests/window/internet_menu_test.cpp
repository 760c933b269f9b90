// The Network menu's game across the internet in two main windows of one
// process, against the real mailbox server and transit relay on 127.0.0.1:
// the host's code on his status bar, title and copy button; the friend's
// join by it through the dialog; a code of the wrong form; and no server
// contacted before a command asks for it. Only loopback is ever used.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>

#include "tests/support/run_until.h"
#include "tests/support/twisted_server.h"
#include "tests/window/frm_main_fixture.h"
#include "window/network/network_play.h"
#include "window/status_panel.h"

namespace tavik {
namespace {

using testing::ModalScript;
using testing::RunUntil;
using testing::TwistedServer;

// One player's program, his settings naming the servers.
struct Player {
  Player(const QTemporaryDir& dir, const char* file, const char* name, const QString& mailbox,
         const QString& relay) {
    store = OpenSettingsFile(dir.filePath(QString::fromLatin1(file)).toStdString());
    EXPECT_TRUE(store->Write("Settings", "Controls", "2"));
    EXPECT_TRUE(store->Write("Network", "PlayerName", name));
    EXPECT_TRUE(store->Write("Network", "MailboxUrl", mailbox.toStdString()));
    EXPECT_TRUE(store->Write("Network", "RelayUrl", relay.toStdString()));
    Settings settings;
    LoadSettings(*store, settings);
    session = std::make_unique<GameSession>(settings, random);
    window = std::make_unique<FrmMain>(*session, layout, *store, nullptr, HallOfFameTable{},
                                       QStringLiteral("127.0.0.1"));
    window->LoadAndShow();
  }
  QAction* Item(const char* name) { return window->findChild<QAction*>(name); }
  QString Status() { return window->Status().Message(); }

  MtRandom random{7};
  TableLayout layout{kCardWidth, kCardHeight};
  std::unique_ptr<SettingsStore> store;
  std::unique_ptr<GameSession> session;
  std::unique_ptr<FrmMain> window;
};

// The friend types `code` in the Join with a Code dialog.
void JoinWith(Player& player, const QString& code) {
  ModalScript script({{"Join with a Code", [&](QWidget& dialog) {
                         dialog.findChild<QLineEdit*>("txtCode")->setText(code);
                         dialog.findChild<QPushButton*>("cmdJoin")->click();
                       }}});
  player.Item("mnuNetworkJoinCode")->trigger();
  EXPECT_TRUE(script.AllDone());
}

class InternetMenuTest : public FrmMainTest {};

TEST_F(InternetMenuTest, AFriendJoinsByTheCodeTheHostsWindowShows) {
  if (!TwistedServer::Installed()) GTEST_SKIP() << "twistd3 is not installed";
  TwistedServer mailboxServer(QStringLiteral("wormhole-mailbox"),
                              {QStringLiteral("--channel-db=FOLDER/db")});
  TwistedServer relayServer(QStringLiteral("transitrelay"));
  ASSERT_TRUE(mailboxServer.Up() && relayServer.Up());
  const QString mailbox = QStringLiteral("ws://127.0.0.1:%1/v1").arg(mailboxServer.Port());
  const QString relay = QStringLiteral("tcp:127.0.0.1:%1").arg(relayServer.Port());
  QTemporaryDir dir;
  Player host(dir, "host.conf", "Ann", mailbox, relay);
  Player friendly(dir, "friend.conf", "Bob", mailbox, relay);

  {
    ModalScript script({{"Host on the Internet", [](QWidget& dialog) {
                           dialog.findChild<QPushButton*>("cmdOK")->click();
                         }}});
    host.Item("mnuNetworkHostInternet")->trigger();
    ASSERT_TRUE(script.AllDone());
  }
  ASSERT_TRUE(RunUntil([&] { return host.Status().startsWith("Waiting for a friend"); }, 5000))
      << host.Status().toStdString();
  const QRegularExpressionMatch waiting =
      QRegularExpression(QStringLiteral("^Waiting for a friend to join: code (\\d+-\\d{5})$"))
          .match(host.Status());
  ASSERT_TRUE(waiting.hasMatch()) << host.Status().toStdString();
  const QString code = waiting.captured(1);
  EXPECT_EQ(host.window->windowTitle(), "Tavik Spit - " + host.Status());
  EXPECT_FALSE(host.Item("mnuNetworkHostInternet")->isEnabled());
  EXPECT_TRUE(host.Item("mnuNetworkLeave")->isEnabled());
  auto* copy = host.window->findChild<QPushButton*>("cmdCopyCode");
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->isVisible());
  EXPECT_EQ(copy->accessibleName(), "Copy code " + code);
  copy->click();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), code);

  // A code of the wrong form is said so, and nothing is joined.
  {
    ModalScript box({{"Internet Game", [](QWidget& shown) {
                        EXPECT_TRUE(static_cast<QMessageBox&>(shown).text().contains(
                            "\"7-4821\" is not a code"));
                        static_cast<QMessageBox&>(shown).button(QMessageBox::Ok)->click();
                      }}});
    JoinWith(friendly, QStringLiteral("7-4821"));
    EXPECT_TRUE(box.AllDone());
    EXPECT_FALSE(friendly.window->Network().IsGuest());
  }

  JoinWith(friendly, code);
  ASSERT_TRUE(RunUntil(
      [&] {
        return friendly.window->Network().IsConnected() && host.window->Network().IsConnected();
      },
      10000));
  // The host takes direct lines on 127.0.0.1, which the friend reaches.
  EXPECT_EQ(friendly.window->windowTitle(), "Tavik Spit - Playing with Ann, connected directly");
  EXPECT_EQ(host.window->windowTitle(), "Tavik Spit - Playing with Bob, connected directly");
  EXPECT_TRUE(RunUntil([&] { return host.Status() == "Connected directly"; }));
  EXPECT_FALSE(copy->isVisible());

  host.Item("mnuFileNew")->trigger();
  ASSERT_TRUE(RunUntil([&] { return friendly.window->GameState().GameInProgress(); }, 5000));
  // The friend leaves; the host ends the game: his table stays, played out.
  ModalScript hostAnswers(
      {{"Network Game", [](QWidget& box) { box.findChild<QPushButton*>("cmdEndGame")->click(); }}});
  friendly.Item("mnuNetworkLeave")->trigger();
  ASSERT_TRUE(RunUntil([&] { return hostAnswers.AllDone(); }, 5000));
  EXPECT_EQ(host.window->windowTitle(), "Tavik Spit");
  EXPECT_FALSE(host.window->GameState().GameInProgress());
  EXPECT_FALSE(host.window->GameState().Paused());
}

// A program that was only started and used, with every dialog but the two
// commands, contacts neither server; the command reaches the mailbox's.
TEST_F(InternetMenuTest, NoServerIsContactedBeforeACommandAsksForIt) {
  QTcpServer mailboxServer, relayServer;
  ASSERT_TRUE(mailboxServer.listen(QHostAddress::LocalHost, 0));
  ASSERT_TRUE(relayServer.listen(QHostAddress::LocalHost, 0));
  int contacts = 0;
  for (QTcpServer* server : {&mailboxServer, &relayServer})
    QObject::connect(server, &QTcpServer::newConnection, [&contacts] { ++contacts; });
  QTemporaryDir dir;
  Player player(dir, "player.conf", "Ann",
                QStringLiteral("ws://127.0.0.1:%1/v1").arg(mailboxServer.serverPort()),
                QStringLiteral("tcp:127.0.0.1:%1").arg(relayServer.serverPort()));
  player.Item("mnuFileNew")->trigger();
  {
    // Cancelled, the host's dialog sends nothing either.
    ModalScript script({{"Host on the Internet", [](QWidget& dialog) {
                           dialog.findChild<QPushButton*>("cmdCancel")->click();
                         }}});
    player.Item("mnuNetworkHostInternet")->trigger();
    ASSERT_TRUE(script.AllDone());
  }
  EXPECT_FALSE(RunUntil([&] { return contacts > 0; }, 1500));

  ModalScript script({{"Host on the Internet",
                       [](QWidget& dialog) { dialog.findChild<QPushButton*>("cmdOK")->click(); }}});
  player.Item("mnuNetworkHostInternet")->trigger();
  EXPECT_TRUE(RunUntil([&] { return mailboxServer.hasPendingConnections() || contacts > 0; }));
  player.Item("mnuNetworkLeave")->trigger();
}

}  // namespace
}  // namespace tavik
