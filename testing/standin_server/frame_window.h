#pragma once
#include <string>

#include <windows.h>

#include "testing/standin/powerpoint_model.h"
#include "testing/standin_server/server_options.h"

namespace win32 {

// The stand-in's top-level window of class "pptFrameClass": titled after the active
// presentation, it shows the current slide in large digits so that screenshots tell where the
// show is. It follows the model on a short timer; closing it ends the message loop.
class FrameWindow {
public:
    FrameWindow(standin::PowerPointModel& model, const ServerOptions& options);
    ~FrameWindow();
    FrameWindow(const FrameWindow&) = delete;
    FrameWindow& operator=(const FrameWindow&) = delete;

    HWND handle() const { return window_; }

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    std::wstring title() const;
    std::wstring slideText() const;
    void refresh();
    void paint();

    standin::PowerPointModel& model_;
    HWND window_ = nullptr;
    std::wstring shownTitle_;
    std::wstring shownSlide_;
};

}  // namespace win32
