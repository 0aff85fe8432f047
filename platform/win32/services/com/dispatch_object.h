#pragma once
#include <string>
#include <vector>

#include <windows.h>
#include <oaidl.h>
#include <wrl/client.h>

#include "platform/automation.h"

namespace win32::com {

// A late-bound object behind IDispatch: every call looks the name up, then invokes it.
class DispatchObject final : public platform::AutomationObject {
public:
    explicit DispatchObject(Microsoft::WRL::ComPtr<IDispatch> dispatch);
    // The last reference goes under the cancel, as a call does.
    ~DispatchObject() override;
    DispatchObject(const DispatchObject&) = delete;
    DispatchObject& operator=(const DispatchObject&) = delete;

    platform::Variant get(const std::string& name) override;
    void put(const std::string& name, const platform::Variant& value) override;
    platform::Variant call(const std::string& name,
                           const std::vector<platform::Variant>& args) override;

    IDispatch* dispatch() const { return dispatch_.Get(); }

private:
    DISPID idOf(const std::string& name);
    platform::Variant invoke(const std::string& name, WORD flags, DISPPARAMS& params,
                             bool wantResult);

    Microsoft::WRL::ComPtr<IDispatch> dispatch_;
};

}  // namespace win32::com
