#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/window_system.h"

namespace sim {

// A table of other programs' top-level windows, with a log of what the program asked of it.
class SimWindowSystem : public platform::WindowSystem {
public:
    // How Windows reports a minimised top-level window.
    static constexpr platform::Rect minimisedRect{-32000, -32000, -32000 + 160, -32000 + 31};

    platform::WindowHandle findTopLevelWindow(const std::string& className) override;
    platform::Rect windowRect(platform::WindowHandle window) override;
    void moveWindow(platform::WindowHandle window, int left, int top, int width, int height,
                    bool repaint) override;
    bool isMinimised(platform::WindowHandle window) override;

    // What other programs do; none of these is logged.
    platform::WindowHandle addWindow(const std::string& className, platform::Rect rect);
    void removeWindow(platform::WindowHandle window);
    void setRect(platform::WindowHandle window, platform::Rect rect);
    void minimise(platform::WindowHandle window);
    void restore(platform::WindowHandle window);
    bool exists(platform::WindowHandle window) const;
    // The rectangle as the window stands now (the restored one while minimised), unlogged.
    platform::Rect rectOf(platform::WindowHandle window) const;

    // "find <class>", "rect <handle>", "minimised <handle>",
    // "move <handle> <left> <top> <width> <height> repaint|norepaint".
    const std::vector<std::string>& log() const { return log_; }
    void clearLog() { log_.clear(); }
    int moveCount() const { return moves_; }

private:
    struct Window {
        std::string className;
        platform::Rect rect;  // the restored rectangle while minimised
        bool minimised = false;
    };
    Window* lookup(platform::WindowHandle window);
    const Window* lookup(platform::WindowHandle window) const;

    std::map<platform::WindowHandle, Window> windows_;  // handles grow, so this is creation order
    platform::WindowHandle nextHandle_ = 0x10010;
    std::vector<std::string> log_;
    int moves_ = 0;
};

}  // namespace sim
