#include "platform/win32/services/com/com_error.h"

#include <cstdio>

#include "platform/errors.h"
#include "platform/win32/system_error.h"
#include "platform/win32/text.h"

namespace win32::com {

std::string hresultText(HRESULT hr) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08lX", static_cast<unsigned long>(hr));
    return buffer;
}

platform::AutomationError::Cause causeOf(HRESULT hr) {
    using Cause = platform::AutomationError::Cause;
    switch (hr) {
        case RPC_E_CALL_REJECTED:          // turned away, and the call filter did not retry
        case RPC_E_SERVERCALL_RETRYLATER:  // the same, as the server answers it itself
        case RPC_E_SERVERCALL_REJECTED:
        // Made while the thread handled an input-synchronous message (a notification icon's
        // event sent by the shell): the same call made a moment later goes through.
        case RPC_E_CANTCALLOUT_ININPUTSYNCCALL: return Cause::TurnedAway;
        case RPC_E_CALL_CANCELED:  // given up by the call filter after its timeout
        case RPC_E_TIMEOUT: return Cause::TimedOut;
        default: return Cause::Failed;
    }
}

void raise(const std::string& what, HRESULT hr) {
    const std::string sentence = systemText(static_cast<DWORD>(hr));
    throw platform::AutomationError(
        what + (sentence.empty() ? "" : ": " + sentence) + " (HRESULT " + hresultText(hr) + ")",
        causeOf(hr));
}

}  // namespace win32::com
