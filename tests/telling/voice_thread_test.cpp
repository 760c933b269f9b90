// Speech that never holds the game up: an engine that hangs or cannot open
// silences the voice, told once, while the game's thread goes on; an engine
// that answers again is spoken to again.
#include <gtest/gtest.h>

#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "telling/voice_thread.h"
#include "tests/support/card_codes.h"
#include "tests/telling/narrated_table.h"

namespace tavik::testing {
namespace {

using namespace std::chrono_literals;

constexpr int kSpades = 3;
constexpr std::chrono::milliseconds kShortDeadline{50};

// A speech server that takes each text and then does not answer, until the
// test lets it go (or, so that a voice that waits on it cannot hang the test
// for ever, a few seconds have passed).
struct Hang {
  std::mutex mutex;
  std::condition_variable answer;
  bool released = false;
  std::atomic<int> said{0};
  std::atomic<bool> inside{false};

  void Release() {
    {
      const std::lock_guard lock(mutex);
      released = true;
    }
    answer.notify_all();
  }
};

class HungEngine final : public VoiceEngine {
 public:
  HungEngine(std::shared_ptr<Hang> hang, QString problem)
      : hang_(std::move(hang)), problem_(std::move(problem)) {}
  QString Open() override { return problem_; }
  void Say(const QString&) override {
    ++hang_->said;
    hang_->inside = true;
    std::unique_lock lock(hang_->mutex);
    hang_->answer.wait_for(lock, 5s, [this] { return hang_->released; });
    hang_->inside = false;
  }

 private:
  std::shared_ptr<Hang> hang_;
  QString problem_;
};

class VoiceThreadTest : public ::testing::Test {
 protected:
  ~VoiceThreadTest() override { hang->Release(); }

  std::unique_ptr<VoiceThread> Voice(const QString& problem = {}) {
    auto voice = std::make_unique<VoiceThread>(
        [hang = hang, problem] { return std::make_unique<HungEngine>(hang, problem); },
        [this](const QString& text) { told.push_back(text); }, kShortDeadline);
    voice->OnFinished([this] { ++finished; });
    return voice;
  }

  std::shared_ptr<Hang> hang = std::make_shared<Hang>();
  std::vector<QString> told;
  int finished = 0;
};

TEST_F(VoiceThreadTest, AHungEngineSilencesTheVoiceOnceUntilItAnswersAgain) {
  std::unique_ptr<VoiceThread> voice = Voice();
  voice->Say("Computer plays 7 of spades on the right pile");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !told.empty(); }));
  EXPECT_TRUE(hang->inside);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_TRUE(told[0].startsWith("The speech engine does not answer")) << told[0].toStdString();
  EXPECT_FALSE(voice->Answering());
  // The text it hangs on counts as ended, and so does each text meanwhile,
  // which the engine is never given.
  EXPECT_EQ(finished, 1);
  voice->Say("Spit in 3");
  voice->Say("Spit in 2");
  ASSERT_TRUE(QTest::qWaitFor([&] { return finished == 3; }));
  EXPECT_EQ(hang->said, 1);
  EXPECT_EQ(told.size(), 1u);

  hang->Release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return voice->Answering(); }));
  voice->Say("Spit in 1");
  ASSERT_TRUE(QTest::qWaitFor([&] { return hang->said == 2; }));
  EXPECT_EQ(told.size(), 1u);
}

TEST_F(VoiceThreadTest, AnEngineThatCannotOpenIsToldOnceAndGivenNothing) {
  std::unique_ptr<VoiceThread> voice = Voice("No voice is installed");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !told.empty(); }));
  EXPECT_EQ(told, std::vector<QString>{"No voice is installed"});
  voice->Say("Spit in 3");
  ASSERT_TRUE(QTest::qWaitFor([&] { return finished == 1; }));
  EXPECT_EQ(hang->said, 0);
  EXPECT_EQ(told.size(), 1u);
}

// The game spoken through a server that hangs at the first text: the
// computer still plays, while the server is still hanging.
class HungSpeechTable : public NarratedTable {
 protected:
  ~HungSpeechTable() override { hang->Release(); }

  std::shared_ptr<Hang> hang = std::make_shared<Hang>();
};

TEST_F(HungSpeechTable, TheGamePlaysOn) {
  game().settings.ComputerSpeed = 980;
  session.SetComputerInterval();
  narration.SetSpeaker(std::make_unique<Speaker>(std::make_unique<VoiceThread>(
      [hang = hang] { return std::make_unique<HungEngine>(hang, QString()); },
      [](const QString&) {})));
  // The computer's 2 stays, so that the round goes on after its play.
  Running({{3, {Card(4)}}, {13, {Card(7, kSpades)}}, {15, {Card(2)}}, {22, {Card(8)}}});
  Move(0, RowPile(0, 0, 1));
  ASSERT_TRUE(QTest::qWaitFor([&] { return hang->inside.load(); }));

  bool hangingWhenPlayed = false;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    hangingWhenPlayed = hang->inside;
    return game().PileCount(kPlayPile1) == 2;
  }));
  EXPECT_TRUE(hangingWhenPlayed);
  // The player's own keys still move his cursor.
  Move(0, kPlayPile1);
  EXPECT_EQ(game().CursorPile[0], kPlayPile1);
}

}  // namespace
}  // namespace tavik::testing
