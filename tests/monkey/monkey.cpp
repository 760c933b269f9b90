// The monkey: the real program in a private X server under random input from
// a seed, for a given time. The seed also chooses who plays (two people at
// the keyboard or the mouse, or one against the computer) and the computer's
// speed, written into a new settings file. Both players' keys and any other
// key, clicks, double clicks and drags on the table, every menu command,
// random clicks and keys in every dialog that opens, window resizes, saves
// and loads into random slots. The program is restarted when it closes the
// ordinary way.
//
//   tavik-monkey PROGRAM SETTINGS_CHECK SETTINGS_FILE LOG_DIR SEED SECONDS
//
// Exit 0 when nothing went wrong; 1 on the first fault: the program crashed or
// ended with an error, a sanitizer or a check of the game reported, the
// window did not answer a ping within two seconds, or the settings file no
// longer reads back whole. The fault is printed with the seed and the last
// events sent, and the same seed sends the same input again.
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "program_run.h"
#include "x_display.h"

namespace monkey {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr const char* kMainTitle = "Tavik Spit";
constexpr milliseconds kAnswerLimit{2000};
constexpr std::chrono::seconds kStartLimit{120};
constexpr std::chrono::seconds kProgressEvery{60};
// More runnable work than two per processor: other programs keep this one
// from running in time.
constexpr double kOverloaded = 2.0;

// splitmix64: the same numbers from the same seed on every machine.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int Under(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
  int Between(int low, int high) { return low + Under(high - low + 1); }
  bool Chance(int percent) { return Under(100) < percent; }
  template <typename T, size_t N>
  const T& Pick(const T (&items)[N]) {
    return items[Under(static_cast<int>(N))];
  }

 private:
  uint64_t state_;
};

// The X key of each key a player can bind, by the Windows virtual-key code
// the settings store.
// clang-format off
const std::map<int, KeySym> kKeyOfCode = {
    {37, XK_Left}, {39, XK_Right}, {38, XK_Up}, {40, XK_Down}, {32, XK_space},
    {13, XK_Return}, {16, XK_Shift_L}, {17, XK_Control_L}, {18, XK_Alt_L}, {9, XK_Tab},
    {20, XK_Caps_Lock}, {144, XK_Num_Lock}, {145, XK_Scroll_Lock}, {19, XK_Pause},
    {8, XK_BackSpace}, {27, XK_Escape}, {45, XK_Insert}, {46, XK_Delete}, {36, XK_Home},
    {35, XK_End}, {33, XK_Prior}, {34, XK_Next},
    {112, XK_F1}, {113, XK_F2}, {114, XK_F3}, {115, XK_F4}, {116, XK_F5}, {117, XK_F6},
    {118, XK_F7}, {119, XK_F8}, {120, XK_F9}, {121, XK_F10}, {122, XK_F11}, {123, XK_F12},
    {192, XK_grave}, {189, XK_minus}, {187, XK_equal}, {220, XK_backslash},
    {219, XK_bracketleft}, {221, XK_bracketright}, {186, XK_semicolon}, {222, XK_apostrophe},
    {188, XK_comma}, {190, XK_period}, {191, XK_slash},
    {111, XK_KP_Divide}, {106, XK_KP_Multiply}, {109, XK_KP_Subtract}, {107, XK_KP_Add},
    {110, XK_KP_Decimal},
    {96, XK_KP_0}, {97, XK_KP_1}, {98, XK_KP_2}, {99, XK_KP_3}, {100, XK_KP_4},
    {101, XK_KP_5}, {102, XK_KP_6}, {103, XK_KP_7}, {104, XK_KP_8}, {105, XK_KP_9},
    {48, XK_0}, {49, XK_1}, {50, XK_2}, {51, XK_3}, {52, XK_4}, {53, XK_5}, {54, XK_6},
    {55, XK_7}, {56, XK_8}, {57, XK_9},
    {65, XK_a}, {66, XK_b}, {67, XK_c}, {68, XK_d}, {69, XK_e}, {70, XK_f}, {71, XK_g},
    {72, XK_h}, {73, XK_i}, {74, XK_j}, {75, XK_k}, {76, XK_l}, {77, XK_m}, {78, XK_n},
    {79, XK_o}, {80, XK_p}, {81, XK_q}, {82, XK_r}, {83, XK_s}, {84, XK_t}, {85, XK_u},
    {86, XK_v}, {87, XK_w}, {88, XK_x}, {89, XK_y}, {90, XK_z},
};
// clang-format on

