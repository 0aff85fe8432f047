#include "testing/standin_server/frame_window.h"

#include <climits>
#include <condition_variable>
#include <exception>

#include <oleacc.h>

#include "platform/win32/services/com/com_error.h"
#include "platform/win32/form/gdi.h"
#include "platform/win32/text.h"
#include "testing/standin_server/server_messages.h"

namespace standin {
namespace {

constexpr wchar_t className[] = L"pptFrameClass";
constexpr wchar_t documentClassName[] = L"mdiClass";

// Posted to the window by the other threads.
constexpr UINT viewMessage = WM_APP + 1;
constexpr UINT hangMessage = WM_APP + 2;  // wParam: milliseconds
// Only a frame thread that stopped for good takes longer to begin a hang.
constexpr DWORD HangStartLimitMs = 20000;
constexpr UINT showMessage = WM_APP + 3;  // wParam: the SW_ command
constexpr UINT destroyMessage = WM_APP + 4;

void registerClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure) {
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);  // fails harmlessly when a second frame registers again
}

// On 64-bit Windows the object identifier arrives sign-extended: only its 32 bits are compared.
bool asksNativeObjectModel(LPARAM objectId) {
    return static_cast<DWORD>(objectId) == static_cast<DWORD>(OBJID_NATIVEOM);
}

// The system holds a window to the sizes WM_GETMINMAXINFO gives, by default at most about the
// screen's: the frame takes any size a test gives it, larger than a small screen too. 32767 is
// the most a window's place and size messages (WM_MOVE, WM_SIZE) hold in their 16 bits each; the
// smallest size stays the system's.
void acceptAnySize(MINMAXINFO& limits) { limits.ptMaxTrackSize = {SHRT_MAX, SHRT_MAX}; }

int initialShow(const ServerOptions& options) {
    if (options.minimised) return SW_SHOWMINNOACTIVE;
    return options.maximised ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
}

}  // namespace

FrameView frameViewOf(standin::PowerPointModel& model) {
    FrameView view;
    view.visible = !model.closedByUser() || model.visible();
    const standin::Presentation* active = model.activePresentation();
    if (!active) {
        view.title = L"PowerPoint Stand-in";
        view.slide = L"No presentation";
        return view;
    }
    view.title = win32::widen(active->name) + L" - PowerPoint Stand-in";
    view.slide = active->slideShowRunning ? L"Slide " + std::to_wstring(active->currentSlide) +
                                                L" / " + std::to_wstring(active->slideCount)
                                          : std::to_wstring(active->slideCount) + L" slides";
    return view;
}

FrameWindow::FrameWindow(const ServerOptions& options, const FrameView& view, DWORD serverThread,
                         NativeObjectAnswers& answers)
    : serverThread_(serverThread), answers_(answers), pending_(view), shown_(view) {
    // The window is made on its thread; this one waits for the outcome.
    std::mutex lock;
    std::condition_variable decided;
    bool done = false;
    std::exception_ptr failure;
    thread_ = std::thread([&, options] {
        bool created = true;
        try {
            create(options);
        } catch (...) {
            failure = std::current_exception();
            created = false;
        }
        {
            // Told under the lock, so that the waiting constructor cannot have returned, and
            // taken these with it, before the telling is over.
            const std::lock_guard<std::mutex> hold(lock);
            done = true;
            decided.notify_one();
        }
        if (!created) return;
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    });
    {
        std::unique_lock<std::mutex> hold(lock);
        decided.wait(hold, [&] { return done; });
    }
    if (!failure) return;
    thread_.join();
    std::rethrow_exception(failure);
}

FrameWindow::~FrameWindow() {
    PostMessageW(window_, destroyMessage, 0, 0);
    thread_.join();
}

void FrameWindow::create(const ServerOptions& options) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    registerClass(instance, className, &FrameWindow::procedure);
    registerClass(instance, documentClassName, &FrameWindow::documentProcedure);
    CreateWindowExW(0,
                    className,
                    shown_.title.c_str(),
                    WS_OVERLAPPEDWINDOW,
                    options.left,
                    options.top,
                    options.width,
                    options.height,
                    nullptr,
                    nullptr,
                    instance,
                    this);
    if (!window_)
        win32::com::raise("Cannot create the frame window", HRESULT_FROM_WIN32(GetLastError()));
    RECT client;
    GetClientRect(window_, &client);
    document_ = CreateWindowExW(0,
                                documentClassName,
                                nullptr,
                                WS_CHILD | WS_VISIBLE,
                                0,
                                0,
                                client.right,
                                client.bottom,
                                window_,
                                nullptr,
                                instance,
                                this);
    if (!document_)
        win32::com::raise("Cannot create the document window", HRESULT_FROM_WIN32(GetLastError()));
    ShowWindow(window_, initialShow(options));
    UpdateWindow(window_);
}

