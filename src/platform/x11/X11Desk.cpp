#include "X11Desk.h"

namespace tw::x11 {

Desk::Desk(const QByteArray &displayName)
    : connection_(std::make_unique<Connection>(displayName)), entries_(std::make_unique<DesktopEntries>()),
      elements_(std::make_unique<WindowElements>(*connection_)),
      windowServer_(std::make_unique<WindowServer>(*connection_)),
      workspace_(std::make_unique<Workspace>(*connection_, *entries_)),
      displays_(std::make_unique<Displays>(*connection_)), hotKeys_(std::make_unique<HotKeys>(*connection_)),
      input_(std::make_unique<Input>(*connection_)), feedback_(std::make_unique<Feedback>(*connection_)),
      panels_(std::make_unique<Panels>(*connection_)), frameTicker_(std::make_unique<FrameTicker>(*connection_)),
      windowCover_(std::make_unique<WindowCover>(*connection_)) {}

// Members are declared so that the connection goes last.
Desk::~Desk() = default;

void Desk::fill(Platform &platform) {
    platform.elements = elements_.get();
    platform.windowServer = windowServer_.get();
    platform.workspace = workspace_.get();
    platform.displays = displays_.get();
    platform.hotKeys = hotKeys_.get();
    platform.input = input_.get();
    platform.feedback = feedback_.get();
    platform.panels = panels_.get();
    platform.frameTicker = frameTicker_.get();
    platform.windowCover = windowCover_.get();
}

} // namespace tw::x11
