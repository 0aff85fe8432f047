#pragma once
#include <set>
#include <string>

#include <windows.h>

namespace win32 {

// One tooltip window for the hints of all controls of the main window.
class Tooltips {
public:
    Tooltips() = default;
    ~Tooltips();
    Tooltips(const Tooltips&) = delete;
    Tooltips& operator=(const Tooltips&) = delete;

    void create(HWND owner);
    // Adds, updates or (for an empty text) removes the hint of a child window.
    void set(HWND tool, const std::string& text);
    HWND window() const { return window_; }

private:
    HWND window_ = nullptr;
    std::set<HWND> tools_;
};

}  // namespace win32
