#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <windows.h>

#include "platform/geometry.h"

namespace fieldcheck {

// The first top-level window of the process with this class, shown or not; null if none.
HWND topLevelWindowOf(DWORD processId, const wchar_t* className);
// The visible top-level windows of the process, in the system's z order (the top first).
std::vector<HWND> topLevelWindowsOf(DWORD processId);
// "0x000A04F2 \"screenClass\" \"PowerPoint Slide Show - Presentation1\"": a window as the
// report names it.
std::string windowText(HWND window);
// Every descendant of the window with this class, in the order the system lists them.
std::vector<HWND> descendantsOfClass(HWND parent, const wchar_t* className);
// A modal window the process shows now: a visible top-level window of the dialog class, else a
// captioned one its frame owns; null if none.
HWND modalWindowOf(DWORD processId, HWND frame);
DWORD processOf(HWND window);
// The window's text by WM_GETTEXT, waiting at most that long for a hung window's thread.
std::string textOf(HWND window, std::chrono::milliseconds timeout = std::chrono::milliseconds(500));
platform::Rect rectOf(HWND window);
// The visible frame without the invisible resize borders (DwmGetWindowAttribute with
// DWMWA_EXTENDED_FRAME_BOUNDS); its HRESULT where the system does not tell.
struct VisibleFrame {
    HRESULT hr = S_OK;
    platform::Rect rect;
};
VisibleFrame visibleFrameOf(HWND window);

}  // namespace fieldcheck
