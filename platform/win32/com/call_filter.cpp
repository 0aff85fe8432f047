#include "platform/win32/com/call_filter.h"

namespace win32 {

HRESULT CallFilter::QueryInterface(REFIID iid, void** out) {
    if (!out) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IMessageFilter) {
        *out = static_cast<IMessageFilter*>(this);
        AddRef();
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

ULONG CallFilter::Release() {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
}

DWORD CallFilter::HandleInComingCall(DWORD, HTASK, DWORD, LPINTERFACEINFO) {
    return SERVERCALL_ISHANDLED;
}

DWORD CallFilter::RetryRejectedCall(HTASK, DWORD, DWORD) {
    return static_cast<DWORD>(-1);  // cancel: the caller sees RPC_E_CALL_REJECTED
}

DWORD CallFilter::MessagePending(HTASK, DWORD tickCount, DWORD) {
    return tickCount >= timeout_ ? PENDINGMSG_CANCELCALL : PENDINGMSG_WAITDEFPROCESS;
}

}  // namespace win32
