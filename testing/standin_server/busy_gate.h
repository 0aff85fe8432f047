#pragma once
#include "platform/win32/services/com/message_filter.h"
#include "testing/standin/powerpoint_model.h"
#include "testing/standin_server/dispatch_adapter.h"

namespace standin {

// While the model is busy (a modal dialog is open), calls to PowerPoint's objects are turned
// away with RPC_E_SERVERCALL_RETRYLATER before they reach it, and logged as the gate names them
// (at the lookup of a name, the name alone); the control object stays reachable. This is the
// adapters' gate.
CallGate busyGate(standin::PowerPointModel& model);

// The server apartment's message filter, as an office program registers one: while the model is
// busy it answers SERVERCALL_RETRYLATER for calls to PowerPoint's objects, so that on Windows
// COM turns them away before the object sees them (and the call log does not show them) and the
// caller's filter decides whether to retry. Wine's COM ignores that answer and lets the call
// through to the gate above. Calls to the control object, and COM's own calls, are handled.
class BusyMessageFilter final : public win32::com::MessageFilter {
public:
    explicit BusyMessageFilter(standin::PowerPointModel& model) : model_(model) {}

    DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD type, HTASK caller, DWORD tickCount,
                                               LPINTERFACEINFO info) override;
    DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK callee, DWORD tickCount,
                                              DWORD rejectType) override;
    DWORD STDMETHODCALLTYPE MessagePending(HTASK callee, DWORD tickCount,
                                           DWORD pendingType) override;

private:
    ~BusyMessageFilter() override = default;
    standin::PowerPointModel& model_;
};

}  // namespace standin
