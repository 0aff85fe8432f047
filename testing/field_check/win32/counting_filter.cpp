#include "testing/field_check/win32/counting_filter.h"

#include "platform/automation.h"
#include "platform/win32/services/com/call_filter.h"
#include "testing/field_check/win32/interruption.h"

namespace fieldcheck {

CountingFilter::CountingFilter() {
    vantrels_.Attach(new win32::com::CallFilter(platform::CallTimeoutMs));
}

DWORD CountingFilter::HandleInComingCall(DWORD type, HTASK caller, DWORD tickCount,
                                         LPINTERFACEINFO info) {
    return vantrels_->HandleInComingCall(type, caller, tickCount, info);
}

DWORD CountingFilter::RetryRejectedCall(HTASK callee, DWORD tickCount, DWORD rejectType) {
    ++retries_;
    lastRejectType_ = rejectType;
    return vantrels_->RetryRejectedCall(callee, tickCount, rejectType);
}

DWORD CountingFilter::MessagePending(HTASK callee, DWORD tickCount, DWORD pendingType) {
    if (cancelOnInterruption_ && interrupted()) return PENDINGMSG_CANCELCALL;
    return vantrels_->MessagePending(callee, tickCount, pendingType);
}

}  // namespace fieldcheck
