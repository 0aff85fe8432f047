#include "testing/standin_server/frame_window.h"

#include "platform/win32/com/com_error.h"
#include "platform/win32/gdi.h"
#include "platform/win32/text.h"

namespace win32 {
namespace {

constexpr wchar_t className[] = L"pptFrameClass";
constexpr UINT_PTR refreshTimer = 1;
constexpr UINT refreshIntervalMs = 100;

void registerClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass);  // fails harmlessly when a second frame registers again
}

}  // namespace

FrameWindow::FrameWindow(standin::PowerPointModel& model, const ServerOptions& options)
    : model_(model) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    registerClass(instance, &FrameWindow::procedure);
    window_ = CreateWindowExW(0,
                              className,
                              title().c_str(),
                              WS_OVERLAPPEDWINDOW,
                              options.left,
                              options.top,
                              options.width,
                              options.height,
                              nullptr,
                              nullptr,
                              instance,
                              this);
    if (!window_) com::raise("Cannot create the frame window", HRESULT_FROM_WIN32(GetLastError()));
    SetTimer(window_, refreshTimer, refreshIntervalMs, nullptr);
    ShowWindow(window_, options.minimised ? SW_SHOWMINNOACTIVE : SW_SHOWNORMAL);
    UpdateWindow(window_);
}

FrameWindow::~FrameWindow() {
    if (window_) DestroyWindow(window_);
}

LRESULT CALLBACK FrameWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<FrameWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<FrameWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return self ? self->handle(message, wParam, lParam)
                : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT FrameWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER:
            if (wParam == refreshTimer) refresh();
            return 0;
        case WM_PAINT: paint(); return 0;
        case WM_DESTROY:
            KillTimer(window_, refreshTimer);
            SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
            window_ = nullptr;
            PostQuitMessage(0);
            return 0;
        default: return DefWindowProcW(window_, message, wParam, lParam);
    }
}

std::wstring FrameWindow::title() const {
    const standin::Presentation* active = model_.activePresentation();
    return active ? widen(active->name) + L" - PowerPoint Stand-in" : L"PowerPoint Stand-in";
}

std::wstring FrameWindow::slideText() const {
    const standin::Presentation* active = model_.activePresentation();
    if (!active) return L"No presentation";
    if (!active->slideShowRunning) return std::to_wstring(active->slideCount) + L" slides";
    return L"Slide " + std::to_wstring(active->currentSlide) + L" / " +
           std::to_wstring(active->slideCount);
}

void FrameWindow::refresh() {
    const std::wstring newTitle = title();
    if (newTitle != shownTitle_) SetWindowTextW(window_, newTitle.c_str());
    shownTitle_ = newTitle;
    if (slideText() != shownSlide_) InvalidateRect(window_, nullptr, TRUE);
}

void FrameWindow::paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window_, &ps);
    RECT client;
    GetClientRect(window_, &client);
    shownSlide_ = slideText();
    const GdiObject<HFONT> font(CreateFontW((client.bottom - client.top) / 5 + 1,
                                            0,
                                            0,
                                            0,
                                            FW_BOLD,
                                            FALSE,
                                            FALSE,
                                            FALSE,
                                            DEFAULT_CHARSET,
                                            OUT_DEFAULT_PRECIS,
                                            CLIP_DEFAULT_PRECIS,
                                            ANTIALIASED_QUALITY,
                                            DEFAULT_PITCH | FF_SWISS,
                                            L"Arial"));
    {
        const SelectedObject selected(dc, font.get());
        SetBkMode(dc, TRANSPARENT);
        DrawTextW(dc,
                  shownSlide_.c_str(),
                  static_cast<int>(shownSlide_.size()),
                  &client,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    EndPaint(window_, &ps);
}

}  // namespace win32
