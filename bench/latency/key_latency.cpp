// Key-to-probe and click-to-probe latency of the running program: a key
// press or a click is sent through the XTest extension and the time until the
// X server reports the first changed pixel of the window (the Damage
// extension) is taken, press after press. Run by bench/latency/run.sh, which
// starts the program in a private X server on a known table.
//   key_latency WINDOW keys GAMES RECTS_FILE    keyboard players (Controls=2)
//   key_latency WINDOW mouse GAMES RECTS_FILE   player 1 with the mouse (Controls=0)
//   key_latency WINDOW cursor PRESSES           player 1's cursor keys on a dealt
//                                               table; in a network game the guest's
// The keys run learns where player 1's piles are from his cursor and writes
// them to RECTS_FILE; the mouse run clicks there.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Rect {
  int x, y, w, h;
  bool operator==(const Rect&) const = default;
  bool operator<(const Rect& o) const {
    return std::tie(x, y, w, h) < std::tie(o.x, o.y, o.w, o.h);
  }
};

class Probe {
 public:
  explicit Probe(Window window) : window_(window) {
    display_ = XOpenDisplay(nullptr);
    if (display_ == nullptr) Fail("no X display");
    int error = 0;
    int major = 0;
    int minor = 0;
    int opcode = 0;
    if (!XTestQueryExtension(display_, &error, &error, &major, &minor)) Fail("no XTest");
    if (!XDamageQueryExtension(display_, &damageEvent_, &error)) Fail("no Damage");
    (void)opcode;
    damage_ = XDamageCreate(display_, window_, XDamageReportRawRectangles);
    XSync(display_, False);
  }
  ~Probe() { XCloseDisplay(display_); }

  [[noreturn]] static void Fail(const char* what) {
    std::fprintf(stderr, "key_latency: %s\n", what);
    std::exit(1);
  }

  // Damage until nothing changes for `quiet`; the rectangles seen.
  std::vector<Rect> Settle(std::chrono::milliseconds quiet) {
    std::vector<Rect> seen;
    for (;;) {
      const std::vector<Rect> more = Wait(quiet);
      if (more.empty()) return seen;
      seen.insert(seen.end(), more.begin(), more.end());
    }
  }

  // Sends one key press; the milliseconds until the first damage, or none
  // within a second. The key is released after, and the probe settles.
  std::optional<double> Key(KeySym sym, std::vector<Rect>* rects = nullptr) {
    const KeyCode code = XKeysymToKeycode(display_, sym);
    return Timed([&](bool down) { XTestFakeKeyEvent(display_, code, down, CurrentTime); }, rects);
  }

  std::optional<double> Click(const Rect& r) {
    XTestFakeMotionEvent(display_, -1, Root(r).first, Root(r).second, CurrentTime);
    Settle(std::chrono::milliseconds(20));
    return Timed([&](bool down) { XTestFakeButtonEvent(display_, 1, down, CurrentTime); }, nullptr);
  }

 private:
  template <typename Send>
  std::optional<double> Timed(Send send, std::vector<Rect>* rects) {
    Settle(std::chrono::milliseconds(15));
    const auto start = Clock::now();
    send(true);
    XFlush(display_);
    std::vector<Rect> first = Wait(std::chrono::milliseconds(1000), /*firstOnly=*/true);
    const auto end = Clock::now();
    send(false);
    XFlush(display_);
    std::vector<Rect> rest = Settle(std::chrono::milliseconds(30));
    if (rects != nullptr) {
      *rects = first;
      rects->insert(rects->end(), rest.begin(), rest.end());
    }
    if (first.empty()) return std::nullopt;
    return std::chrono::duration<double, std::milli>(end - start).count();
  }

