#include "platform/win32/services/com/dispatch_object.h"

#include <utility>

#include "platform/errors.h"
#include "platform/win32/services/com/bstr.h"
#include "platform/win32/services/com/call_waker.h"
#include "platform/win32/services/com/com_error.h"
#include "platform/win32/services/com/scoped_variant.h"
#include "platform/win32/services/com/variant_conversion.h"
#include "platform/win32/services/com/waited_release.h"

namespace win32::com {
namespace {

// The arguments of one Invoke, in the reversed order IDispatch expects.
class Arguments {
public:
    explicit Arguments(const std::vector<platform::Variant>& args) : values_(args.size()) {
        for (std::size_t i = 0; i < args.size(); ++i)
            com::toVariant(args[i], *values_[args.size() - 1 - i].get());
    }

    VARIANT* data() { return values_.empty() ? nullptr : values_.front().get(); }
    UINT count() const { return static_cast<UINT>(values_.size()); }

private:
    std::vector<com::ScopedVariant> values_;
};

// What a failing server left in EXCEPINFO; its strings are freed here.
class ExceptionInfo {
public:
    ExceptionInfo() : info_() {}
    ~ExceptionInfo() {
        // Each is adopted by a Bstr that frees it at once.
        for (BSTR text : {info_.bstrSource, info_.bstrDescription, info_.bstrHelpFile})
            com::Bstr::adopt(text);
    }
    ExceptionInfo(const ExceptionInfo&) = delete;
    ExceptionInfo& operator=(const ExceptionInfo&) = delete;

    EXCEPINFO* get() { return &info_; }
    std::string describe() {
        if (info_.pfnDeferredFillIn) info_.pfnDeferredFillIn(&info_);
        std::string text = com::utf8FromBstr(info_.bstrDescription);
        if (text.empty()) text = "no description";
        if (info_.scode) text += " [code " + com::hresultText(info_.scode) + "]";
        return text;
    }

private:
    EXCEPINFO info_;
};

}  // namespace

DispatchObject::DispatchObject(Microsoft::WRL::ComPtr<IDispatch> dispatch)
    : dispatch_(std::move(dispatch)) {
    if (!dispatch_) throw platform::AutomationError("No automation object");
}

DispatchObject::~DispatchObject() { releaseWaiting(dispatch_); }

DISPID DispatchObject::idOf(const std::string& name) {
    const CallWaker::Waiting waiting;
    com::Bstr wideName(name);
    LPOLESTR names[] = {wideName.get()};
    DISPID id = DISPID_UNKNOWN;
    const HRESULT hr = dispatch_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(hr)) com::raise("Looking up automation name '" + name + "' failed", hr);
    return id;
}

platform::Variant DispatchObject::invoke(const std::string& name, WORD flags, DISPPARAMS& params,
                                         bool wantResult) {
    const DISPID id = idOf(name);
    const CallWaker::Waiting waiting;
    com::ScopedVariant result;
    ExceptionInfo exception;
    UINT argumentError = 0;
    const HRESULT hr = dispatch_->Invoke(id,
                                         IID_NULL,
                                         LOCALE_USER_DEFAULT,
                                         flags,
                                         &params,
                                         wantResult ? result.get() : nullptr,
                                         exception.get(),
                                         &argumentError);
    if (hr == DISP_E_EXCEPTION)
        com::raise("Automation call '" + name + "' failed: " + exception.describe(), hr);
    if (FAILED(hr)) com::raise("Automation call '" + name + "' failed", hr);
    return wantResult ? com::fromVariant(*result) : platform::Variant();
}

platform::Variant DispatchObject::get(const std::string& name) {
    DISPPARAMS params = {nullptr, nullptr, 0, 0};
    return invoke(name, DISPATCH_METHOD | DISPATCH_PROPERTYGET, params, true);
}

void DispatchObject::put(const std::string& name, const platform::Variant& value) {
    Arguments args({value});
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params = {args.data(), &named, args.count(), 1};
    invoke(name, DISPATCH_PROPERTYPUT, params, false);
}

platform::Variant DispatchObject::call(const std::string& name,
                                       const std::vector<platform::Variant>& args) {
    Arguments values(args);
    DISPPARAMS params = {values.data(), nullptr, values.count(), 0};
    return invoke(name, DISPATCH_METHOD, params, true);
}

}  // namespace win32::com
