#pragma once
#include <cstdint>
#include <string>

#include "platform/geometry.h"

namespace platform {

// Opaque handle of another program's top-level window; 0 means none.
using WindowHandle = std::uintptr_t;

// Where a window's process runs against this one: the system keeps processes of a higher
// integrity level (one run as administrator) out of reach of those below.
enum class Integrity { Same, Higher, Lower };

// Other programs' windows. Nothing here waits for the window's own thread, so a program that
// has stopped answering cannot freeze the caller.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    // First top-level window of this class, looked up without a title; 0 if none.
    virtual WindowHandle findTopLevelWindow(const std::string& className) = 0;
    // First window of this class among the window's descendants (its children, theirs...); 0 if
    // none.
    virtual WindowHandle findDescendantWindow(WindowHandle ancestor,
                                              const std::string& className) = 0;
    // Screen rectangle in physical pixels.
    virtual Rect windowRect(WindowHandle window) = 0;
    // Moves and sizes in one request; the window's thread carries it out when it next runs. The
    // result is not reported.
    virtual void moveWindow(WindowHandle window, int left, int top, int width, int height,
                            bool repaint) = 0;
    // The window and its parents are shown (hidden: a program closed by its user that waits
    // for its automation clients, or one started hidden).
    virtual bool isVisible(WindowHandle window) = 0;
    virtual bool isMinimised(WindowHandle window) = 0;
    virtual bool isMaximised(WindowHandle window) = 0;
    // Takes a maximised window back to its restored place, with its restored top-left and this
    // size, in one request as moveWindow makes it. Where the system will not place the window
    // (Wine does not place another process's), it is only restored: a later moveWindow sizes it.
    virtual void restore(WindowHandle window, int width, int height) = 0;
    // The system reports the window's thread as not responding.
    virtual bool isHung(WindowHandle window) = 0;
    // Whether the window's thread takes a message within the time: the one call here that
    // waits for it, and never longer than that.
    virtual bool answers(WindowHandle window, unsigned timeoutMs) = 0;
    // The integrity level of the window's process against this one's; Same where it cannot be
    // told.
    virtual Integrity integrityOf(WindowHandle window) = 0;
    // Passes this program's right to bring a window to the front on to the window's process,
    // which it has while it handles the user's input (a hotkey): a window that process shows
    // next may then come to the front. The result is not reported.
    virtual void allowForeground(WindowHandle window) = 0;
};

}  // namespace platform