// Both players' default keys (persist/key_tables.cpp), as X keys.
const KeySym kPlayerKeys[2][13] = {
    {XK_KP_4, XK_KP_6, XK_KP_8, XK_KP_2, XK_KP_5, XK_Tab, XK_1, XK_2, XK_3, XK_4, XK_5, XK_q, XK_e},
    {XK_Left, XK_Right, XK_Up, XK_Down, XK_space, XK_n, XK_j, XK_k, XK_l, XK_semicolon,
     XK_apostrophe, XK_slash, XK_comma},
};

struct Shortcut {
  KeySym modifier;  // NoSymbol: none
  KeySym key;
  const char* name;
};

// Every command the menus offer a key for, and the menus themselves.
const Shortcut kMenuShortcuts[] = {
    {NoSymbol, XK_F1, "F1"},        {NoSymbol, XK_F2, "F2"},        {NoSymbol, XK_F3, "F3"},
    {XK_Control_L, XK_s, "Ctrl+S"}, {XK_Control_L, XK_l, "Ctrl+L"}, {XK_Control_L, XK_h, "Ctrl+H"},
    {XK_Control_L, XK_d, "Ctrl+D"}, {XK_Control_L, XK_o, "Ctrl+O"}, {XK_Control_L, XK_k, "Ctrl+K"},
    {XK_Alt_L, XK_g, "Alt+G"},      {XK_Alt_L, XK_v, "Alt+V"},      {XK_Alt_L, XK_h, "Alt+H"},
};
const Shortcut kQuit = {XK_Control_L, XK_q, "Ctrl+Q"};

// What a person presses in a dialog: moving between controls, pressing
// buttons, typing names, answering message boxes.
const KeySym kDialogKeys[] = {
    XK_Tab,  XK_Tab, XK_Tab,   XK_space, XK_Return,    XK_Left,   XK_Right, XK_Up, XK_Down,
    XK_Home, XK_End, XK_Prior, XK_Next,  XK_BackSpace, XK_Delete, XK_y,     XK_n,  XK_c,
    XK_a,    XK_z,   XK_1,     XK_9,     XK_minus,     XK_period, XK_F4,    XK_o,  XK_s,
};
const KeySym kMenuKeys[] = {XK_Up, XK_Down, XK_Down, XK_Left, XK_Right, XK_Return, XK_Escape};

struct Tally {
  long events = 0;
  long actions = 0;
  long dealt = 0;
  long saves = 0;
  long loads = 0;
  long restarts = 0;
  long resizes = 0;
  long lateAnswers = 0;
  long latestAnswer = 0;
  std::map<std::string, long> dialogs;
};

class Monkey {
 public:
  Monkey(XDisplay& x, uint64_t seed, std::string program, std::string check, std::string settings,
         std::string logDir)
      : x_(x),
        random_(seed),
        seed_(seed),
        program_(std::move(program)),
        check_(std::move(check)),
        settings_(std::move(settings)),
        logDir_(std::move(logDir)) {}

  int Run(std::chrono::seconds length) {
    const auto end = Clock::now() + length;
    if (!WriteFirstSettings()) return Fail("cannot write the settings file " + settings_);
    if (!Start()) return Fail(fault_.empty() ? "the program's window did not appear" : fault_);
    savedSlots_ = SavedSlots();
    auto progress = Clock::now() + kProgressEvery;
    while (Clock::now() < end) {
      if (Clock::now() >= progress) {
        PrintTally(false);
        progress += kProgressEvery;
      }
      Act();
      if (!fault_.empty()) return Fail(fault_);
      if (!Answered()) return Fail(fault_);
    }
    if (!Close()) return Fail(fault_);
    if (!SettingsReadBack()) return Fail(fault_);
    PrintTally();
    std::printf("monkey: seed %llu: no fault\n", static_cast<unsigned long long>(seed_));
    return 0;
  }

