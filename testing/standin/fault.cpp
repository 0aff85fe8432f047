#include "testing/standin/fault.h"

#include "platform/ascii_case.h"

namespace standin {
namespace {

const char* describe(Fault fault) {
    switch (fault) {
        case Fault::Refused: return "the call was refused";
        case Fault::CallRejected: return "the call was rejected by the callee (server busy)";
        case Fault::ServerBusy: return "the server is busy, try again later";
        case Fault::ServerGone: return "the server is gone (object disconnected from its clients)";
        case Fault::WrongType: return "type mismatch";
        case Fault::UnknownName: return "unknown name";
    }
    return "failed";
}

std::string message(Fault fault, const std::string& name, const std::string& detail) {
    std::string text = name + ": " + describe(fault);
    if (!detail.empty()) text += ": " + detail;
    return text;
}

}  // namespace

StandInError::StandInError(Fault fault, const std::string& name, const std::string& detail)
    : platform::AutomationError(message(fault, name, detail),
                                fault == Fault::CallRejected || fault == Fault::ServerBusy
                                    ? Cause::TurnedAway
                                    : Cause::Failed),
      fault_(fault) {}

std::optional<Fault> parseFault(const std::string& text) {
    const std::string t = platform::lowerAscii(text);
    if (t == "refused") return Fault::Refused;
    if (t == "rejected") return Fault::CallRejected;
    if (t == "busy") return Fault::ServerBusy;
    if (t == "gone") return Fault::ServerGone;
    if (t == "wrongtype") return Fault::WrongType;
    return std::nullopt;
}

}  // namespace standin
