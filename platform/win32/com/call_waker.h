#pragma once
#include <condition_variable>
#include <mutex>
#include <thread>

#include <windows.h>

namespace win32::com {

// COM asks the call filter's MessagePending, and so can cancel a call at its timeout, only when
// a message arrives during the wait. A program idle in the notification area may get none for
// the whole of a hang: while a call of the apartment's thread waits, this posts a harmless
// message to it every few hundred milliseconds.
class CallWaker {
public:
    static constexpr DWORD periodMs = 250;

    // Wakes the calling thread, the apartment's, for as long as it lives.
    CallWaker();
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

    const DWORD thread_;
    std::mutex lock_;
    std::condition_variable changed_;
    int waiting_ = 0;
    bool ending_ = false;
    std::thread poster_;
};

}  // namespace win32::com
