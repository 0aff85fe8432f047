#include "testing/field_check/win32/hresult_text.h"

#include "platform/win32/services/com/com_error.h"
#include "platform/win32/system_error.h"

namespace fieldcheck {
namespace {

struct Named {
    HRESULT code;
    const char* name;
};

// The answers a late-bound caller of another program meets, by name.
const Named Names[] = {
    {S_OK, "S_OK"},
    {E_FAIL, "E_FAIL"},
    {E_NOTIMPL, "E_NOTIMPL"},
    {E_NOINTERFACE, "E_NOINTERFACE"},
    {E_INVALIDARG, "E_INVALIDARG"},
    {E_ACCESSDENIED, "E_ACCESSDENIED"},
    {RPC_E_CALL_REJECTED, "RPC_E_CALL_REJECTED"},
    {RPC_E_CALL_CANCELED, "RPC_E_CALL_CANCELED"},
    {RPC_E_SERVERCALL_RETRYLATER, "RPC_E_SERVERCALL_RETRYLATER"},
    {RPC_E_SERVERCALL_REJECTED, "RPC_E_SERVERCALL_REJECTED"},
    {RPC_E_CANTCALLOUT_ININPUTSYNCCALL, "RPC_E_CANTCALLOUT_ININPUTSYNCCALL"},
    {RPC_E_DISCONNECTED, "RPC_E_DISCONNECTED"},
    {RPC_E_TIMEOUT, "RPC_E_TIMEOUT"},
    {HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE), "RPC_S_SERVER_UNAVAILABLE"},
    {DISP_E_EXCEPTION, "DISP_E_EXCEPTION"},
    {DISP_E_MEMBERNOTFOUND, "DISP_E_MEMBERNOTFOUND"},
    {DISP_E_UNKNOWNNAME, "DISP_E_UNKNOWNNAME"},
    {DISP_E_TYPEMISMATCH, "DISP_E_TYPEMISMATCH"},
    {DISP_E_BADPARAMCOUNT, "DISP_E_BADPARAMCOUNT"},
    {DISP_E_PARAMNOTOPTIONAL, "DISP_E_PARAMNOTOPTIONAL"},
    {MK_E_UNAVAILABLE, "MK_E_UNAVAILABLE"},
    {CO_E_CLASSSTRING, "CO_E_CLASSSTRING"},
    {REGDB_E_CLASSNOTREG, "REGDB_E_CLASSNOTREG"},
};

}  // namespace

std::string hresultText(HRESULT hr) {
    std::string text = win32::com::hresultText(hr);
    for (const Named& named : Names)
        if (named.code == hr) text += std::string(" ") + named.name;
    const std::string sentence = win32::systemText(static_cast<DWORD>(hr));
    if (!sentence.empty()) text += " (" + sentence + ")";
    return text;
}

}  // namespace fieldcheck