 private:
  // ---- the program ---------------------------------------------------------
  // Who plays and how fast the computer answers come from the seed: with a
  // computer at the table a round can end in the middle of a game operation
  // and ask a player's name for the hall of fame. Save prompts on and
  // shuffled deals: every kind of input counts.
  bool WriteFirstSettings() {
    const int controls = random_.Under(7);
    const int speed = random_.Between(0, 999);
    std::printf("monkey: Controls=%d (a computer plays in 3 to 6), computer Speed=%d\n", controls,
                speed);
    std::ofstream file(settings_);
    file << "[Settings]\nControls=" << controls << "\nSpeed=" << speed
         << "\nSavePrompts=Yes\nShuffleTimes=7\n";
    file.close();
    return !file.fail();
  }

  bool Start() {
    const std::string log = logDir_ + "/app-" + std::to_string(tally_.restarts) + ".log";
    run_ = std::make_unique<ProgramRun>(program_, log);
    const auto limit = Clock::now() + kStartLimit;
    while (Clock::now() < limit) {
      if (!run_->Running()) return Ended();
      for (const TopWindow& w : x_.Windows())
        if (!w.popup && w.title == kMainTitle) {
          main_ = w.id;
          x_.Focus(main_);
          // The first paint of a sanitizer build may take its time.
          return x_.Ping(main_, milliseconds(20000), [this] { return run_->Running(); });
        }
      std::this_thread::sleep_for(milliseconds(100));
    }
    return false;
  }

  // The program ended: fine when it closed the ordinary way (Exit, Ctrl+Q) and
  // left a settings file that reads back; then it is started again.
  bool Ended() {
    if (const auto report = run_->Report()) return Fault("sanitizer or check report: " + *report);
    if (!run_->Ending().empty()) return Fault("the program ended: " + run_->Ending());
    if (!SettingsReadBack()) return false;
    ++tally_.restarts;
    Note("-- the program closed; started again");
    known_.clear();
    return Start() || Fault("the program's window did not appear after a restart");
  }

  // After every action: the program still runs (or closed the ordinary way
  // and came back), reported nothing, and its main thread answers.
  bool Answered() {
    if (!run_->Running()) return Ended();
    if (const auto report = run_->Report()) return Fault("sanitizer or check report: " + *report);
    if (x_.Ping(main_, kAnswerLimit, [this] { return run_->Running(); })) {
      if (!run_->Running()) return Ended();
      return true;
    }
    return LateAnswer();
  }

  // Tells a slow answer from none: waits up to 20 s more. A late answer on a
  // machine whose processors are overloaded by other work is counted and
  // shown, not taken for the program's fault; any other is a fault, and one
  // that never comes shows where the program's threads are.
  bool LateAnswer() {
    const auto asked = Clock::now() - kAnswerLimit;
    const double load = LoadPerProcessor();
    if (x_.Ping(main_, milliseconds(20000), [this] { return run_->Running(); })) {
      const long late = std::chrono::duration_cast<milliseconds>(Clock::now() - asked).count();
      const std::string text = "the window answered a ping only after " + std::to_string(late) +
                               " ms (load " + std::to_string(load) + " per processor)";
      if (load < kOverloaded) return Fault(text);
      ++tally_.lateAnswers;
      tally_.latestAnswer = std::max(tally_.latestAnswer, late);
      std::printf("monkey: %s: not counted as a fault\n", text.c_str());
      return true;
    }
    return Fault("the window did not answer a ping within 22 s; its windows:\n" + WindowList() +
                 "its threads:\n" + run_->Stacks());
  }

  std::string WindowList() {
    std::string text;
    bool mainShown = false;
    for (const TopWindow& w : x_.Windows()) {
      mainShown = mainShown || w.id == main_;
      text += "  " + std::to_string(w.id) + (w.popup ? " popup" : "") + " \"" + w.title + "\" " +
              std::to_string(w.width) + "x" + std::to_string(w.height) + "\n";
    }
    if (!mainShown) text += "  (the main window " + std::to_string(main_) + " is not shown)\n";
    return text;
  }

  static double LoadPerProcessor() {
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    const unsigned processors = std::thread::hardware_concurrency();
    return processors == 0 ? load : load / processors;
  }

