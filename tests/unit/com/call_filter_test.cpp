// The apartment's call filter: when it gives a waiting call up, what it does with a call the
// server turned away, and the waker that makes COM ask it while nothing else arrives.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/automation.h"
#include "platform/win32/handles.h"
#include "platform/win32/services/com/call_filter.h"
#include "platform/win32/services/com/call_waker.h"
#include "platform/win32/services/com/com_apartment.h"
#include "platform/win32/services/com/message_filter.h"
#include "platform/win32/services/com/win32_automation.h"
#include "testing/standin_server/standin_process.h"

namespace {

using namespace std::chrono_literals;

Microsoft::WRL::ComPtr<IMessageFilter> callFilter() {
    Microsoft::WRL::ComPtr<IMessageFilter> filter;
    filter.Attach(new win32::com::CallFilter(platform::CallTimeoutMs));
    return filter;
}

TEST(CallFilter, CancelsAWaitingCallAtItsTimeoutAndNotBefore) {
    const auto filter = callFilter();
    const DWORD timeout = platform::CallTimeoutMs;
    for (const DWORD type : {PENDINGTYPE_TOPLEVEL, PENDINGTYPE_NESTED}) {
        EXPECT_EQ(filter->MessagePending(nullptr, 0, type), PENDINGMSG_WAITDEFPROCESS);
        EXPECT_EQ(filter->MessagePending(nullptr, timeout - 1, type), PENDINGMSG_WAITDEFPROCESS);
        EXPECT_EQ(filter->MessagePending(nullptr, timeout, type), PENDINGMSG_CANCELCALL);
        EXPECT_EQ(filter->MessagePending(nullptr, timeout * 12, type), PENDINGMSG_CANCELCALL);
    }
}

// A busy server's answer fails the call at once, rather than be retried while the window waits.
TEST(CallFilter, NeverRetriesACallTheServerTurnedAway) {
    const auto filter = callFilter();
    for (const DWORD reject : {SERVERCALL_RETRYLATER, SERVERCALL_REJECTED})
        for (const DWORD elapsed : {0UL, 1000UL, 10000UL})
            EXPECT_EQ(filter->RetryRejectedCall(nullptr, elapsed, reject), static_cast<DWORD>(-1));
    EXPECT_EQ(filter->HandleInComingCall(CALLTYPE_TOPLEVEL, nullptr, 0, nullptr),
              static_cast<DWORD>(SERVERCALL_ISHANDLED));
}

// Counts what COM asks while a call waits, and lets the call wait.
class CountingFilter final : public win32::com::MessageFilter {
public:
    DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO) override {
        return SERVERCALL_ISHANDLED;
    }
    DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK, DWORD, DWORD) override {
        return static_cast<DWORD>(-1);
    }
    DWORD STDMETHODCALLTYPE MessagePending(HTASK, DWORD, DWORD) override {
        ++asked;
        return PENDINGMSG_WAITDEFPROCESS;
    }
    std::atomic<int> asked{0};

private:
    ~CountingFilter() override = default;
};

// With no message of its own arriving, the waiting thread is still woken every few hundred
// milliseconds, so COM asks the filter, which can then cancel the call at its timeout.
TEST(CallWaker, WhileACallWaitsTheFilterIsAskedOverAndOver) {
    testsupport::StandInProcess ppt({"--presentation", "Deck.pptx:4"});
    Microsoft::WRL::ComPtr<CountingFilter> counting;
    counting.Attach(new CountingFilter);
    const win32::com::MessageFilterInstall installed(counting);
    ppt.hang(2000ms);
    const auto start = std::chrono::steady_clock::now();
    ppt.application()->get("Version");
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    std::cout << "a call that waited " << waited.count() << " ms: the filter was asked "
              << counting->asked << " times\n";
    EXPECT_GE(waited, 1500ms);
    EXPECT_GE(counting->asked, 3);
}

// The last release of an object goes to its server: a server whose only COM thread hangs holds
// it like a call, and it is woken the same way, so that the filter can cancel it too. Another
// client's call starts the hang.
TEST(CallWaker, TheLastReleaseOfAHungServersObjectIsWokenToo) {
    testsupport::StandInProcess ppt({"--presentation", "Deck.pptx:4"});
    platform::AutomationRef presentation = ppt.application()->getObject("ActivePresentation");
    Microsoft::WRL::ComPtr<CountingFilter> counting;
    counting.Attach(new CountingFilter);
    const win32::com::MessageFilterInstall installed(counting);
    ppt.hang(3000ms);
    std::mutex lock;
    std::condition_variable calling;
    bool called = false;
    std::thread other([&] {
        const win32::com::ComApartment apartment;
        const platform::AutomationRef application =
            win32::com::Win32Automation().findActiveObject("PowerPoint.Application");
        {
            const std::lock_guard<std::mutex> hold(lock);
            called = true;
        }
        calling.notify_one();
        application->get("Name");
    });
    {
        std::unique_lock<std::mutex> hold(lock);
        calling.wait(hold, [&] { return called; });
    }
    std::this_thread::sleep_for(500ms);  // the other call reaches the server and hangs
    const auto start = std::chrono::steady_clock::now();
    presentation.reset();
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    other.join();
    std::cout << "the last release of an object, held " << waited.count()
              << " ms by the hung server: the filter was asked " << counting->asked << " times\n";
    EXPECT_GE(waited, 1000ms);
    EXPECT_GE(counting->asked, 3);
}

