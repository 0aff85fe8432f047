#pragma once
#include <windows.h>

#include "platform/win32/handles.h"

namespace win32 {

// The message a later start of the program posts to the running one's main window: come back
// to the screen (out of the tray if it is there).
UINT showInstanceMessage();

// One running copy per user session, so that two never fight over PowerPoint's size or the
// hotkeys. Made first thing at start-up; the first copy holds it until it ends.
class SingleInstance {
public:
    SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // False when another copy was already running.
    bool first() const { return first_; }
    // Lets the running copy take the foreground and asks its main window to come back; waits
    // a little for a copy that is still making its window. False if no window was found.
    bool showRunningInstance() const;

private:
    KernelHandle mutex_;
    bool first_ = true;
};

}  // namespace win32
