#include "platform/win32/services/com/message_filter.h"

namespace win32::com {

HRESULT MessageFilter::QueryInterface(REFIID iid, void** out) {
    if (!out) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IMessageFilter) {
        *out = static_cast<IMessageFilter*>(this);
        AddRef();
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

ULONG MessageFilter::Release() {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
}

MessageFilterInstall::MessageFilterInstall(Microsoft::WRL::ComPtr<IMessageFilter> filter) {
    CoRegisterMessageFilter(filter.Get(), &previous_);
}

MessageFilterInstall::~MessageFilterInstall() {
    // Ours comes back through `installed` and is released with it.
    Microsoft::WRL::ComPtr<IMessageFilter> installed;
    CoRegisterMessageFilter(previous_.Get(), &installed);
}

}  // namespace win32::com
