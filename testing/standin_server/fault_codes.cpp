#include "testing/standin_server/fault_codes.h"

#include "testing/standin/fault.h"

namespace standin {

HRESULT hresultForFault(const std::exception& failure) {
    const auto* fault = dynamic_cast<const standin::StandInError*>(&failure);
    if (!fault) return S_OK;
    switch (fault->fault()) {
        case standin::Fault::Refused:
            return S_OK;  // as PowerPoint does: an exception with a message
        case standin::Fault::CallRejected: return RPC_E_CALL_REJECTED;
        case standin::Fault::ServerBusy: return RPC_E_SERVERCALL_RETRYLATER;
        case standin::Fault::ServerGone: return RPC_E_DISCONNECTED;
        case standin::Fault::WrongType: return DISP_E_TYPEMISMATCH;
        case standin::Fault::UnknownName: return DISP_E_UNKNOWNNAME;
    }
    return S_OK;
}

}  // namespace standin
