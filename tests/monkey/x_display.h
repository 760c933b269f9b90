#pragma once
// The monkey's hands and eyes on the X server: the program's windows as the
// server sees them, input sent through the XTest extension, and the ping that
// shows whether the program's main thread still answers.

#include <X11/Xlib.h>

#include <chrono>
#include <string>
#include <vector>

namespace monkey {

struct TopWindow {
  Window id = 0;
  std::string title;
  bool popup = false;  // override-redirect: a menu, a list's drop-down, a tooltip
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class XDisplay {
 public:
  // Empty when there is no display or it lacks the XTest extension.
  static std::string Open(XDisplay& display);
  ~XDisplay();

  // The mapped top-level windows, bottom to top.
  std::vector<TopWindow> Windows();

  void Key(KeySym key, bool down);
  void MoveTo(int x, int y);
  void Button(int button, bool down);
  void Focus(Window window);
  Window FocusedWindow();
  void MoveResize(Window window, int x, int y, int width, int height);
  // The close button of a window manager: WM_DELETE_WINDOW.
  void AskToClose(Window window);

  // Sends _NET_WM_PING to the window and waits for the answer the program's
  // main thread sends to the root window. False when none came in time.
  // `stillRunning` is asked while waiting, so a program that ended is not
  // taken for one that hangs.
  template <typename StillRunning>
  bool Ping(Window window, std::chrono::milliseconds limit, StillRunning stillRunning);

  int ScreenWidth() const { return screenWidth_; }
  int ScreenHeight() const { return screenHeight_; }

 private:
  void SendPing(Window window, long serial);
  // True when the answer to `serial` arrived within `wait`.
  bool AwaitPong(long serial, std::chrono::milliseconds wait);
  std::string Title(Window window);

  Display* display_ = nullptr;
  Window root_ = 0;
  int screenWidth_ = 0;
  int screenHeight_ = 0;
  long pingSerial_ = 0;
  Atom wmProtocols_ = 0;
  Atom wmDelete_ = 0;
  Atom netWmPing_ = 0;
  Atom netWmName_ = 0;
  Atom utf8String_ = 0;
};

template <typename StillRunning>
bool XDisplay::Ping(Window window, std::chrono::milliseconds limit, StillRunning stillRunning) {
  const long serial = ++pingSerial_;
  SendPing(window, serial);
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (AwaitPong(serial, std::chrono::milliseconds(50))) return true;
    if (!stillRunning()) return true;
  }
  return false;
}

}  // namespace monkey