  bool SettingsReadBack() {
    const std::string out = logDir_ + "/settings-check.txt";
    const std::string command = "'" + check_ + "' '" + settings_ + "' >'" + out + "' 2>&1";
    if (std::system(command.c_str()) == 0) return true;
    std::ifstream text(out);
    std::stringstream all;
    all << text.rdbuf();
    return Fault("the settings file does not read back:\n" + all.str());
  }

  // At the end: every dialog answered "No" or left, then Exit.
  bool Close() {
    const auto limit = Clock::now() + std::chrono::seconds(30);
    while (Clock::now() < limit) {
      if (!run_->Running()) {
        if (const auto report = run_->Report())
          return Fault("sanitizer or check report: " + *report);
        return run_->Ending().empty() || Fault("the program ended: " + run_->Ending());
      }
      const std::vector<TopWindow> windows = x_.Windows();
      const TopWindow* top = Topmost(windows);
      if (top != nullptr && top->popup) {
        Press(XK_Escape);
      } else if (top != nullptr && top->id != main_) {
        // A message box's No, a dialog's Cancel, the help window's close button.
        FocusOn(top->id);
        const int way = random_.Under(3);
        if (way == 0) Press(XK_n);
        if (way == 1) Press(XK_Escape);
        if (way == 2) x_.AskToClose(top->id);
      } else {
        FocusOn(main_);
        Press(kQuit);
      }
      std::this_thread::sleep_for(milliseconds(300));
    }
    return Fault("the program did not close within 30 s of Exit");
  }

  // ---- looking at the screen ----------------------------------------------
  // The window input goes to: a popup first, then the newest dialog.
  static const TopWindow* Topmost(const std::vector<TopWindow>& windows) {
    const TopWindow* top = nullptr;
    for (const TopWindow& w : windows)
      if (w.popup && w.width > 1) top = &w;
    if (top != nullptr) return top;
    for (const TopWindow& w : windows) top = &w;
    return top;
  }

  // Counts each dialog when it first shows.
  void CountDialogs(const std::vector<TopWindow>& windows) {
    std::set<Window> now;
    for (const TopWindow& w : windows) {
      if (w.popup || w.id == main_) continue;
      now.insert(w.id);
      if (!known_.count(w.id)) {
        ++tally_.dialogs[w.title.empty() ? "(untitled)" : w.title];
        Note("-- dialog \"" + w.title + "\" opened");
      }
    }
    known_ = now;
  }

  // The saved-game sections of the settings file, to see which a save changed.
  std::map<std::string, std::string> SavedSlots() const {
    std::ifstream file(settings_);
    std::map<std::string, std::string> slots;
    std::string line, section;
    while (std::getline(file, line)) {
      if (!line.empty() && line.front() == '[')
        section = line;
      else if (section.rfind("[SaveGame", 0) == 0)
        slots[section] += line + '\n';
    }
    return slots;
  }

  // ---- input ---------------------------------------------------------------
  void Note(const std::string& text) {
    recent_.push_back(std::to_string(tally_.actions) + ": " + text);
    if (recent_.size() > 40) recent_.pop_front();
  }

  void FocusOn(Window window) {
    if (x_.FocusedWindow() != window) x_.Focus(window);
  }

  void KeyEvent(KeySym key, bool down) {
    x_.Key(key, down);
    ++tally_.events;
  }

  void Press(KeySym key) {
    KeyEvent(key, true);
    if (random_.Chance(20)) Pause(random_.Between(5, 120));
    KeyEvent(key, false);
  }

  void Press(const Shortcut& s) {
    if (s.modifier != NoSymbol) KeyEvent(s.modifier, true);
    Press(s.key);
    if (s.modifier != NoSymbol) KeyEvent(s.modifier, false);
  }

  void Pause(int ms) { std::this_thread::sleep_for(milliseconds(ms)); }

  void Click(const TopWindow& w, int button, int clicks) {
    const int px = w.x + random_.Under(w.width);
    const int py = w.y + random_.Under(w.height);
    x_.MoveTo(px, py);
    ++tally_.events;
    for (int i = 0; i < clicks; ++i) {
      x_.Button(button, true);
      x_.Button(button, false);
      tally_.events += 2;
      if (i + 1 < clicks) Pause(random_.Between(20, 120));
    }
    Note("click " + std::to_string(button) + " x" + std::to_string(clicks) + " at " +
         std::to_string(px - w.x) + "," + std::to_string(py - w.y) + " in \"" + w.title + "\"");
  }

