// The apartment's call filter: when it gives a waiting call up, what it does with a call the
// server turned away, and the waker that makes COM ask it while nothing else arrives.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/automation.h"
#include "platform/win32/services/com/call_filter.h"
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

}  // namespace
