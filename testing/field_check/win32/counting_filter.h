#pragma once
#include <wrl/client.h>

#include "platform/win32/services/com/message_filter.h"

namespace fieldcheck {

// The apartment's message filter while the check runs. Vantrel's own CallFilter answers every
// question COM asks, so the calls are given up and turned away as Vantrel's are; this one only
// counts how often COM asks about a call the server turned away (and its last answer), and
// cancels a waiting call at once when the check is interrupted, until its clean-up begins.
class CountingFilter final : public win32::com::MessageFilter {
public:
    CountingFilter();

    DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD type, HTASK caller, DWORD tickCount,
                                               LPINTERFACEINFO info) override;
    DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK callee, DWORD tickCount,
                                              DWORD rejectType) override;
    DWORD STDMETHODCALLTYPE MessagePending(HTASK callee, DWORD tickCount,
                                           DWORD pendingType) override;

    // From now on an interruption cancels nothing: the clean-up's calls must go through.
    void stopCancelling() { cancelOnInterruption_ = false; }
    void resetCount() {
        retries_ = 0;
        lastRejectType_ = 0;
    }
    unsigned retries() const { return retries_; }
    // SERVERCALL_REJECTED (1) or SERVERCALL_RETRYLATER (2); 0 before any was asked.
    DWORD lastRejectType() const { return lastRejectType_; }

private:
    ~CountingFilter() override = default;
    Microsoft::WRL::ComPtr<IMessageFilter> vantrels_;
    unsigned retries_ = 0;
    DWORD lastRejectType_ = 0;
    bool cancelOnInterruption_ = true;
};

}  // namespace fieldcheck
