#pragma once
#include <windows.h>

#include "platform/win32/handles.h"

namespace fieldcheck {

// A small window of the check's own, for a moment, so that the focus can leave PowerPoint once
// as it leaves when its user clicks another program. Shown while this object lives.
class FocusWindow {
public:
    FocusWindow();
    ~FocusWindow();
    FocusWindow(const FocusWindow&) = delete;
    FocusWindow& operator=(const FocusWindow&) = delete;

    HWND handle() const { return window_; }

private:
    win32::WindowClass class_;
    HWND window_ = nullptr;
};

}  // namespace fieldcheck
