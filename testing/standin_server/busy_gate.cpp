#include "testing/standin_server/busy_gate.h"

#include "testing/standin_server/server_objects.h"

namespace standin {
namespace {

bool turnsAway(standin::PowerPointModel& model, const platform::AutomationObject& target) {
    return model.busyNow() && !isControlObject(target);
}

}  // namespace

CallGate busyGate(standin::PowerPointModel& model) {
    return [&model](const platform::AutomationObject& target, CallStage, const std::string& call) {
        if (!turnsAway(model, target)) return S_OK;
        model.logCall(call);
        return RPC_E_SERVERCALL_RETRYLATER;
    };
}

DWORD BusyMessageFilter::HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO info) {
    if (!info || info->iid != IID_IDispatch) return SERVERCALL_ISHANDLED;
    const DispatchAdapter* target = DispatchAdapter::of(info->pUnk);
    return target && turnsAway(model_, target->wrapped()) ? SERVERCALL_RETRYLATER
                                                          : SERVERCALL_ISHANDLED;
}

// The server makes no calls of its own.
DWORD BusyMessageFilter::RetryRejectedCall(HTASK, DWORD, DWORD) { return static_cast<DWORD>(-1); }

DWORD BusyMessageFilter::MessagePending(HTASK, DWORD, DWORD) { return PENDINGMSG_WAITDEFPROCESS; }

}  // namespace standin
