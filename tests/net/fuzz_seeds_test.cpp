// The fuzz target's seeds in fuzz/corpus/protocol are frames, and one
// announcement datagram, as the program writes them today. After a change of the wire form, run
// this program with TAVIK_WRITE_REFERENCES=1: it writes them anew instead of comparing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "net/protocol.h"
#include "tests/net/sample_states.h"

namespace tavik::net::testing {
namespace {

struct Seed {
  const char* file;
  std::vector<uint8_t> bytes;
};

std::vector<uint8_t> Frames(const std::vector<NetMessage>& messages) {
  std::vector<uint8_t> frames;
  for (const NetMessage& message : messages) {
    const std::vector<uint8_t> frame = EncodeFrame(message);
    frames.insert(frames.end(), frame.begin(), frame.end());
  }
  return frames;
}

std::vector<Seed> Seeds() {
  Share share;
  share.fill(0x5A);
  const Hello hello{"1.0.0", 3, share, false};
  const Welcome welcome{"1.0.0", 1, 1, "Bo"};
  const Message winner{"Player 1 (Bottom) is the winner after 2 rounds!", "Congratulations",
                       MessageIcon::Exclamation, MessageButtons::Ok};
  return {
      {"hello.frame", Frames({hello})},
      {"key_share.frame", Frames({KeyShare{share}})},
      {"join.frame", Frames({net::Join{"Ann", PlayerControl::Keys}})},
      {"welcome.frame", Frames({welcome})},
      {"join_refused.frame", Frames({JoinRefused{JoinRefusal::OtherVersion, "1.1.0", 2}})},
      {"action.frame", Frames({ActionMessage{{1, ActionKind::SelectRow, 3}}})},
      {"state.frame", Frames({StateMessage{TypicalState()}})},
      {"refusal.frame", Frames({RefusalMessage{{1, Refusal::NotNeighbours, 22, 17, 40}}})},
      {"notice.frame", Frames({NoticeMessage{winner}})},
      {"pause.frame", Frames({PauseMessage{}})},
      {"bye.frame", Frames({Bye{ByeReason::Left}})},
      {"keep_alive.frame", Frames({KeepAlive{}})},
      {"game.frames",
       Frames({hello, KeyShare{share}, net::Join{"Ann", PlayerControl::Mouse}, welcome,
               StateMessage{FreshState()}, ActionMessage{{1, ActionKind::DrawOrSpit, 0}},
               StateMessage{TypicalState()}, KeepAlive{}, PauseMessage{}, NoticeMessage{winner},
               Bye{ByeReason::Left}})},
      {"announcement.datagram", EncodeAnnouncement({"1.0.0", 1, "Ann", 47474})},
  };
}

TEST(FuzzSeedsTest, SeedsAreFramesOfToday) {
  const bool writing = std::getenv("TAVIK_WRITE_REFERENCES") != nullptr;
  for (const Seed& seed : Seeds()) {
    SCOPED_TRACE(seed.file);
    const std::vector<uint8_t>& frames = seed.bytes;
    const std::filesystem::path path = std::filesystem::path(TAVIK_PROTOCOL_SEEDS) / seed.file;
    if (writing) {
      std::ofstream out(path, std::ios::binary);
      out.write(reinterpret_cast<const char*>(frames.data()),
                static_cast<std::streamsize>(frames.size()));
      ASSERT_TRUE(out.good()) << path;
      continue;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in.good()) << path << " is missing: run with TAVIK_WRITE_REFERENCES=1";
    const std::vector<uint8_t> stored{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(stored, frames) << path << " is out of date: run with TAVIK_WRITE_REFERENCES=1";
  }
}

}  // namespace
}  // namespace tavik::net::testing
