#include "testing/standin_server/frame_window.h"

#include <climits>
#include <condition_variable>
#include <exception>

#include <oleacc.h>

#include "platform/scope_exit.h"
#include "platform/win32/form/gdi.h"
#include "platform/win32/services/com/com_apartment.h"
#include "platform/win32/services/com/com_error.h"
#include "platform/win32/text.h"
#include "testing/standin_server/server_messages.h"

namespace standin {
namespace {

constexpr wchar_t className[] = L"pptFrameClass";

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
                         NativeObjectAnswers::Marshalled objects)
    : serverThread_(serverThread),
      answerKinds_(options.documentWindows),
      ended_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      pending_(view),
      shown_(view) {
    if (!ended_) win32::com::raise("Cannot make an event", HRESULT_FROM_WIN32(GetLastError()));
    // The window is made on its thread; this one waits for the outcome.
    std::mutex lock;
    std::condition_variable decided;
    bool done = false;
    std::exception_ptr failure;
    thread_ = std::thread([&, options, objects = std::move(objects)]() mutable {
        // Told last, once the apartment has let go of everything.
        const platform::ScopeExit ended([this] { SetEvent(ended_.get()); });
        std::unique_ptr<win32::com::ComApartment> apartment;
        bool created = true;
        try {
            apartment = std::make_unique<win32::com::ComApartment>();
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
        // Taken in after the server's thread has gone on, so that it would answer a call.
        answers_ = std::make_unique<NativeObjectAnswers>(std::move(objects));
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        answers_.reset();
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
    HANDLE ended = ended_.get();
    DWORD which = 0;
    CoWaitForMultipleHandles(0, INFINITE, 1, &ended, &which);
    thread_.join();
}

void FrameWindow::create(const ServerOptions& options) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    registerClass(instance, className, &FrameWindow::procedure);
    const std::wstring documentClass = win32::widen(DocumentWindowClass);
    const std::wstring paneClass = win32::widen(PaneWindowClass);
    registerClass(instance, documentClass.c_str(), &FrameWindow::documentProcedure);
    registerClass(instance, paneClass.c_str(), &FrameWindow::documentProcedure);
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
    // The system's MDI client area, as PowerPoint's; the document window is no MDI child of it.
    CLIENTCREATESTRUCT client = {nullptr, 1};
    client_ = createChild(win32::widen(MdiClientClass).c_str(), window_, &client);
    document_ = createChild(documentClass.c_str(), client_, this);
    pane_ = createChild(paneClass.c_str(), document_, this);
    ShowWindow(window_, initialShow(options));
    UpdateWindow(window_);
}

// Each fills its parent's client area.
HWND FrameWindow::createChild(const wchar_t* childClass, HWND parent, void* parameter) {
    RECT area;
    GetClientRect(parent, &area);
    HWND child = CreateWindowExW(0,
                                 childClass,
                                 nullptr,
                                 WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                                 0,
                                 0,
                                 area.right,
                                 area.bottom,
                                 parent,
                                 nullptr,
                                 GetModuleHandleW(nullptr),
                                 parameter);
    if (!child)
        win32::com::raise("Cannot create the window of class " + win32::narrow(childClass),
                          HRESULT_FROM_WIN32(GetLastError()));
    return child;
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
    return self ? self->handleDocument(window, message, wParam, lParam)
                : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT FrameWindow::handleDocument(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            if (window != pane_) break;
            paint();
            return 0;
        case WM_GETOBJECT:
            if (!asksNativeObjectModel(lParam) || !answers_) break;
            if (const LRESULT answer = answers_->answer(
                    window == pane_ ? answerKinds_.pane : answerKinds_.document, wParam))
                return answer;
            break;
        default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT FrameWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            for (HWND inside : {client_, document_, pane_})
                if (inside) MoveWindow(inside, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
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
    if (view.slide != shown_.slide) InvalidateRect(pane_, nullptr, TRUE);
    if (view.visible != shown_.visible) ShowWindow(window_, view.visible ? SW_SHOWNA : SW_HIDE);
    shown_ = view;
}

void FrameWindow::paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(pane_, &ps);
    RECT client;
    GetClientRect(pane_, &client);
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
    EndPaint(pane_, &ps);
}

}  // namespace standin
