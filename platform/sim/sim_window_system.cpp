#include "platform/sim/sim_window_system.h"

#include <iterator>
#include <stdexcept>

namespace sim {

platform::WindowHandle SimWindowSystem::findTopLevelWindow(const std::string& className) {
    log_.push_back("find " + className);
    for (const auto& [handle, window] : windows_)
        if (!window.parent && window.className == className) return handle;
    return 0;
}

platform::WindowHandle SimWindowSystem::findDescendantWindow(platform::WindowHandle ancestor,
                                                             const std::string& className) {
    log_.push_back("descendant " + std::to_string(ancestor) + " " + className);
    for (const auto& [handle, window] : windows_)
        if (handle != ancestor && window.className == className && descends(handle, ancestor))
            return handle;
    return 0;
}

bool SimWindowSystem::isVisible(platform::WindowHandle window) {
    log_.push_back("visible " + std::to_string(window));
    for (const Window* w = lookup(window); w; w = lookup(w->parent))
        if (!w->visible) return false;
    return exists(window);
}

platform::Rect SimWindowSystem::windowRect(platform::WindowHandle window) {
    log_.push_back("rect " + std::to_string(window));
    const Window* w = lookup(window);
    if (!w) return {};
    if (w->minimised) return minimisedRect;
    return w->maximisedAt.value_or(w->rect);
}

void SimWindowSystem::moveWindow(platform::WindowHandle window, int left, int top, int width,
                                 int height, bool repaint) {
    log_.push_back("move " + std::to_string(window) + " " + std::to_string(left) + " " +
                   std::to_string(top) + " " + std::to_string(width) + " " +
                   std::to_string(height) + (repaint ? " repaint" : " norepaint"));
    ++moves_;
    const platform::Rect rect{left, top, left + width, top + height};
    request(window, [rect](Window& w) {
        // A maximised window takes the rectangle and stays flagged maximised; a minimised one
        // keeps its icon place and will be restored there.
        if (w.maximisedAt && !w.minimised)
            w.maximisedAt = rect;
        else
            w.rect = rect;
    });
}

bool SimWindowSystem::isMinimised(platform::WindowHandle window) {
    log_.push_back("minimised " + std::to_string(window));
    const Window* w = lookup(window);
    return w && w->minimised;
}

bool SimWindowSystem::isMaximised(platform::WindowHandle window) {
    log_.push_back("maximised " + std::to_string(window));
    const Window* w = lookup(window);
    return w && w->maximisedAt && !w->minimised;
}

void SimWindowSystem::restore(platform::WindowHandle window, int width, int height) {
    log_.push_back("restore " + std::to_string(window) + " " + std::to_string(width) + " " +
                   std::to_string(height));
    ++moves_;
    request(window, [width, height](Window& w) {
        w.maximisedAt.reset();
        w.rect.right = w.rect.left + width;
        w.rect.bottom = w.rect.top + height;
    });
}

bool SimWindowSystem::isHung(platform::WindowHandle window) {
    log_.push_back("hung " + std::to_string(window));
    const Window* w = threadOf(window);
    return w && w->hung;
}

bool SimWindowSystem::answers(platform::WindowHandle window, unsigned timeoutMs) {
    log_.push_back("answers " + std::to_string(window) + " " + std::to_string(timeoutMs));
    const Window* w = threadOf(window);
    return w && !w->frozen;
}

platform::Integrity SimWindowSystem::integrityOf(platform::WindowHandle window) {
    log_.push_back("integrity " + std::to_string(window));
    const Window* w = lookup(window);
    return w ? w->integrity : platform::Integrity::Same;
}

void SimWindowSystem::allowForeground(platform::WindowHandle window) {
    log_.push_back("allow foreground " + std::to_string(window));
}

void SimWindowSystem::request(platform::WindowHandle window, std::function<void(Window&)> change) {
    Window* w = lookup(window);
    if (!w) return;
    if (w->frozen)
        w->waiting.push_back(std::move(change));
    else
        change(*w);
}

platform::WindowHandle SimWindowSystem::addWindow(const std::string& className,
                                                  platform::Rect rect) {
    const platform::WindowHandle handle = nextHandle_;
    nextHandle_ += 4;
    Window& added = windows_[handle];
    added.className = className;
    added.rect = rect;
    return handle;
}

platform::WindowHandle SimWindowSystem::addChildWindow(platform::WindowHandle parent,
                                                       const std::string& className) {
    const platform::WindowHandle handle = addWindow(className, {});
    windows_[handle].parent = parent;
    return handle;
}

void SimWindowSystem::removeWindow(platform::WindowHandle window) {
    for (auto it = windows_.begin(); it != windows_.end();)
        it = descends(it->first, window) ? windows_.erase(it) : std::next(it);
}

void SimWindowSystem::setVisible(platform::WindowHandle window, bool visible) {
    if (Window* w = lookup(window)) w->visible = visible;
}

void SimWindowSystem::setRect(platform::WindowHandle window, platform::Rect rect) {
    if (Window* w = lookup(window)) w->rect = rect;
}

void SimWindowSystem::minimise(platform::WindowHandle window) {
    if (Window* w = lookup(window)) w->minimised = true;
}

void SimWindowSystem::maximise(platform::WindowHandle window) {
    if (Window* w = lookup(window)) w->maximisedAt = maximisedRect;
}

void SimWindowSystem::restore(platform::WindowHandle window) {
    if (Window* w = lookup(window)) {
        if (w->minimised)
            w->minimised = false;
        else
            w->maximisedAt.reset();
    }
}

void SimWindowSystem::freeze(platform::WindowHandle window) {
    if (Window* w = lookup(window)) w->frozen = true;
}

void SimWindowSystem::thaw(platform::WindowHandle window) {
    Window* w = lookup(window);
    if (!w) return;
    w->frozen = false;
    const auto waiting = std::move(w->waiting);
    w->waiting.clear();
    for (const auto& change : waiting) change(*w);
}

void SimWindowSystem::reportHung(platform::WindowHandle window, bool hung) {
    if (Window* w = lookup(window)) w->hung = hung;
}

void SimWindowSystem::setIntegrity(platform::WindowHandle window, platform::Integrity integrity) {
    if (Window* w = lookup(window)) w->integrity = integrity;
}

bool SimWindowSystem::exists(platform::WindowHandle window) const {
    return lookup(window) != nullptr;
}

bool SimWindowSystem::answersNow(platform::WindowHandle window) const {
    const Window* w = threadOf(window);
    return w && !w->frozen && !w->hung;
}

platform::Rect SimWindowSystem::rectOf(platform::WindowHandle window) const {
    const Window* w = lookup(window);
    if (!w) throw std::out_of_range("no such window");
    return w->maximisedAt && !w->minimised ? *w->maximisedAt : w->rect;
}

bool SimWindowSystem::maximisedNow(platform::WindowHandle window) const {
    const Window* w = lookup(window);
    return w && w->maximisedAt && !w->minimised;
}

std::size_t SimWindowSystem::waitingRequests(platform::WindowHandle window) const {
    const Window* w = lookup(window);
    return w ? w->waiting.size() : 0;
}

SimWindowSystem::Window* SimWindowSystem::lookup(platform::WindowHandle window) {
    auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : &it->second;
}

const SimWindowSystem::Window* SimWindowSystem::lookup(platform::WindowHandle window) const {
    auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : &it->second;
}

const SimWindowSystem::Window* SimWindowSystem::threadOf(platform::WindowHandle window) const {
    const Window* w = lookup(window);
    while (w && w->parent) w = lookup(w->parent);
    return w;
}

// The window itself counts as its own descendant.
bool SimWindowSystem::descends(platform::WindowHandle window,
                               platform::WindowHandle ancestor) const {
    for (platform::WindowHandle at = window; at; at = lookup(at) ? lookup(at)->parent : 0)
        if (at == ancestor) return true;
    return false;
}

}  // namespace sim