  std::pair<int, int> Root(const Rect& r) {
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), r.x + r.w / 2,
                          r.y + r.h / 2, &x, &y, &child);
    return {x, y};
  }

  // The damage rectangles that arrive within `timeout` (all of a burst, or
  // the first event only).
  std::vector<Rect> Wait(std::chrono::milliseconds timeout, bool firstOnly = false) {
    std::vector<Rect> rects;
    const auto until = Clock::now() + timeout;
    for (;;) {
      while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type != damageEvent_ + XDamageNotify) continue;
        const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(event);
        rects.push_back({d.area.x, d.area.y, d.area.width, d.area.height});
        if (firstOnly) return rects;
      }
      if (!rects.empty() && !firstOnly) return rects;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
      if (left.count() <= 0) return rects;
      pollfd fd{ConnectionNumber(display_), POLLIN, 0};
      poll(&fd, 1, static_cast<int>(left.count()));
      if (XEventsQueued(display_, QueuedAfterReading) == 0 && fd.revents == 0) return rects;
    }
  }

  Display* display_;
  Window window_;
  int damageEvent_ = 0;
  Damage damage_;
};

struct Samples {
  std::map<std::string, std::vector<double>> times;
  std::map<std::string, int> missed;
  void Add(const std::string& what, std::optional<double> ms) {
    if (ms)
      times[what].push_back(*ms);
    else
      ++missed[what];
  }
  void Print() const {
    for (const auto& [what, list] : times) {
      std::vector<double> sorted = list;
      std::sort(sorted.begin(), sorted.end());
      const auto at = [&](double q) {
        return sorted[std::min(sorted.size() - 1, static_cast<size_t>(q * sorted.size()))];
      };
      std::printf("%-22s presses %4zu  median %6.2f ms  p99 %6.2f ms  max %6.2f ms  missed %d\n",
                  what.c_str(), sorted.size(), at(0.5), at(0.99), sorted.back(),
                  missed.count(what) ? missed.at(what) : 0);
    }
    for (const auto& [what, n] : missed)
      if (!times.count(what)) std::printf("%-22s no change seen %d times\n", what.c_str(), n);
  }
};

// The server may report one card as several strips: strips of one column
// are one card.
std::vector<Rect> Cards(const std::vector<Rect>& strips) {
  std::vector<Rect> cards;
  for (const Rect& s : strips) {
    auto same = std::find_if(cards.begin(), cards.end(), [&](const Rect& c) { return c.x == s.x; });
    if (same == cards.end()) {
      cards.push_back(s);
      continue;
    }
    const int top = std::min(same->y, s.y);
    const int bottom = std::max(same->y + same->h, s.y + s.h);
    same->h = bottom - top;
    same->y = top;
    same->w = std::max(same->w, s.w);
  }
  return cards;
}

// Cards of one press that were not in the other (by column).
std::vector<Rect> Minus(std::vector<Rect> a, const std::vector<Rect>& b) {
  a.erase(std::remove_if(a.begin(), a.end(),
                         [&](const Rect& r) {
                           return std::any_of(b.begin(), b.end(),
                                              [&](const Rect& o) { return o.x == r.x; });
                         }),
          a.end());
  return a;
}

std::optional<Rect> Common(const std::vector<Rect>& a, const std::vector<Rect>& b) {
  for (const Rect& r : a)
    if (std::any_of(b.begin(), b.end(), [&](const Rect& o) { return o.x == r.x; })) return r;
  return std::nullopt;
}

void NewGame(Probe& probe) {
  probe.Key(XK_F2);
  probe.Settle(std::chrono::milliseconds(400));  // the deal, card by card
}