  void Drag(const TopWindow& w) {
    int px = w.x + random_.Under(w.width);
    int py = w.y + random_.Under(w.height);
    const int tx = w.x + random_.Under(w.width);
    const int ty = w.y + random_.Under(w.height);
    Note("drag from " + std::to_string(px - w.x) + "," + std::to_string(py - w.y) + " to " +
         std::to_string(tx - w.x) + "," + std::to_string(ty - w.y) + " in \"" + w.title + "\"");
    x_.MoveTo(px, py);
    x_.Button(1, true);
    tally_.events += 2;
    const int steps = random_.Between(2, 10);
    for (int i = 1; i <= steps; ++i) {
      x_.MoveTo(px + (tx - px) * i / steps, py + (ty - py) * i / steps);
      ++tally_.events;
      Pause(random_.Between(2, 20));
    }
    x_.Button(1, false);
    ++tally_.events;
  }

  // ---- the actions -----------------------------------------------------------
  using Action = void (Monkey::*)(const TopWindow&);
  struct Weighted {
    int weight;
    Action action;
  };

  void Act() {
    ++tally_.actions;
    const std::vector<TopWindow> windows = x_.Windows();
    CountDialogs(windows);
    const TopWindow* top = Topmost(windows);
    if (top == nullptr) return Pause(50);
    if (!top->popup) FocusOn(top->id);
    static const Weighted onTable[] = {
        {80, &Monkey::PlayerKey},  {16, &Monkey::OtherKey},     {12, &Monkey::PlayerChord},
        {16, &Monkey::ClickTable}, {6, &Monkey::DoubleClick},   {8, &Monkey::DragOn},
        {2, &Monkey::RightClick},  {16, &Monkey::MenuShortcut}, {6, &Monkey::NewGame},
        {4, &Monkey::PauseKey},    {5, &Monkey::SaveToSlot},    {5, &Monkey::LoadFromSlot},
        {4, &Monkey::Resize},      {8, &Monkey::Idle},          {1, &Monkey::Quit},
        {1, &Monkey::CloseWindow},
    };
    static const Weighted inDialog[] = {
        {30, &Monkey::ClickAnywhere}, {3, &Monkey::DoubleClick}, {40, &Monkey::DialogKey},
        {10, &Monkey::Escape},        {2, &Monkey::CloseWindow}, {3, &Monkey::DragOn},
        {4, &Monkey::PlayerKey},      {3, &Monkey::Idle},        {6, &Monkey::TableMeanwhile},
    };
    static const Weighted inMenu[] = {
        {50, &Monkey::MenuKey},
        {15, &Monkey::ClickAnywhere},
        {5, &Monkey::ClickOutside},
    };
    if (top->popup) return Choose(inMenu, *top);
    if (top->id == main_) return Choose(onTable, *top);
    Choose(inDialog, *top);
  }

  template <size_t N>
  void Choose(const Weighted (&actions)[N], const TopWindow& w) {
    int total = 0;
    for (const Weighted& a : actions) total += a.weight;
    int pick = random_.Under(total);
    for (const Weighted& a : actions) {
      if (pick < a.weight) return (this->*a.action)(w);
      pick -= a.weight;
    }
  }

  void PlayerKey(const TopWindow&) {
    const int player = random_.Under(2);
    const int action = random_.Under(13);
    Note("player " + std::to_string(player + 1) + " key " + std::to_string(action));
    Press(kPlayerKeys[player][action]);
  }

  void OtherKey(const TopWindow&) {
    auto it = kKeyOfCode.begin();
    std::advance(it, random_.Under(static_cast<int>(kKeyOfCode.size())));
    Note("key code " + std::to_string(it->first));
    Press(it->second);
  }

  // Both players at once: two keys down together, let go in either order.
  void PlayerChord(const TopWindow&) {
    const KeySym a = kPlayerKeys[0][random_.Under(13)];
    const KeySym b = kPlayerKeys[1][random_.Under(13)];
    const bool aFirst = random_.Chance(50);
    Note("chord of both players' keys");
    KeyEvent(a, true);
    KeyEvent(b, true);
    Pause(random_.Between(0, 60));
    KeyEvent(aFirst ? a : b, false);
    KeyEvent(aFirst ? b : a, false);
  }

