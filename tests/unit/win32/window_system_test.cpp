// Other programs' top-level windows, found, measured and moved as PowerPoint's frame is, and
// asked whether they answer, as a PowerPoint that stopped taking messages is.
#include <chrono>
#include <iostream>
#include <thread>

#include "platform/win32/services/win32_window_system.h"
#include "tests/unit/win32/main_window_fixture.h"

namespace {

using namespace std::chrono_literals;

class WindowSystemTest : public MainWindowFixture {};

TEST_F(WindowSystemTest, WindowSystemFindsMeasuresAndMovesTopLevelWindows) {
    create();
    win32::Win32WindowSystem windows{trace};
    const platform::WindowHandle handle = windows.findTopLevelWindow("TForm1");
    ASSERT_EQ(reinterpret_cast<HWND>(handle), main.handle());
    EXPECT_EQ(windows.findTopLevelWindow("pptFrameClass-none"), 0u);
    windows.moveWindow(handle, 40, 50, 600, 400, true);
    const platform::Rect r = windows.windowRect(handle);
    EXPECT_EQ(r.left, 40);
    EXPECT_EQ(r.top, 50);
    EXPECT_EQ(r.width(), 600);
    EXPECT_EQ(r.height(), 400);
    EXPECT_FALSE(windows.isMinimised(handle));
}

// A hidden top-level window on a thread of its own, which takes its messages until told to stop
// taking them for a while, as a program busy in a long computation does.
class StallingWindow {
public:
    StallingWindow() : made_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
        thread_ = std::thread([this] { run(); });
        WaitForSingleObject(made_.get(), INFINITE);
    }
    ~StallingWindow() {
        PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
        thread_.join();
    }
    StallingWindow(const StallingWindow&) = delete;
    StallingWindow& operator=(const StallingWindow&) = delete;

    platform::WindowHandle handle() const {
        return reinterpret_cast<platform::WindowHandle>(window_);
    }
    // From when its thread takes this request, it takes no message for this long.
    void stall(std::chrono::milliseconds duration) const {
        PostThreadMessageW(threadId_, stallMessage, static_cast<WPARAM>(duration.count()), 0);
    }

private:
    static constexpr UINT stallMessage = WM_APP + 1;

    void run() {
        threadId_ = GetCurrentThreadId();
        window_ = CreateWindowExW(0,
                                  L"STATIC",
                                  L"Stalling",
                                  WS_POPUP,
                                  0,
                                  0,
                                  100,
                                  100,
                                  nullptr,
                                  nullptr,
                                  nullptr,
                                  nullptr);
        SetEvent(made_.get());
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (!message.hwnd && message.message == stallMessage)
                Sleep(static_cast<DWORD>(message.wParam));
            DispatchMessageW(&message);
        }
        DestroyWindow(window_);
    }

    win32::KernelHandle made_;  // set once the window and the thread's queue are there
    std::thread thread_;
    DWORD threadId_ = 0;
    HWND window_ = nullptr;
};

// The system reports a window hung once its thread has not asked for messages for 5 s (Windows
// documents this for IsHungAppWindow; Wine counts the same), and a message sent to it is not
// taken meanwhile. Before and after, it answers and is not hung.
TEST(WindowSystemOfAStalledThread, DoesNotAnswerWhileStalledAndIsReportedHungAfterFiveSeconds) {
    using Clock = std::chrono::steady_clock;
    sim::SimTrace trace;
    win32::Win32WindowSystem windows{trace};
    const StallingWindow other;
    ASSERT_NE(other.handle(), 0u);
    EXPECT_TRUE(windows.answers(other.handle(), 1000));
    EXPECT_FALSE(windows.isHung(other.handle()));

    const Clock::time_point start = Clock::now();
    other.stall(6000ms);
    EXPECT_TRUE(probe::waitUntil([&] { return !windows.answers(other.handle(), 200); }, 2s));
    EXPECT_FALSE(windows.isHung(other.handle()));
    EXPECT_TRUE(probe::waitUntil([&] { return windows.isHung(other.handle()); }, 5900ms));
    const auto hungAfter =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    EXPECT_FALSE(windows.answers(other.handle(), 200));

    EXPECT_TRUE(probe::waitUntil([&] { return windows.answers(other.handle(), 200); }, 3s));
    const auto answeredAfter =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    EXPECT_FALSE(windows.isHung(other.handle()));
    std::cout << "a thread that took no message for 6000 ms: reported hung after "
              << hungAfter.count() << " ms, answered again after " << answeredAfter.count()
              << " ms\n";
}

}  // namespace
