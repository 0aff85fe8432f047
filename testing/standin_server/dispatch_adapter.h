#pragma once
#include <atomic>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include <windows.h>
#include <oaidl.h>
#include <wrl/client.h>

#include "platform/automation.h"

namespace standin {

// Turns a failure of the wrapped object into the HRESULT that Invoke returns. S_OK means
// no special code: the failure is reported as DISP_E_EXCEPTION with its message.
using FaultMapper = std::function<HRESULT(const std::exception&)>;

// Where a call is asked at the gate: at the lookup of its name (GetIDsOfNames), or when it is
// made (Invoke).
enum class CallStage { Lookup, Invoke };

// Asked before a call reaches the wrapped object: S_OK lets it through, any other code is the
// call's answer instead. The call is named as the caller makes it, "put " before the name of an
// assignment; at the lookup with the name alone, as the lookup does not tell yet what the caller
// will do with it.
using CallGate = std::function<HRESULT(const platform::AutomationObject& target, CallStage stage,
                                       const std::string& call)>;

// Told the number of strong connections that other processes hold, each time COM adds or
// releases one (IExternalConnection).
using ConnectionWatch = std::function<void(unsigned long connections)>;

// Offers any platform::AutomationObject through IDispatch, so that another process can call
// it by name. Names get stable DISPIDs, compared without regard to case; objects returned by
// the wrapped object are wrapped in adapters of their own, with the same fault mapper and gate.
// An adapter made with a connection watch also offers IExternalConnection; the ones it hands
// out do not.
class DispatchAdapter final : public IDispatch, public IExternalConnection {
public:
    static Microsoft::WRL::ComPtr<IDispatch> create(platform::AutomationRef object,
                                                    FaultMapper mapFault = {}, CallGate gate = {},
                                                    ConnectionWatch watch = {});
    // The adapter behind an interface pointer of this process; null when it is not one.
    static DispatchAdapter* of(IUnknown* object);
    const platform::AutomationObject& wrapped() const { return *object_; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    DWORD STDMETHODCALLTYPE AddConnection(DWORD type, DWORD reserved) override;
    DWORD STDMETHODCALLTYPE ReleaseConnection(DWORD type, DWORD reserved,
                                              BOOL lastReleaseCloses) override;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                     DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argumentError) override;

private:
    DispatchAdapter(platform::AutomationRef object, FaultMapper mapFault, CallGate gate,
                    ConnectionWatch watch);
    ~DispatchAdapter() = default;

    HRESULT admission(CallStage stage, const std::string& call) const;

    DISPID idOf(const wchar_t* name);
    platform::Variant perform(const std::string& name, WORD flags, const DISPPARAMS& params);
    void served(const platform::Variant& value, VARIANT& out) const;
    HRESULT report(const std::string& name, const std::exception& failure, EXCEPINFO* exception);

    std::atomic<ULONG> references_{1};
    platform::AutomationRef object_;
    FaultMapper mapFault_;
    CallGate gate_;
    ConnectionWatch watch_;
    unsigned long connections_ = 0;
    std::vector<std::wstring> names_;  // DISPID n is names_[n - 1]
};

}  // namespace standin
