#include "x_display.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>

namespace monkey {
namespace {

// Windows come and go while the monkey looks at them: a window that vanished
// between two requests is no fault of the program's.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

std::string XDisplay::Open(XDisplay& d) {
  d.display_ = XOpenDisplay(nullptr);
  if (d.display_ == nullptr) return "cannot open the display";
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(d.display_, &event, &error, &major, &minor))
    return "the display has no XTest extension";
  XSetErrorHandler(IgnoreError);
  d.root_ = DefaultRootWindow(d.display_);
  d.screenWidth_ = DisplayWidth(d.display_, DefaultScreen(d.display_));
  d.screenHeight_ = DisplayHeight(d.display_, DefaultScreen(d.display_));
  d.wmProtocols_ = XInternAtom(d.display_, "WM_PROTOCOLS", False);
  d.wmDelete_ = XInternAtom(d.display_, "WM_DELETE_WINDOW", False);
  d.netWmPing_ = XInternAtom(d.display_, "_NET_WM_PING", False);
  d.netWmName_ = XInternAtom(d.display_, "_NET_WM_NAME", False);
  d.utf8String_ = XInternAtom(d.display_, "UTF8_STRING", False);
  // The program answers a ping by sending it to the root window, for those
  // who listen to the root's structure (Qt 6.4) or its children's (later Qt).
  XSelectInput(d.display_, d.root_, StructureNotifyMask | SubstructureNotifyMask);
  return {};
}

XDisplay::~XDisplay() {
  if (display_ != nullptr) XCloseDisplay(display_);
}

std::string XDisplay::Title(Window window) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(display_, window, netWmName_, 0, 1024, False, utf8String_, &type, &format,
                         &count, &after, &data) == Success &&
      data != nullptr) {
    title.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
    return title;
  }
  char* name = nullptr;
  if (XFetchName(display_, window, &name) && name != nullptr) {
    title = name;
    XFree(name);
  }
  return title;
}

std::vector<TopWindow> XDisplay::Windows() {
  std::vector<TopWindow> found;
  Window rootReturn = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display_, root_, &rootReturn, &parent, &children, &count)) return found;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(display_, children[i], &a) || a.map_state != IsViewable) continue;
    found.push_back(
        {children[i], Title(children[i]), a.override_redirect != 0, a.x, a.y, a.width, a.height});
  }
  if (children != nullptr) XFree(children);
  return found;
}

void XDisplay::Key(KeySym key, bool down) {
  const KeyCode code = XKeysymToKeycode(display_, key);
  if (code != 0) XTestFakeKeyEvent(display_, code, down, CurrentTime);
  XFlush(display_);
}

void XDisplay::MoveTo(int x, int y) {
  XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
  XFlush(display_);
}

void XDisplay::Button(int button, bool down) {
  XTestFakeButtonEvent(display_, static_cast<unsigned int>(button), down, CurrentTime);
  XFlush(display_);
}

void XDisplay::Focus(Window window) {
  XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
  XFlush(display_);
}

Window XDisplay::FocusedWindow() {
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display_, &focus, &revert);
  return focus;
}

void XDisplay::MoveResize(Window window, int x, int y, int width, int height) {
  XMoveResizeWindow(display_, window, x, y, static_cast<unsigned int>(width),
                    static_cast<unsigned int>(height));
  XFlush(display_);
}

void XDisplay::AskToClose(Window window) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = wmProtocols_;
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(wmDelete_);
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(display_, window, False, NoEventMask, &e);
  XFlush(display_);
}

void XDisplay::SendPing(Window window, long serial) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = wmProtocols_;
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(netWmPing_);
  e.xclient.data.l[1] = serial;
  e.xclient.data.l[2] = static_cast<long>(window);
  XSendEvent(display_, window, False, NoEventMask, &e);
  XFlush(display_);
}

bool XDisplay::AwaitPong(long serial, std::chrono::milliseconds wait) {
  const auto end = std::chrono::steady_clock::now() + wait;
  for (;;) {
    while (XPending(display_) > 0) {
      XEvent e;
      XNextEvent(display_, &e);
      if (e.type == ClientMessage && e.xclient.message_type == wmProtocols_ &&
          static_cast<Atom>(e.xclient.data.l[0]) == netWmPing_ && e.xclient.data.l[1] == serial)
        return true;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd fd{ConnectionNumber(display_), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(left.count()));
  }
}

}  // namespace monkey
