#pragma once
#include <atomic>
#include <functional>
#include <thread>

#include <windows.h>

#include "platform/win32/handles.h"

namespace win32::com {

// COM asks the call filter's MessagePending, and so can cancel a call at its timeout, only when
// a message arrives during the wait. A program idle in the notification area may get none for
// the whole of a hang: while a call of the apartment's thread waits, this posts a harmless
// message to it every few hundred milliseconds.
//
// A call's start is an atomic increment and a read, its end a decrement; neither wakes the
// posting thread while it counts its periods down: only the first call after the poster went idle
// wakes it. The poster goes idle when it finds no call waiting at the end of a period, so the
// calls of a status tick wake it once.
class CallWaker {
public:
    static constexpr DWORD periodMs = 250;

    // Runs on the posting thread each time it goes idle, after it said so and before it looks
    // for a waiting call once more: where a call's start meets the poster's going idle. The
    // apartment gives none; a test holds the poster there.
    using GoingIdle = std::function<void()>;

    // Wakes the calling thread, the apartment's, for as long as it lives.
    explicit CallWaker(GoingIdle goingIdle = {});
    // Ends the posting thread and waits for it.
    ~CallWaker();
    CallWaker(const CallWaker&) = delete;
    CallWaker& operator=(const CallWaker&) = delete;

    // Marks an outgoing call of this thread as waiting while it lives; nothing where the thread
    // has no waker (an apartment of someone else's).
    class Waiting {
    public:
        Waiting();
        ~Waiting();
        Waiting(const Waiting&) = delete;
        Waiting& operator=(const Waiting&) = delete;

    private:
        CallWaker* waker_;
    };

private:
    void run();
    // Returns once a call waits, false when the waker ends instead.
    bool idleUntilACallWaits();

    const DWORD thread_;
    const GoingIdle goingIdle_;
    std::atomic<int> waiting_{0};
    // Set by the poster as it goes idle; taken back by the call that then wakes it, or by the
    // poster itself when it finds a call waiting after all. Whoever takes it decides who waits.
    std::atomic<bool> idle_{false};
    std::atomic<bool> ending_{false};
    // Auto-reset: set once by the call that took idle_, or by the destructor.
    KernelHandle wake_;
    std::thread poster_;
};

}  // namespace win32::com
