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

namespace win32 {

// Turns a failure of the wrapped object into the HRESULT that Invoke returns. S_OK means
// no special code: the failure is reported as DISP_E_EXCEPTION with its message.
using FaultMapper = std::function<HRESULT(const std::exception&)>;

// Offers any platform::AutomationObject through IDispatch, so that another process can call
// it by name. Names get stable DISPIDs, compared without regard to case; objects returned by
// the wrapped object are wrapped in adapters of their own.
class DispatchAdapter final : public IDispatch {
public:
    static Microsoft::WRL::ComPtr<IDispatch> create(platform::AutomationRef object,
                                                    FaultMapper mapFault = {});

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                     DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argumentError) override;

private:
    DispatchAdapter(platform::AutomationRef object, FaultMapper mapFault);
    ~DispatchAdapter() = default;

    DISPID idOf(const wchar_t* name);
    platform::Variant perform(const std::string& name, WORD flags, const DISPPARAMS& params);
    void served(const platform::Variant& value, VARIANT& out) const;
    HRESULT report(const std::string& name, const std::exception& failure, EXCEPINFO* exception);

    std::atomic<ULONG> references_{1};
    platform::AutomationRef object_;
    FaultMapper mapFault_;
    std::vector<std::wstring> names_;  // DISPID n is names_[n - 1]
};

}  // namespace win32