  void ClickTable(const TopWindow& w) { Click(w, 1, 1); }

  // A player goes on at the table while a dialog or the help window is open.
  void TableMeanwhile(const TopWindow&) {
    for (const TopWindow& w : x_.Windows()) {
      if (w.id != main_) continue;
      FocusOn(main_);
      if (random_.Chance(50)) return Click(w, 1, 1);
      return PlayerKey(w);
    }
  }
  void ClickAnywhere(const TopWindow& w) { Click(w, 1, 1); }
  void DoubleClick(const TopWindow& w) { Click(w, 1, 2); }
  void RightClick(const TopWindow& w) { Click(w, 3, 1); }
  void DragOn(const TopWindow& w) { Drag(w); }

  void ClickOutside(const TopWindow&) {
    const std::vector<TopWindow> windows = x_.Windows();
    for (const TopWindow& w : windows)
      if (w.id == main_) return Click(w, 1, 1);
  }

  void MenuShortcut(const TopWindow&) {
    const Shortcut& s = random_.Pick(kMenuShortcuts);
    Note(std::string("menu shortcut ") + s.name);
    Press(s);
  }

  void NewGame(const TopWindow&) {
    Note("F2: New Game");
    const int before = DialogsOpen();
    Press(XK_F2);
    // No "Save Game?" in the way: the cards are dealt.
    if (Answered() && DialogsOpen() == before) ++tally_.dealt;
  }

  void PauseKey(const TopWindow&) {
    Note("F3: Pause");
    Press(XK_F3);
  }

  // Save Game, a slot picked with the keys, then the names as offered or typed.
  void SaveToSlot(const TopWindow&) {
    Note("Ctrl+S into a random slot");
    Press({XK_Control_L, XK_s, ""});
    if (!Answered() || DialogShows({"Save Game"}).empty()) return;
    for (int i = random_.Under(10); i > 0; --i) Press(XK_Down);
    Press(XK_Return);
    if (random_.Chance(30)) Press(XK_x);
    Press(XK_Return);
    if (!Answered()) return;
    const auto slots = SavedSlots();
    for (const auto& [section, text] : slots)
      if (savedSlots_[section] != text) ++tally_.saves;
    savedSlots_ = slots;
  }

  void LoadFromSlot(const TopWindow&) {
    Note("Ctrl+L from a random slot");
    Press({XK_Control_L, XK_l, ""});
    if (!Answered()) return;
    // "Save Game?" first when a game is on: answered No, or at random.
    if (DialogShows({"Save Game?", "Load Game"}) == "Save Game?") {
      Press(random_.Chance(80) ? XK_n : XK_y);
      if (!Answered()) return;
    }
    if (DialogShows({"Load Game"}).empty()) return;
    for (int i = random_.Under(10); i > 0; --i) Press(XK_Down);
    const int before = DialogsOpen();
    Press(XK_Return);
    // The dialog closed and no message took its place: the game was loaded.
    if (!Answered()) return;
    for (int wait = 0; wait < 50 && DialogsOpen() != before - 1; ++wait) Pause(20);
    if (DialogsOpen() == before - 1) ++tally_.loads;
  }

  void Resize(const TopWindow& w) {
    const int width = random_.Between(120, x_.ScreenWidth());
    const int height = random_.Between(100, x_.ScreenHeight());
    const int left = random_.Under(x_.ScreenWidth() - width + 1);
    const int top = random_.Under(x_.ScreenHeight() - height + 1);
    Note("resize to " + std::to_string(width) + "x" + std::to_string(height));
    x_.MoveResize(w.id, left, top, width, height);
    ++tally_.events;
    ++tally_.resizes;
  }

  void Idle(const TopWindow&) {
    const int ms = random_.Between(20, 600);
    Note("wait " + std::to_string(ms) + " ms");
    Pause(ms);
  }

  void Quit(const TopWindow&) {
    Note("Ctrl+Q");
    Press(kQuit);
  }

  void DialogKey(const TopWindow& w) {
    const KeySym key = random_.Pick(kDialogKeys);
    Note(std::string("key ") + XKeysymToString(key) + " in \"" + w.title + "\"");
    if (key == XK_Tab && random_.Chance(30)) return Press({XK_Shift_L, XK_Tab, ""});
    Press(key);
  }