void FrameWindow::show(const FrameView& view) {
    {
        const std::lock_guard<std::mutex> lock(viewLock_);
        pending_ = view;
    }
    PostMessageW(window_, viewMessage, 0, 0);
}

void FrameWindow::hang(std::chrono::milliseconds duration) {
    PostMessageW(window_, hangMessage, static_cast<WPARAM>(duration.count()), 0);
    // The thread takes the request in its turn, after any message sent to it meanwhile.
    WaitForSingleObject(hangBegun_.get(), HangStartLimitMs);
}

void FrameWindow::maximise() { PostMessageW(window_, showMessage, SW_MAXIMIZE, 0); }

void FrameWindow::restore() { PostMessageW(window_, showMessage, SW_RESTORE, 0); }

LRESULT CALLBACK FrameWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Asked first before WM_NCCREATE, for the size the window is made at.
    if (message == WM_GETMINMAXINFO) {
        acceptAnySize(*reinterpret_cast<MINMAXINFO*>(lParam));
        return 0;
    }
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

LRESULT CALLBACK FrameWindow::documentProcedure(HWND window, UINT message, WPARAM wParam,
                                                LPARAM lParam) {
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(
            window,
            GWLP_USERDATA,
            reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    auto* self = reinterpret_cast<FrameWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return self && self->document_ == window ? self->handleDocument(message, wParam, lParam)
                                             : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT FrameWindow::handleDocument(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: paint(); return 0;
        case WM_GETOBJECT:
            if (asksNativeObjectModel(lParam))
                if (const LRESULT answer = answers_.take()) return answer;
            return DefWindowProcW(document_, message, wParam, lParam);
        default: return DefWindowProcW(document_, message, wParam, lParam);
    }
}

LRESULT FrameWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            if (document_) MoveWindow(document_, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
            return 0;
        // Office enters the running-object table the first time its frame loses the focus.
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE && !left_) {
                left_ = true;
                PostThreadMessageW(serverThread_, leftMessage, 0, 0);
            }
            return DefWindowProcW(window_, message, wParam, lParam);
        case viewMessage: apply(); return 0;
        case hangMessage:
            SetEvent(hangBegun_.get());
            Sleep(static_cast<DWORD>(wParam));
            return 0;
        case showMessage: ShowWindow(window_, static_cast<int>(wParam)); return 0;
        case destroyMessage: DestroyWindow(window_); return 0;
        case standInQuitMessage: PostThreadMessageW(serverThread_, quitMessage, 0, 0); return 0;
        // The user closes PowerPoint; whether the process ends is the server's to decide.
        case WM_CLOSE: PostThreadMessageW(serverThread_, userClosedMessage, 0, 0); return 0;
        case WM_DESTROY:
            SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
            PostQuitMessage(0);
            return 0;
        default: return DefWindowProcW(window_, message, wParam, lParam);
    }
}

void FrameWindow::apply() {
    FrameView view;
    {
        const std::lock_guard<std::mutex> lock(viewLock_);
        view = pending_;
    }
    if (view.title != shown_.title) SetWindowTextW(window_, view.title.c_str());
    if (view.slide != shown_.slide) InvalidateRect(document_, nullptr, TRUE);
    if (view.visible != shown_.visible) ShowWindow(window_, view.visible ? SW_SHOWNA : SW_HIDE);
    shown_ = view;
}

void FrameWindow::paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(document_, &ps);
    RECT client;
    GetClientRect(document_, &client);
    const win32::GdiObject<HFONT> font(CreateFontW((client.bottom - client.top) / 5 + 1,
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
        const win32::SelectedObject selected(dc, font.get());
        SetBkMode(dc, TRANSPARENT);
        DrawTextW(dc,
                  shown_.slide.c_str(),
                  static_cast<int>(shown_.slide.size()),
                  &client,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    EndPaint(document_, &ps);
}

}  // namespace standin
