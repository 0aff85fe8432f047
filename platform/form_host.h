#pragma once
#include "platform/controls.h"

namespace platform {

// Turns the main window's control tree into a window and runs its message loop.
class FormHost {
public:
    virtual ~FormHost() = default;
    // Creates the window and its controls from the tree; changes are mirrored from then on.
    virtual void createWindow(Control& form) = 0;
    // Shows the window, centred on the screen the first time.
    virtual void showWindow() = 0;
    // Runs until the application is told to terminate.
    virtual void runMessageLoop() = 0;
};

}  // namespace platform
