// Speak the Game with a recording voice: what is said, in which order, and
// when a newer text cuts an older one off; the game spoken as it is played,
// with no screen reader.
#include <gtest/gtest.h>

#include <QApplication>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "telling/speaker.h"
#include "tests/support/card_codes.h"
#include "tests/telling/narrated_table.h"

namespace tavik::testing {
namespace {

constexpr int kSpades = 3;

// Writes down every text it is given; a test says when it is done.
class RecordingVoice final : public SpeechVoice {
 public:
  explicit RecordingVoice(std::vector<std::string>& said) : said_(said) {}
  void Say(const std::string& text) override { said_.push_back(text); }
  void Done() { Finished(); }

 private:
  std::vector<std::string>& said_;
};

class SpeakerTest : public ::testing::Test {
 protected:
  SpeakerTest() {
    auto voice = std::make_unique<RecordingVoice>(said);
    voice_ = voice.get();
    speaker = std::make_unique<Speaker>(std::move(voice));
  }

  std::vector<std::string> said;
  std::unique_ptr<Speaker> speaker;
  RecordingVoice* voice_ = nullptr;
};

// A step: a text to say, or (text nullptr) the voice finishing the one it says.
struct Step {
  const char* text;
  Importance importance = Importance::Move;
};

struct SpeechCase {
  const char* name;
  std::vector<Step> steps;
  std::vector<std::string> said;     // what the voice was given, in order
  std::vector<std::string> waiting;  // still waiting at the end
};

void PrintTo(const SpeechCase& c, std::ostream* os) { *os << c.name; }

constexpr Step kDone{nullptr};

const SpeechCase kSpeechCases[] = {
    {"OneAfterTheOther",
     {{"Computer plays", Importance::Move}, {"Computer asks", Importance::Move}, kDone},
     {"Computer plays", "Computer asks"},
     {}},
    {"MoreImportantCutsIn",
     {{"Computer plays", Importance::Move}, {"Spit in 3", Importance::Spit}},
     {"Computer plays", "Spit in 3"},
     {}},
    {"LessImportantWaits",
     {{"Computer wins round 2", Importance::Round}, {"Your row 1", Importance::Pile}},
     {"Computer wins round 2"},
     {"Your row 1"}},
    {"NewerPileCutsAnOlderPile",
     {{"Your row 1", Importance::Pile}, {"Your row 2", Importance::Pile}},
     {"Your row 1", "Your row 2"},
     {}},
    {"OnlyTheLatestPileWaits",
     {{"Spit in 3", Importance::Spit},
      {"Your row 1", Importance::Pile},
      {"Your row 2", Importance::Pile},
      kDone},
     {"Spit in 3", "Your row 2"},
     {}},
    {"ACutDropsOlderWaitingNews",
     {{"Spit in 3", Importance::Spit},
      {"Computer asks", Importance::Move},
      {"Your row 1", Importance::Pile},
      {"You win the game", Importance::GameEnd},
      kDone},
     {"Spit in 3", "You win the game"},
     {}},
    {"AskedForByKeyCutsEverything",
     {{"You win the game", Importance::GameEnd}, {"Round 3. You: 4 cards", Importance::Asked}},
     {"You win the game", "Round 3. You: 4 cards"},
     {}},
};

class SpeechOrderTest : public SpeakerTest, public ::testing::WithParamInterface<SpeechCase> {};

TEST_P(SpeechOrderTest, SaysEachTextOnceInItsTurn) {
  for (const Step& step : GetParam().steps) {
    if (step.text == nullptr)
      voice_->Done();
    else
      speaker->Say({step.text, step.importance});
  }
  EXPECT_EQ(said, GetParam().said);
  std::vector<std::string> waiting;
  for (const Announcement& a : speaker->Waiting()) waiting.push_back(a.text);
  EXPECT_EQ(waiting, GetParam().waiting);
}

INSTANTIATE_TEST_SUITE_P(Speech, SpeechOrderTest, ::testing::ValuesIn(kSpeechCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The game spoken as it is played, with no screen reader running.
class SpokenTableTest : public NarratedTable {
 protected:
  SpokenTableTest() {
    auto voice = std::make_unique<RecordingVoice>(said);
    voice_ = voice.get();
    narration.SetSpeaker(std::make_unique<Speaker>(std::move(voice)));
  }

  std::vector<std::string> said;
  RecordingVoice* voice_ = nullptr;
};

TEST_F(SpokenTableTest, SaysThePileUnderTheCursorAndWhatHappensAwayFromIt) {
  Running({{3, {Card(4)}}, {13, {Card(7, kSpades)}}, {15, {Card(2)}}, {22, {Card(8)}}});
  QApplication::processEvents();
  said.clear();

  // The cursor moves: each pile it reaches is said, the newer cutting in.
  Move(0, RowPile(0, 0, 1));
  Move(0, kPlayPile1);
  EXPECT_EQ(said, (std::vector<std::string>{"Your row 1: 4 of clubs",
                                            "Right play pile: 8 of clubs, 1 card"}));

  // The computer plays on that pile: the play cuts in, the pile's new words wait.
  session.Act({1, ActionKind::SelectRow, 0});
  session.Act({1, ActionKind::PlayOnPile, 0});
  QApplication::processEvents();
  ASSERT_EQ(said.size(), 3u);
  EXPECT_EQ(said[2], "Computer plays 7 of spades on the right pile");
  voice_->Done();
  ASSERT_EQ(said.size(), 4u);
  EXPECT_EQ(said[3], "Right play pile: 7 of spades, 2 cards");
  EXPECT_EQ(narration.LastAnnouncement(), "Computer plays 7 of spades on the right pile");
}

TEST_F(SpokenTableTest, TheKeysAreSpokenAtOnce) {
  Running({{3, {Card(4)}}, {22, {Card(8)}}});
  QApplication::processEvents();
  said.clear();
  narration.SayCardsLeft();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0], "Round 2. You: 1 card in the rows, 50 in the draw pile; Computer: 0 cards "
                     "in the rows, 0 in the draw pile.");
}

TEST_F(SpokenTableTest, SilentOnceSpeechIsOff) {
  narration.SetSpeaker(nullptr);
  game().StartNewGame();
  Move(0, RowPile(0, 0, 1));
  EXPECT_TRUE(said.empty());
}

}  // namespace
}  // namespace tavik::testing
