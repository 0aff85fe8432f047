#include "platform/win32/services/com/call_filter.h"

namespace win32::com {

DWORD CallFilter::HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO) {
    return SERVERCALL_ISHANDLED;
}

DWORD CallFilter::RetryRejectedCall(HTASK, DWORD, DWORD) {
    return static_cast<DWORD>(-1);  // cancel: the caller sees RPC_E_CALL_REJECTED
}

DWORD CallFilter::MessagePending(HTASK, DWORD tickCount, DWORD) {
    return tickCount >= timeout_ ? PENDINGMSG_CANCELCALL : PENDINGMSG_WAITDEFPROCESS;
}

}  // namespace win32::com
