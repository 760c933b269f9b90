// The link's watch on a clock of the test's own: a keep-alive after a second
// of nothing sent, silence after four seconds of nothing heard.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "net/link_delay.h"
#include "net/link_watch.h"

namespace tavik::net::testing {
namespace {

using std::chrono::milliseconds;

enum class Event { Nothing, Sent, Heard };

struct Step {
  int at;  // ms since the watch began
  Event event;
  bool keepAliveDue;  // afterwards
  bool silent;
};

// clang-format off
const std::vector<Step> kSteps = {
    {0,    Event::Nothing, false, false},
    {999,  Event::Nothing, false, false},
    {1000, Event::Nothing, true,  false},  // a second of nothing sent
    {1000, Event::Sent,    false, false},  // the keep-alive went
    {1700, Event::Sent,    false, false},  // a move goes: the next keep-alive waits for it
    {2699, Event::Nothing, false, false},
    {2700, Event::Nothing, true,  false},
    {3999, Event::Nothing, true,  false},
    {4000, Event::Nothing, true,  true},   // four seconds of nothing heard
    {4100, Event::Heard,   true,  false},  // heard again
    {8099, Event::Nothing, true,  false},
    {8100, Event::Nothing, true,  true},
};
// clang-format on

TEST(LinkWatchTest, KeepAlivesAndSilenceFollowTheClock) {
  const LinkWatch::Clock::time_point start{};
  LinkWatch watch(start);
  for (const Step& step : kSteps) {
    SCOPED_TRACE(step.at);
    const auto now = start + milliseconds(step.at);
    if (step.event == Event::Sent) watch.Sent(now);
    if (step.event == Event::Heard) watch.Heard(now);
    EXPECT_EQ(watch.KeepAliveDue(now), step.keepAliveDue);
    EXPECT_EQ(watch.Silent(now), step.silent);
  }
  EXPECT_EQ(watch.SilentFor(start + milliseconds(9100)), milliseconds(5000));
}

// Round trips one after another, and the one-way delay after each: half the
// median of the last eight, so a retransmitted ping does not swing it.
TEST(LinkDelayTest, OneWayIsHalfTheMedianOfTheLastRoundTrips) {
  struct Step {
    int roundTrip;
    int oneWay;
  };
  constexpr Step kSteps[] = {
      {80, 40},   {100, 45}, {90, 45},                        // the median of 80, 90, 100 is 90
      {1400, 47},                                             // one slow answer
      {85, 45},   {95, 46},  {90, 45},  {80, 45}, {300, 46},  // the first of the eight drops out
      {300, 46},  {300, 98}, {300, 98},  // the link got slower: the delay follows
      {300, 150}, {-5, 150},             // a clock step back counts as zero
  };
  LinkDelay delay;
  EXPECT_EQ(delay.OneWay(), milliseconds(0)) << "before any round trip";
  for (const Step& step : kSteps) {
    SCOPED_TRACE(step.roundTrip);
    delay.RoundTrip(milliseconds(step.roundTrip));
    EXPECT_EQ(delay.OneWay(), milliseconds(step.oneWay));
  }
}

}  // namespace
}  // namespace tavik::net::testing
