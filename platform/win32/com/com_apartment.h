#pragma once
#include <memory>

#include "platform/automation.h"

namespace win32::com {

class MessageFilterInstall;

// The calling thread's COM apartment (OleInitialize) with the CallFilter installed, for as
// long as this object lives. Raises platform::AutomationError when COM cannot start. The
// header names no Windows type, so code that only holds an apartment stays portable.
class ComApartment {
public:
    explicit ComApartment(unsigned long callTimeoutMs = platform::CallTimeoutMs);
    ~ComApartment();
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    std::unique_ptr<MessageFilterInstall> filter_;
};

}  // namespace win32::com