// Two keyboard players on the known deal (no shuffling): player 2 walks his
// cursor, both ask for the spit, then each plays his 7 onto an 8 and his 8
// onto the 7 (player 2 with / onto pile 22, player 1 with E onto pile 23).
void KeysRun(Probe& probe, int games, const char* rectsFile) {
  Samples samples;
  for (int game = 0; game < games; ++game) {
    NewGame(probe);
    if (game == 0) {
      // Player 1's cursor starts on his draw pile.
      std::vector<Rect> toRow4, toRow5, toPile23;
      probe.Key(XK_4, &toRow4);
      probe.Key(XK_5, &toRow5);
      probe.Key(XK_e, &toPile23);
      probe.Key(XK_Tab);
      toRow4 = Cards(toRow4);
      toRow5 = Cards(toRow5);
      toPile23 = Cards(toPile23);
      const std::optional<Rect> row4 = Common(toRow4, toRow5);
      if (!row4) {
        for (const auto* list : {&toRow4, &toRow5})
          for (const Rect& r : *list) std::fprintf(stderr, "%d,%d %dx%d\n", r.x, r.y, r.w, r.h);
        Probe::Fail("player 1's piles not found from his cursor");
      }
      const std::vector<Rect> draw = Minus(toRow4, {*row4});
      const std::vector<Rect> row5 = Minus(toRow5, {*row4});
      const std::vector<Rect> pile23 = Minus(toPile23, row5);
      if (draw.empty() || row5.empty() || pile23.empty()) Probe::Fail("piles not told apart");
      std::ofstream out(rectsFile);
      for (const Rect& r : {draw.front(), *row4, row5.front(), pile23.front()})
        out << r.x << " " << r.y << " " << r.w << " " << r.h << "\n";
    }
    for (int i = 0; i < 6; ++i)
      samples.Add("key: cursor move", probe.Key(i % 2 ? XK_Left : XK_Right));
    samples.Add("key: cursor move", probe.Key(XK_n));
    samples.Add("key: spit request", probe.Key(XK_space));
    samples.Add("key: spit request", probe.Key(XK_Return));  // player 1, cursor on his draw pile
    const KeySym player2[][2] = {{XK_semicolon, XK_apostrophe}};
    for (KeySym row : {player2[0][0], player2[0][1]}) {
      samples.Add("key: cursor move", probe.Key(row));
      samples.Add("key: select row", probe.Key(XK_space));
      samples.Add("key: cursor move", probe.Key(XK_slash));
      samples.Add("key: card played", probe.Key(XK_space));
    }
    for (KeySym row : {XK_4, XK_5}) {
      samples.Add("key: cursor move", probe.Key(row));
      samples.Add("key: select row", probe.Key(XK_Return));
      samples.Add("key: cursor move", probe.Key(XK_e));
      samples.Add("key: card played", probe.Key(XK_Return));
    }
  }
  samples.Print();
}

// Player 1 with the mouse, player 2 with keys: player 1 clicks his draw pile
// for the spit, then plays his 7 and his 8 onto pile 23 by clicks.
void MouseRun(Probe& probe, int games, const char* rectsFile) {
  std::ifstream in(rectsFile);
  Rect draw{}, row4{}, row5{}, pile23{};
  for (Rect* r : {&draw, &row4, &row5, &pile23}) in >> r->x >> r->y >> r->w >> r->h;
  if (!in) Probe::Fail("run the keys first: no pile places");
  Samples samples;
  for (int game = 0; game < games; ++game) {
    NewGame(probe);
    samples.Add("click: spit request", probe.Click(draw));
    probe.Key(XK_n);
    probe.Key(XK_space);  // player 2 joins: the cards flip
    for (const Rect& row : {row4, row5}) {
      samples.Add("click: select row", probe.Click(row));
      samples.Add("click: card played", probe.Click(pile23));
    }
  }
  samples.Print();
}

// Player 1 walks his cursor over his rows, his play piles and his draw pile,
// on a table someone else dealt: every press moves it and so changes pixels.
// In a network game the guest's press goes to the host, whose game moves the
// cursor and sends the state back, which the guest draws.
void CursorRun(Probe& probe, int presses) {
  const KeySym walk[] = {XK_1, XK_2, XK_3, XK_4, XK_5, XK_q, XK_e, XK_Tab};
  Samples samples;
  for (int i = 0; i < presses; ++i) samples.Add("key: cursor move", probe.Key(walk[i % 8]));
  samples.Print();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 2 ? argv[2] : "";
  const bool cursor = mode == "cursor" && argc == 4;
  if (!cursor && !((mode == "keys" || mode == "mouse") && argc == 5)) {
    std::fprintf(stderr, "usage: key_latency WINDOW keys|mouse GAMES RECTS_FILE\n"
                         "       key_latency WINDOW cursor PRESSES\n");
    return 2;
  }
  Probe probe(static_cast<Window>(std::strtoul(argv[1], nullptr, 0)));
  const int count = std::atoi(argv[3]);
  if (cursor)
    CursorRun(probe, count);
  else if (mode == "keys")
    KeysRun(probe, count, argv[4]);
  else
    MouseRun(probe, count, argv[4]);
  return 0;
}
