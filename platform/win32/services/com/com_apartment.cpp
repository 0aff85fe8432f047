#include "platform/win32/services/com/com_apartment.h"

#include <windows.h>
#include <ole2.h>
#include <wrl/client.h>

#include "platform/win32/services/com/message_filter.h"

#include "platform/win32/services/com/call_filter.h"
#include "platform/win32/services/com/call_waker.h"
#include "platform/win32/services/com/com_error.h"

namespace win32::com {

ComApartment::ComApartment(unsigned long callTimeoutMs) {
    const HRESULT hr = OleInitialize(nullptr);
    if (FAILED(hr)) com::raise("OleInitialize failed", hr);
    Microsoft::WRL::ComPtr<IMessageFilter> filter;
    filter.Attach(new CallFilter(callTimeoutMs));
    filter_ = std::make_unique<MessageFilterInstall>(std::move(filter));
    waker_ = std::make_unique<CallWaker>();
}

ComApartment::~ComApartment() {
    // The previous filter goes back, and both are released, before COM ends.
    waker_.reset();
    filter_.reset();
    OleUninitialize();
}

}  // namespace win32::com
