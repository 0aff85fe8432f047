#pragma once
#include <memory>

#include "platform/automation.h"

namespace win32::com {

class CallWaker;
class MessageFilterInstall;

// The calling thread's COM apartment (OleInitialize) with the CallFilter installed and a
// CallWaker, so that the filter cancels a call at its timeout, for as long as this object lives.
// Raises platform::AutomationError when COM cannot start. The header names no Windows type, so code
// that only holds an apartment stays portable.
class ComApartment {
public:
    explicit ComApartment(unsigned long callTimeoutMs = platform::CallTimeoutMs);
    ~ComApartment();
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    std::unique_ptr<MessageFilterInstall> filter_;
    std::unique_ptr<CallWaker> waker_;
};

}  // namespace win32::com