// The same while the lookup of the name waits, before the call itself is made: a hang that
// starts there is cancelled alike.
TEST(CallWaker, WhileALookupWaitsTheFilterIsAskedOverAndOver) {
    testsupport::StandInProcess ppt({"--presentation", "Deck.pptx:4"});
    Microsoft::WRL::ComPtr<CountingFilter> counting;
    counting.Attach(new CountingFilter);
    const win32::com::MessageFilterInstall installed(counting);
    ppt.clearLog();
    ppt.hangLookup(2000ms);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ppt.application()->get("Version"), platform::Variant::text("16.0"));
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    std::cout << "a lookup that waited " << waited.count() << " ms: the filter was asked "
              << counting->asked << " times\n";
    EXPECT_GE(waited, 1500ms);
    EXPECT_GE(counting->asked, 3);
    EXPECT_EQ(ppt.callLog(), std::vector<std::string>{"Version"});
}

// The waker by itself, on a thread of its own that marks its calls as waiting and counts the
// wake-ups it gets: WM_NULL thread messages. Only a waker that stopped waking makes a count run
// into this limit.
constexpr auto WakerFaultLimit = 10s;

int wakeUpsWaiting() {
    int wakeUps = 0;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        if (!message.hwnd && message.message == WM_NULL) ++wakeUps;
    return wakeUps;
}

// Counts wake-ups until `enough` says so, given the count so far.
int countWakeUps(const std::function<bool(int)>& enough) {
    int wakeUps = 0;
    const auto deadline = std::chrono::steady_clock::now() + WakerFaultLimit;
    while (!enough(wakeUps) && std::chrono::steady_clock::now() < deadline) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_POSTMESSAGE);
        wakeUps += wakeUpsWaiting();
    }
    return wakeUps;
}

// Runs the test's calls on a thread of its own with a message queue, so that its waker is the
// only one there (the test main's apartment has one on this thread).
void onAThreadOfItsOwn(const std::function<void()>& calls) {
    std::thread thread([&] {
        MSG message;
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
        calls();
    });
    thread.join();
}

win32::KernelHandle manualResetEvent() {
    return win32::KernelHandle(CreateEventW(nullptr, TRUE, FALSE, nullptr));
}

// Once a call ended the waker goes idle, after at most the one wake-up it was about to post, and
// the next call wakes it again: an end that is not counted would wake the window for ever.
TEST(CallWaker, GoesQuietOnceTheCallEndsAndWakesTheNextOne) {
    int whileWaiting = 0, afterTheEnd = 0, forTheNext = 0;
    bool wentIdle = false;
    onAThreadOfItsOwn([&] {
        std::atomic<int> idle{0};
        const win32::com::CallWaker waker([&] { ++idle; });
        {
            const win32::com::CallWaker::Waiting call;
            whileWaiting = countWakeUps([](int wakeUps) { return wakeUps >= 2; });
        }
        const int idleAtTheEnd = idle;
        afterTheEnd = countWakeUps([&](int wakeUps) { return idle > idleAtTheEnd || wakeUps > 3; });
        wentIdle = idle > idleAtTheEnd;
        afterTheEnd += wakeUpsWaiting();  // posted just before it went idle
        const win32::com::CallWaker::Waiting next;
        forTheNext = countWakeUps([](int wakeUps) { return wakeUps >= 1; });
    });
    EXPECT_EQ(whileWaiting, 2);
    EXPECT_TRUE(wentIdle);
    EXPECT_LE(afterTheEnd, 1);
    EXPECT_EQ(forTheNext, 1);
}

// A call that begins just as the poster goes idle, after it said so and before it looks for a
// call: exactly one of the two takes the idle flag back, the wake-up is not left over to end
// the poster, and this call and the later ones are woken.
TEST(CallWaker, ACallBegunAsThePosterGoesIdleIsWokenAndSoAreTheLaterOnes) {
    bool held = false;
    int first = 0, later = 0;
    onAThreadOfItsOwn([&] {
        const win32::KernelHandle atTheRacePoint = manualResetEvent();
        const win32::KernelHandle begun = manualResetEvent();
        std::atomic<bool> hold{true};
        const win32::com::CallWaker waker([&] {
            if (!hold.exchange(false)) return;
            SetEvent(atTheRacePoint.get());
            WaitForSingleObject(begun.get(), static_cast<DWORD>(WakerFaultLimit / 1ms));
        });
        held = WaitForSingleObject(atTheRacePoint.get(),
                                   static_cast<DWORD>(WakerFaultLimit / 1ms)) == WAIT_OBJECT_0;
        {
            const win32::com::CallWaker::Waiting call;
            SetEvent(begun.get());
            first = countWakeUps([](int wakeUps) { return wakeUps >= 1; });
        }
        for (int i = 0; i < 3 && later == i; ++i) {
            const win32::com::CallWaker::Waiting call;
            later += countWakeUps([](int wakeUps) { return wakeUps >= 1; });
        }
    });
    ASSERT_TRUE(held);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(later, 3);
}

}  // namespace