  void MenuKey(const TopWindow&) {
    const KeySym key = random_.Pick(kMenuKeys);
    Note(std::string("key ") + XKeysymToString(key) + " in a menu");
    Press(key);
  }

  void Escape(const TopWindow& w) {
    Note("Escape in \"" + w.title + "\"");
    Press(XK_Escape);
  }

  void CloseWindow(const TopWindow& w) {
    Note("close button of \"" + w.title + "\"");
    x_.AskToClose(w.id);
    ++tally_.events;
  }

  int DialogsOpen() {
    int open = 0;
    for (const TopWindow& w : x_.Windows())
      if (w.id != main_) ++open;
    return open;
  }

  // Which of the dialogs comes up on top within a second, if any; it gets the keys.
  std::string DialogShows(std::initializer_list<const char*> titles) {
    for (int wait = 0; wait < 50; ++wait) {
      const std::vector<TopWindow> windows = x_.Windows();
      CountDialogs(windows);
      const TopWindow* top = Topmost(windows);
      for (const char* title : titles) {
        if (top != nullptr && top->title == title) {
          FocusOn(top->id);
          return title;
        }
      }
      Pause(20);
    }
    return {};
  }

  // ---- the outcome ---------------------------------------------------------
  bool Fault(const std::string& text) {
    if (fault_.empty()) fault_ = text;
    return false;
  }

  int Fail(const std::string& text) {
    std::printf("monkey: FAULT with seed %llu after %ld events (%ld actions): %s\n",
                static_cast<unsigned long long>(seed_), tally_.events, tally_.actions,
                text.c_str());
    std::printf("monkey: the last actions:\n");
    for (const std::string& line : recent_) std::printf("  %s\n", line.c_str());
    if (run_) {
      std::printf("monkey: the program's error output (%s):\n%s", run_->LogPath().c_str(),
                  run_->LogTail(60).c_str());
    }
    PrintTally();
    std::fflush(stdout);
    if (run_) run_->Stop();
    return 1;
  }

  void PrintTally(bool withDialogs = true) {
    long dialogs = 0;
    for (const auto& [title, count] : tally_.dialogs) dialogs += count;
    std::printf(
        "monkey: %ld events in %ld actions; %ld dialogs opened; %ld games dealt; %ld saves; "
        "%ld loads; %ld resizes; %ld restarts; %ld late answers on an overloaded machine "
        "(latest %ld ms)\n",
        tally_.events, tally_.actions, dialogs, tally_.dealt, tally_.saves, tally_.loads,
        tally_.resizes, tally_.restarts, tally_.lateAnswers, tally_.latestAnswer);
    if (withDialogs) {
      for (const auto& [title, count] : tally_.dialogs)
        std::printf("monkey:   %6ld x \"%s\"\n", count, title.c_str());
    }
    std::fflush(stdout);
  }

  XDisplay& x_;
  Random random_;
  uint64_t seed_;
  std::string program_, check_, settings_, logDir_;
  std::unique_ptr<ProgramRun> run_;
  Window main_ = 0;
  std::set<Window> known_;
  std::map<std::string, std::string> savedSlots_;
  std::deque<std::string> recent_;
  std::string fault_;
  Tally tally_;
};

}  // namespace
}  // namespace monkey

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr,
                 "usage: tavik-monkey PROGRAM SETTINGS_CHECK SETTINGS_FILE LOG_DIR SEED SECONDS\n");
    return 2;
  }
  const uint64_t seed = std::strtoull(argv[5], nullptr, 10);
  const long seconds = std::strtol(argv[6], nullptr, 10);
  std::printf("monkey: seed %llu, %ld s\n", static_cast<unsigned long long>(seed), seconds);
  std::fflush(stdout);
  monkey::XDisplay x;
  if (const std::string error = monkey::XDisplay::Open(x); !error.empty()) {
    std::printf("monkey: %s: skipped\n", error.c_str());
    return 77;
  }
  monkey::Monkey m(x, seed, argv[1], argv[2], argv[3], argv[4]);
  return m.Run(std::chrono::seconds(seconds));
}
