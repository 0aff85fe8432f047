#pragma once
#include "platform/trace.h"
#include "platform/window_system.h"

namespace win32 {

// Other programs' top-level windows. A request the system refuses is traced.
class Win32WindowSystem final : public platform::WindowSystem {
public:
    explicit Win32WindowSystem(platform::Trace& trace) : trace_(trace) {}

    platform::WindowHandle findTopLevelWindow(const std::string& className) override;
    platform::WindowHandle findDescendantWindow(platform::WindowHandle ancestor,
                                                const std::string& className) override;
    // An empty rectangle when the window is gone.
    platform::Rect windowRect(platform::WindowHandle window) override;
    void moveWindow(platform::WindowHandle window, int left, int top, int width, int height,
                    bool repaint) override;
    bool isVisible(platform::WindowHandle window) override;
    bool isMinimised(platform::WindowHandle window) override;
    bool isMaximised(platform::WindowHandle window) override;
    void restore(platform::WindowHandle window, int width, int height) override;
    bool isHung(platform::WindowHandle window) override;
    bool answers(platform::WindowHandle window, unsigned timeoutMs) override;
    platform::Integrity integrityOf(platform::WindowHandle window) override;
    void allowForeground(platform::WindowHandle window) override;

private:
    // Traces the last error of a call on the window: "<action>a window of class "<class>"<after>
    // (<call>) failed: ...".
    void traceFailure(const std::string& action, platform::WindowHandle window,
                      const std::string& after, const char* call);

    platform::Trace& trace_;
};

}  // namespace win32
