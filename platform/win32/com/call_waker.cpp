#include "platform/win32/com/call_waker.h"

#include <chrono>

namespace win32::com {
namespace {
thread_local CallWaker* threadWaker = nullptr;
}  // namespace

CallWaker::CallWaker() : thread_(GetCurrentThreadId()), poster_([this] { run(); }) {
    threadWaker = this;
}

CallWaker::~CallWaker() {
    if (threadWaker == this) threadWaker = nullptr;
    {
        const std::lock_guard<std::mutex> hold(lock_);
        ending_ = true;
    }
    changed_.notify_one();
    poster_.join();
}

void CallWaker::run() {
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
        changed_.wait(hold, [this] { return ending_ || waiting_ > 0; });
        if (ending_) return;
        // Woken while a call waits: a thread message that nobody handles, dispatched to nowhere.
        while (!ending_ && waiting_ > 0) {
            if (changed_.wait_for(hold, std::chrono::milliseconds(periodMs), [this] {
                    return ending_ || waiting_ == 0;
                }))
                break;
            PostThreadMessageW(thread_, WM_NULL, 0, 0);
        }
    }
}

CallWaker::Waiting::Waiting() : waker_(threadWaker) {
    if (!waker_) return;
    {
        const std::lock_guard<std::mutex> hold(waker_->lock_);
        ++waker_->waiting_;
    }
    waker_->changed_.notify_one();
}

CallWaker::Waiting::~Waiting() {
    if (!waker_) return;
    {
        const std::lock_guard<std::mutex> hold(waker_->lock_);
        --waker_->waiting_;
    }
    waker_->changed_.notify_one();
}

}  // namespace win32::com
