#pragma once
#include <memory>

namespace win32 {

class MessageFilterInstall;

// The calling thread's COM apartment (OleInitialize) with the CallFilter installed, for as
// long as this object lives. Raises platform::AutomationError when COM cannot start. The
// header names no Windows type, so code that only holds an apartment stays portable.
class ComApartment {
public:
    static constexpr unsigned long defaultCallTimeoutMs = 5000;

    explicit ComApartment(unsigned long callTimeoutMs = defaultCallTimeoutMs);
    ~ComApartment();
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    std::unique_ptr<MessageFilterInstall> filter_;
};

}  // namespace win32
