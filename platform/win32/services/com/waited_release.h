#pragma once
#include <wrl/client.h>

#include "platform/win32/services/com/call_waker.h"

namespace win32::com {

// Drops a reference to another program's object as a call waits: the last release of a proxy
// goes to its server, and a hung server holds it like any other call, so it waits under the
// same cancel (the waker keeps the call filter asked).
template <class Interface>
void releaseWaiting(Microsoft::WRL::ComPtr<Interface>& reference) {
    if (!reference) return;
    const CallWaker::Waiting waiting;
    reference.Reset();
}

// Releases the reference that way when the scope ends, however it ends.
template <class Interface>
class ReleasedWaiting {
public:
    explicit ReleasedWaiting(Microsoft::WRL::ComPtr<Interface>& reference)
        : reference_(reference) {}
    ~ReleasedWaiting() { releaseWaiting(reference_); }
    ReleasedWaiting(const ReleasedWaiting&) = delete;
    ReleasedWaiting& operator=(const ReleasedWaiting&) = delete;

private:
    Microsoft::WRL::ComPtr<Interface>& reference_;
};

}  // namespace win32::com
