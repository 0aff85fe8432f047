#pragma once
#include "platform/window_system.h"

namespace win32 {

// Other programs' top-level windows.
class Win32WindowSystem final : public platform::WindowSystem {
public:
    platform::WindowHandle findTopLevelWindow(const std::string& className) override;
    // An empty rectangle when the window is gone.
    platform::Rect windowRect(platform::WindowHandle window) override;
    void moveWindow(platform::WindowHandle window, int left, int top, int width, int height,
                    bool repaint) override;
    bool isMinimised(platform::WindowHandle window) override;
    bool isMaximised(platform::WindowHandle window) override;
    void restore(platform::WindowHandle window, int width, int height) override;
    bool isHung(platform::WindowHandle window) override;
};

}  // namespace win32
