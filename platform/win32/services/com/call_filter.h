#pragma once
#include "platform/win32/services/com/message_filter.h"

namespace win32::com {

// The apartment's message filter for outgoing calls: a call the server rejects as busy fails
// at once (RPC_E_CALL_REJECTED) instead of being retried, and a call still waiting for its
// answer after the timeout is cancelled (RPC_E_CALL_CANCELED) the next time a message arrives,
// so a hung server cannot freeze the GUI thread. Messages that arrive meanwhile get the
// default treatment. Incoming calls are always accepted.
// Wine 8 asks MessagePending only for posted, sent and paint messages (not timers), and a
// cancelled call there still waits for the server's answer before it fails.
class CallFilter final : public MessageFilter {
public:
    explicit CallFilter(DWORD timeoutMilliseconds) : timeout_(timeoutMilliseconds) {}

    DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD type, HTASK caller, DWORD tickCount,
                                               LPINTERFACEINFO info) override;
    DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK callee, DWORD tickCount,
                                              DWORD rejectType) override;
    DWORD STDMETHODCALLTYPE MessagePending(HTASK callee, DWORD tickCount,
                                           DWORD pendingType) override;

private:
    ~CallFilter() override = default;
    DWORD timeout_;
};

}  // namespace win32::com
