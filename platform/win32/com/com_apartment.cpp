#include "platform/win32/com/com_apartment.h"

#include <windows.h>
#include <ole2.h>
#include <wrl/client.h>

#include "platform/win32/com/call_filter.h"
#include "platform/win32/com/com_error.h"

namespace win32 {

ComApartment::ComApartment(unsigned long callTimeoutMs) {
    const HRESULT hr = OleInitialize(nullptr);
    if (FAILED(hr)) com::raise("OleInitialize failed", hr);
    Microsoft::WRL::ComPtr<IMessageFilter> filter;
    filter.Attach(new CallFilter(callTimeoutMs));
    CoRegisterMessageFilter(filter.Get(), &previousFilter_);
}

ComApartment::~ComApartment() {
    // Puts the previous filter back; ours comes back through `ours` and is released with it.
    Microsoft::WRL::ComPtr<IMessageFilter> ours;
    CoRegisterMessageFilter(previousFilter_, &ours);
    if (previousFilter_) previousFilter_->Release();
    OleUninitialize();
}

}  // namespace win32
