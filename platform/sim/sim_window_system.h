#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/window_system.h"

namespace sim {

// A table of other programs' windows, with a log of what the program asked of it. Each top-level
// window's thread can be stopped: requests to move it then wait until it runs again. A child
// window runs on its top-level window's thread.
class SimWindowSystem : public platform::WindowSystem {
public:
    // How Windows reports a minimised top-level window.
    static constexpr platform::Rect minimisedRect{-32000, -32000, -32000 + 160, -32000 + 31};
    // A maximised window covers the work area of a 1920 by 1080 screen, its borders beyond it.
    static constexpr platform::Rect maximisedRect{-8, -8, 1928, 1048};

    platform::WindowHandle findTopLevelWindow(const std::string& className) override;
    platform::WindowHandle findDescendantWindow(platform::WindowHandle ancestor,
                                                const std::string& className) override;
    platform::Rect windowRect(platform::WindowHandle window) override;
    void moveWindow(platform::WindowHandle window, int left, int top, int width, int height,
                    bool repaint) override;
    bool isVisible(platform::WindowHandle window) override;
    bool isMinimised(platform::WindowHandle window) override;
    bool isMaximised(platform::WindowHandle window) override;
    void restore(platform::WindowHandle window, int width, int height) override;
    bool isHung(platform::WindowHandle window) override;
    // A frozen window does not answer; it is not waited for here.
    bool answers(platform::WindowHandle window, unsigned timeoutMs) override;
    platform::Integrity integrityOf(platform::WindowHandle window) override;
    void allowForeground(platform::WindowHandle window) override;

    // What other programs and their users do; none of these is logged.
    platform::WindowHandle addWindow(const std::string& className, platform::Rect rect);
    platform::WindowHandle addChildWindow(platform::WindowHandle parent,
                                          const std::string& className);
    // The window goes, and its children with it.
    void removeWindow(platform::WindowHandle window);
    void setVisible(platform::WindowHandle window, bool visible);
    void setRect(platform::WindowHandle window, platform::Rect rect);
    void minimise(platform::WindowHandle window);
    void maximise(platform::WindowHandle window);
    // Back from minimised or maximised to the restored rectangle.
    void restore(platform::WindowHandle window);
    // The window's thread stops running: requests wait for thaw(), which carries them out.
    void freeze(platform::WindowHandle window);
    void thaw(platform::WindowHandle window);
    // Whether the system says the window does not respond (Windows does once it has not for a
    // few seconds).
    void reportHung(platform::WindowHandle window, bool hung);
    // The window's process runs at another integrity level than the program's.
    void setIntegrity(platform::WindowHandle window, platform::Integrity integrity);
    bool exists(platform::WindowHandle window) const;
    // The window's thread would take a message now: it runs, and is not reported hung. Unlogged.
    bool answersNow(platform::WindowHandle window) const;
    // The rectangle as the window stands now (the restored one while minimised), unlogged.
    platform::Rect rectOf(platform::WindowHandle window) const;
    bool maximisedNow(platform::WindowHandle window) const;
    // Requests waiting for a frozen window's thread.
    std::size_t waitingRequests(platform::WindowHandle window) const;

    // "find <class>", "descendant <handle> <class>", "visible <handle>", "rect <handle>",
    // "minimised <handle>", "maximised <handle>",
    // "hung <handle>", "answers <handle> <timeout ms>", "integrity <handle>",
    // "move <handle> <left> <top> <width> <height> repaint|norepaint",
    // "restore <handle> <width> <height>", "allow foreground <handle>".
    const std::vector<std::string>& log() const { return log_; }
    void clearLog() { log_.clear(); }
    // Requests that moved or sized a window (moves and restores).
    int moveCount() const { return moves_; }

private:
    struct Window {
        std::string className;
        platform::WindowHandle parent = 0;  // 0: a top-level window
        bool visible = true;
        platform::Rect rect;  // the restored rectangle while minimised or maximised
        bool minimised = false;
        std::optional<platform::Rect> maximisedAt;  // where it shows while maximised
        bool frozen = false;
        bool hung = false;
        platform::Integrity integrity = platform::Integrity::Same;
        std::vector<std::function<void(Window&)>> waiting;
    };
    Window* lookup(platform::WindowHandle window);
    const Window* lookup(platform::WindowHandle window) const;
    // The top-level window whose thread the window runs on; null when it does not exist.
    const Window* threadOf(platform::WindowHandle window) const;
    bool descends(platform::WindowHandle window, platform::WindowHandle ancestor) const;
    void request(platform::WindowHandle window, std::function<void(Window&)> change);

    std::map<platform::WindowHandle, Window> windows_;  // handles grow: creation order
    platform::WindowHandle nextHandle_ = 0x10010;
    std::vector<std::string> log_;
    int moves_ = 0;
};

}  // namespace sim
