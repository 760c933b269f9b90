#include "session/game_session.h"

#include <algorithm>

#include "session/game_screen.h"
#include "session/session_window.h"

namespace tavik {
namespace {

constexpr std::chrono::milliseconds kAnimateInterval{200};
constexpr std::chrono::milliseconds kSpitInterval{1000};
constexpr std::chrono::milliseconds kSlowestComputer{10000};
constexpr std::chrono::milliseconds kComputerStepPerSpeed{10};

}  // namespace

GameSession::GameSession(const Settings& settings, RandomSource& random)
    : game_(*this, random), computer_(game_, *this) {
  game_.settings = settings;
  QTimer& animate = TimerOf(GameTimer::Animate);
  QTimer& spit = TimerOf(GameTimer::Spit);
  QTimer& computer = TimerOf(GameTimer::Computer);
  animate.setInterval(kAnimateInterval);
  spit.setInterval(kSpitInterval);
  SetComputerInterval();
  QObject::connect(&animate, &QTimer::timeout, &animate, [this] {
    for (GameScreen* screen : screens_) screen->AnimateTick();
  });
  QObject::connect(&spit, &QTimer::timeout, &spit, [this] { game_.SpitTimerTick(); });
  QObject::connect(&computer, &QTimer::timeout, &computer, [this] { computer_.OnTimerTick(); });
}

GameSession::~GameSession() = default;

void GameSession::AddScreen(GameScreen& screen) { screens_.push_back(&screen); }

void GameSession::RemoveScreen(GameScreen& screen) { std::erase(screens_, &screen); }

void GameSession::Act(const PlayerAction& action) {
  if (sink_ != nullptr) {
    sink_->Act(action);
  } else {
    game_.Act(action);
  }
}

// Speed 0 thinks for ten seconds, speed 999 for a hundredth of one.
void GameSession::SetComputerInterval() {
  TimerOf(GameTimer::Computer)
      .setInterval(kSlowestComputer - kComputerStepPerSpeed * game_.settings.ComputerSpeed);
}

void GameSession::StopTimers() {
  for (QTimer& timer : timers_) timer.stop();
}

QTimer& GameSession::TimerOf(GameTimer timer) { return timers_.at(static_cast<size_t>(timer)); }

const QTimer& GameSession::TimerOf(GameTimer timer) const {
  return timers_.at(static_cast<size_t>(timer));
}

bool GameSession::IsTimerRunning(GameTimer timer) const { return TimerOf(timer).isActive(); }

std::chrono::milliseconds GameSession::TimerInterval(GameTimer timer) const {
  return TimerOf(timer).intervalAsDuration();
}

template <typename Draw>
void GameSession::Show(Draw draw) {
  for (GameScreen* screen : screens_) draw(*screen);
}

void GameSession::ChangeOver() {
  for (GameScreen* screen : screens_) screen->ChangeOver();
  if (window_ != nullptr) window_->ChangeOver();
}

void GameSession::DrawPileCard(int pile, int n) {
  Show([=](GameScreen& screen) { screen.DrawPileCard(pile, n); });
}

void GameSession::EraseTopCard(int pile) {
  Show([=](GameScreen& screen) { screen.EraseTopCard(pile); });
}

void GameSession::ToggleReadyMarker(int pile) {
  Show([=](GameScreen& screen) { screen.ToggleReadyMarker(pile); });
}

void GameSession::DrawSpitDigit() {
  Show([](GameScreen& screen) { screen.DrawSpitDigit(); });
}

void GameSession::DrawPausedPicture() {
  Show([](GameScreen& screen) { screen.DrawPausedPicture(); });
}

void GameSession::RedrawTable() {
  Show([](GameScreen& screen) { screen.RedrawTable(); });
}

void GameSession::SetCustomPointer(bool custom) {
  for (GameScreen* screen : screens_) screen->SetCustomPointer(custom);
}

// Switching on a running timer keeps its rhythm, as the window's timers do.
void GameSession::SetTimerEnabled(GameTimer timer, bool enabled) {
  QTimer& t = TimerOf(timer);
  if (!enabled) {
    t.stop();
  } else if (!t.isActive()) {
    t.start();
  }
}

void GameSession::SetGameMenuItemsEnabled(bool enabled) {
  if (window_ != nullptr) window_->SetGameMenuItemsEnabled(enabled);
}

void GameSession::SetPauseCaption(bool paused) {
  if (window_ != nullptr) window_->SetPauseCaption(paused);
}

// A message box holds the window until it is answered, in the middle of the
// change that shows it: what the message speaks of is shown first.
MessageAnswer GameSession::ShowMessage(const Message& message) {
  ChangeOver();
  for (GameScreen* screen : screens_) screen->MessageShown(message);
  return window_ != nullptr ? window_->ShowMessage(message) : MessageAnswer::Ok;
}

void GameSession::AddHallOfFameEntry(int speed, int rounds) {
  ChangeOver();
  if (window_ != nullptr) window_->AddHallOfFameEntry(speed, rounds);
}

void GameSession::MoveRefused(const RefusedMove& move) {
  for (GameScreen* screen : screens_) screen->MoveRefused(move);
  if (window_ != nullptr) window_->MoveRefused(move);
}

}  // namespace tavik
