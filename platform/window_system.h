#pragma once
#include <cstdint>
#include <string>

#include "platform/geometry.h"

namespace platform {

// Opaque handle of another program's top-level window; 0 means none.
using WindowHandle = std::uintptr_t;

class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    // First top-level window of this class, looked up without a title; 0 if none.
    virtual WindowHandle findTopLevelWindow(const std::string& className) = 0;
    // Screen rectangle in physical pixels.
    virtual Rect windowRect(WindowHandle window) = 0;
    // Moves and sizes in one call; the result is not reported.
    virtual void moveWindow(WindowHandle window, int left, int top, int width, int height,
                            bool repaint) = 0;
    virtual bool isMinimised(WindowHandle window) = 0;
};

}  // namespace platform
