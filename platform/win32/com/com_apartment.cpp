#include "platform/win32/com/com_apartment.h"

#include <windows.h>
#include <ole2.h>
#include <wrl/client.h>

#include "platform/win32/com/call_filter.h"
#include "platform/win32/com/com_error.h"

namespace win32 {

// The filter that ours replaced; it goes back at the end.
struct ComApartment::PreviousFilter {
    Microsoft::WRL::ComPtr<IMessageFilter> filter;
};

ComApartment::ComApartment(unsigned long callTimeoutMs)
    : previous_(std::make_unique<PreviousFilter>()) {
    const HRESULT hr = OleInitialize(nullptr);
    if (FAILED(hr)) com::raise("OleInitialize failed", hr);
    Microsoft::WRL::ComPtr<IMessageFilter> filter;
    filter.Attach(new CallFilter(callTimeoutMs));
    CoRegisterMessageFilter(filter.Get(), &previous_->filter);
}

ComApartment::~ComApartment() {
    // Puts the previous filter back; ours comes back through `ours`. Both are released before
    // COM ends.
    {
        Microsoft::WRL::ComPtr<IMessageFilter> ours;
        CoRegisterMessageFilter(previous_->filter.Get(), &ours);
    }
    previous_.reset();
    OleUninitialize();
}

}  // namespace win32
