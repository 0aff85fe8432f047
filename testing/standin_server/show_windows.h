#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <windows.h>

#include "platform/win32/handles.h"
#include "testing/standin/powerpoint_model.h"

namespace standin {

// The windows of the shows run in a window (SlideShowSettings.ShowType ppShowTypeWindow), in one
// of the forms reported of PowerPoint: a top-level window of the frame's own class,
// "pptFrameClass", titled "PowerPoint Slide Show - <presentation>", in front of the frame. They
// live on the server's thread, which answers for them as PowerPoint's one thread does. The
// frame (frame_window.h) registers the class and its procedure; a show's window takes its
// messages through a procedure of its own from the start.
class ShowWindows {
public:
    ShowWindows() = default;
    ShowWindows(const ShowWindows&) = delete;
    ShowWindows& operator=(const ShowWindows&) = delete;

    // A new window for the show of this presentation, shown in front; raises when it cannot be
    // made.
    HWND open(const std::string& presentation);
    // Where the show's window is, in points: one of these windows, or else the screen, as a
    // show filling it.
    ShowBounds boundsOf(std::int64_t showWindow) const;
    // Ends every window that none of these shows has any more.
    void keepOnly(const std::vector<std::int64_t>& showWindows);

private:
    std::vector<win32::OwnedWindow> windows_;
};

// ppShowTypeWindow: "Browsed by an individual (window)".
constexpr int WindowShowType = 2;

}  // namespace standin
