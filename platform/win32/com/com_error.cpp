#include "platform/win32/com/com_error.h"

#include <cstdio>

#include "platform/errors.h"
#include "platform/win32/handles.h"
#include "platform/win32/text.h"

namespace win32::com {
namespace {

// The system's sentence for the code, e.g. "Call was rejected by callee."; empty if none.
std::string systemText(HRESULT hr) {
    wchar_t* raw = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr,
        static_cast<DWORD>(hr),
        0,
        reinterpret_cast<wchar_t*>(&raw),
        0,
        nullptr);
    const LocalMemory<wchar_t> text(raw);
    if (!text) return {};
    std::string utf8 = narrow(text.get(), length);
    while (!utf8.empty() && (utf8.back() == '\n' || utf8.back() == '\r' || utf8.back() == ' '))
        utf8.pop_back();
    return utf8;
}

}  // namespace

std::string hresultText(HRESULT hr) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08lX", static_cast<unsigned long>(hr));
    return buffer;
}

bool isBusy(HRESULT hr) {
    switch (hr) {
        case RPC_E_CALL_REJECTED:          // turned away, and the call filter did not retry
        case RPC_E_SERVERCALL_RETRYLATER:  // the same, as the server answers it itself
        case RPC_E_SERVERCALL_REJECTED:
        case RPC_E_CALL_CANCELED:  // given up by the call filter after its timeout
        case RPC_E_TIMEOUT: return true;
        default: return false;
    }
}

void raise(const std::string& what, HRESULT hr) {
    const std::string sentence = systemText(hr);
    throw platform::AutomationError(
        what + (sentence.empty() ? "" : ": " + sentence) + " (HRESULT " + hresultText(hr) + ")",
        isBusy(hr) ? platform::AutomationError::Cause::Busy
                   : platform::AutomationError::Cause::Failed);
}

}  // namespace win32::com
