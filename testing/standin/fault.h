#pragma once
#include <optional>
#include <string>

#include "platform/errors.h"

namespace standin {

// How a call on the stand-in fails; a COM wrapper maps each kind to its HRESULT.
enum class Fault {
    Refused,       // generic failure (E_FAIL)
    CallRejected,  // RPC_E_CALL_REJECTED: the server is busy
    ServerBusy,    // RPC_E_SERVERCALL_RETRYLATER: a modal dialog is open, try again later
    ServerGone,    // RPC_E_DISCONNECTED / RPC_S_SERVER_UNAVAILABLE: the process has ended
    WrongType,     // a value of the wrong variant type (DISP_E_TYPEMISMATCH on a put)
    UnknownName,   // DISP_E_UNKNOWNNAME
};

// Every failure the stand-in raises carries its kind.
class StandInError : public platform::AutomationError {
public:
    StandInError(Fault fault, const std::string& name, const std::string& detail = {});
    Fault fault() const { return fault_; }

private:
    Fault fault_;
};

// "refused", "rejected", "gone", "wrongtype" as the control object takes them.
std::optional<Fault> parseFault(const std::string& text);

}  // namespace standin
