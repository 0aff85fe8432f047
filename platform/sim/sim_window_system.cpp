#include "platform/sim/sim_window_system.h"

#include <stdexcept>

namespace sim {

platform::WindowHandle SimWindowSystem::findTopLevelWindow(const std::string& className) {
    log_.push_back("find " + className);
    for (const auto& [handle, window] : windows_)
        if (window.className == className) return handle;
    return 0;
}

platform::Rect SimWindowSystem::windowRect(platform::WindowHandle window) {
    log_.push_back("rect " + std::to_string(window));
    const Window* w = lookup(window);
    if (!w) return {};
    return w->minimised ? minimisedRect : w->rect;
}

void SimWindowSystem::moveWindow(platform::WindowHandle window, int left, int top, int width,
                                 int height, bool repaint) {
    log_.push_back("move " + std::to_string(window) + " " + std::to_string(left) + " " +
                   std::to_string(top) + " " + std::to_string(width) + " " +
                   std::to_string(height) + (repaint ? " repaint" : " norepaint"));
    ++moves_;
    // A minimised window keeps its icon place; the move changes where it will be restored.
    if (Window* w = lookup(window)) w->rect = platform::Rect{left, top, left + width, top + height};
}

bool SimWindowSystem::isMinimised(platform::WindowHandle window) {
    log_.push_back("minimised " + std::to_string(window));
    const Window* w = lookup(window);
    return w && w->minimised;
}

platform::WindowHandle SimWindowSystem::addWindow(const std::string& className,
                                                  platform::Rect rect) {
    const platform::WindowHandle handle = nextHandle_;
    nextHandle_ += 4;
    windows_[handle] = Window{className, rect, false};
    return handle;
}

void SimWindowSystem::removeWindow(platform::WindowHandle window) { windows_.erase(window); }

void SimWindowSystem::setRect(platform::WindowHandle window, platform::Rect rect) {
    if (Window* w = lookup(window)) w->rect = rect;
}

void SimWindowSystem::minimise(platform::WindowHandle window) {
    if (Window* w = lookup(window)) w->minimised = true;
}

void SimWindowSystem::restore(platform::WindowHandle window) {
    if (Window* w = lookup(window)) w->minimised = false;
}

bool SimWindowSystem::exists(platform::WindowHandle window) const {
    return lookup(window) != nullptr;
}

platform::Rect SimWindowSystem::rectOf(platform::WindowHandle window) const {
    const Window* w = lookup(window);
    if (!w) throw std::out_of_range("no such window");
    return w->rect;
}

SimWindowSystem::Window* SimWindowSystem::lookup(platform::WindowHandle window) {
    auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : &it->second;
}

const SimWindowSystem::Window* SimWindowSystem::lookup(platform::WindowHandle window) const {
    auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : &it->second;
}

}  // namespace sim
