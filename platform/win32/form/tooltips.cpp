#include "platform/win32/form/tooltips.h"

#include <commctrl.h>

#include "platform/win32/text.h"

namespace win32 {

namespace {
constexpr int maxTipWidth = 400;  // long hints wrap instead of running across the screen
}

Tooltips::~Tooltips() {
    if (window_ && IsWindow(window_)) DestroyWindow(window_);
}

void Tooltips::create(HWND owner) {
    window_ = CreateWindowExW(WS_EX_TOPMOST,
                              TOOLTIPS_CLASSW,
                              nullptr,
                              WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                              CW_USEDEFAULT,
                              CW_USEDEFAULT,
                              CW_USEDEFAULT,
                              CW_USEDEFAULT,
                              owner,
                              nullptr,
                              GetModuleHandleW(nullptr),
                              nullptr);
    if (window_) SendMessageW(window_, TTM_SETMAXTIPWIDTH, 0, maxTipWidth);
}

void Tooltips::set(HWND tool, const std::string& text) {
    if (!window_ || !tool) return;
    std::wstring wide = widen(text);
    TOOLINFOW info{};
    // The version-2 size is understood by every comctl32 version.
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = GetParent(tool);
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    info.lpszText = wide.data();
    const bool known = tools_.count(tool) != 0;
    if (wide.empty()) {
        if (known) SendMessageW(window_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
        tools_.erase(tool);
    } else if (known) {
        SendMessageW(window_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
    } else if (SendMessageW(window_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info))) {
        tools_.insert(tool);
    }
}

}  // namespace win32
