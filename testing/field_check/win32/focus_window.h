#pragma once
#include <windows.h>

#include "platform/win32/handles.h"

namespace fieldcheck {

// A small window of the check's own, for a moment, so that the focus can leave PowerPoint once
// as it leaves when its user clicks another program. Shown while this object lives.
class FocusWindow {
public:
    FocusWindow();

    HWND handle() const { return window_.get(); }

private:
    win32::WindowClass class_;
    win32::OwnedWindow window_;  // goes before its class
};

}  // namespace fieldcheck
