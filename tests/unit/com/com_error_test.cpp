// What a failed call's HRESULT says of the server, and the error raised for it: every code the
// classification names, its neighbours and a few plain failures.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "platform/errors.h"
#include "platform/win32/services/com/com_error.h"

namespace {

using Cause = platform::AutomationError::Cause;

const char* nameOf(Cause cause) {
    switch (cause) {
        case Cause::TurnedAway: return "turned away";
        case Cause::TimedOut: return "timed out";
        case Cause::Failed: return "failed";
    }
    return "?";
}

struct CauseCase {
    HRESULT hr;
    Cause cause;
};

TEST(ComError, EachHresultHasItsCauseAndTheRaisedErrorCarriesIt) {
    const CauseCase cases[] = {
        // A busy server, or a call that cannot be made at this moment: a moment later it may go
        // through.
        {RPC_E_CALL_REJECTED, Cause::TurnedAway},
        {RPC_E_SERVERCALL_RETRYLATER, Cause::TurnedAway},
        {RPC_E_SERVERCALL_REJECTED, Cause::TurnedAway},
        {RPC_E_CANTCALLOUT_ININPUTSYNCCALL, Cause::TurnedAway},  // 0x8001010D
        // Given up by the call filter, or by COM.
        {RPC_E_CALL_CANCELED, Cause::TimedOut},
        {RPC_E_TIMEOUT, Cause::TimedOut},
        // The codes beside them, and what a gone, refused or failing server answers.
        {RPC_E_INVALID_CALLDATA, Cause::Failed},  // 0x8001010C
        {RPC_E_WRONG_THREAD, Cause::Failed},      // 0x8001010E
        {RPC_E_DISCONNECTED, Cause::Failed},
        {RPC_E_SERVERFAULT, Cause::Failed},
        {HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE), Cause::Failed},
        {MK_E_UNAVAILABLE, Cause::Failed},
        {E_ACCESSDENIED, Cause::Failed},
        {DISP_E_EXCEPTION, Cause::Failed},
        {DISP_E_UNKNOWNNAME, Cause::Failed},
        {E_FAIL, Cause::Failed},
    };
    for (const CauseCase& c : cases) {
        const std::string label = win32::com::hresultText(c.hr);
        EXPECT_STREQ(nameOf(win32::com::causeOf(c.hr)), nameOf(c.cause)) << label;
        try {
            win32::com::raise("Automation call 'Name' failed", c.hr);
        } catch (const platform::AutomationError& e) {
            EXPECT_EQ(e.busy(), c.cause != Cause::Failed) << label;
            EXPECT_EQ(e.timedOut(), c.cause == Cause::TimedOut) << label;
            const std::string message = e.what();
            EXPECT_EQ(message.rfind("Automation call 'Name' failed", 0), 0u) << message;
            EXPECT_NE(message.find("(HRESULT " + label + ")"), std::string::npos) << message;
        }
    }
}

}  // namespace
