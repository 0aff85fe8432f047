#include "platform/win32/services/com/call_waker.h"

#include <utility>

#include "platform/errors.h"

namespace win32::com {
namespace {
thread_local CallWaker* threadWaker = nullptr;

KernelHandle autoResetEvent() {
    KernelHandle event(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    if (!event) throw platform::AutomationError("The call waker's event cannot be made");
    return event;
}
}  // namespace

CallWaker::CallWaker(GoingIdle goingIdle)
    : thread_(GetCurrentThreadId()),
      goingIdle_(std::move(goingIdle)),
      wake_(autoResetEvent()),
      poster_([this] { run(); }) {
    threadWaker = this;
}

CallWaker::~CallWaker() {
    if (threadWaker == this) threadWaker = nullptr;
    ending_ = true;
    SetEvent(wake_.get());
    poster_.join();
}

// Every operation on the three atomics is sequentially consistent. A call adds itself to
// waiting_ before it reads idle_; the poster sets idle_ before it reads waiting_. So either the
// call sees the poster idle and wakes it, or the poster sees the call and does not go to sleep:
// no call is left waiting unwoken. Only the side that turns idle_ back to false goes on; a call
// that did sets the event, and the poster waits for exactly that.
bool CallWaker::idleUntilACallWaits() {
    idle_ = true;
    if (goingIdle_) goingIdle_();
    if (waiting_ == 0 || !idle_.exchange(false)) WaitForSingleObject(wake_.get(), INFINITE);
    return !ending_;
}

void CallWaker::run() {
    for (;;) {
        if (waiting_ == 0 && !idleUntilACallWaits()) return;
        // Counting a period down; while counting, only the destructor sets the event.
        if (WaitForSingleObject(wake_.get(), periodMs) == WAIT_OBJECT_0) return;
        // A thread message that nobody handles, dispatched to nowhere.
        if (waiting_ > 0) PostThreadMessageW(thread_, WM_NULL, 0, 0);
    }
}

CallWaker::Waiting::Waiting() : waker_(threadWaker) {
    if (!waker_) return;
    ++waker_->waiting_;
    if (waker_->idle_ && waker_->idle_.exchange(false)) SetEvent(waker_->wake_.get());
}

CallWaker::Waiting::~Waiting() {
    if (waker_) --waker_->waiting_;
}

}  // namespace win32::com
