#include "testing/standin_server/dispatch_adapter.h"

#include <cwchar>
#include <new>
#include <utility>

#include "platform/errors.h"
#include "platform/win32/com/bstr.h"
#include "platform/win32/com/dispatch_object.h"
#include "platform/win32/com/variant_conversion.h"
#include "platform/win32/text.h"

namespace win32 {

Microsoft::WRL::ComPtr<IDispatch> DispatchAdapter::create(platform::AutomationRef object,
                                                          FaultMapper mapFault) {
    if (!object) throw platform::AutomationError("No automation object to offer");
    Microsoft::WRL::ComPtr<IDispatch> adapter;
    adapter.Attach(new DispatchAdapter(std::move(object), std::move(mapFault)));
    return adapter;
}

void DispatchAdapter::served(const platform::Variant& value, VARIANT& out) const {
    const bool local = value.type() == platform::Variant::Type::Object &&
                       !dynamic_cast<DispatchObject*>(value.asObject().get());
    if (!local) return com::toVariant(value, out);
    // An object of this process goes out behind an adapter of its own.
    out.pdispVal = create(value.asObject(), mapFault_).Detach();
    out.vt = VT_DISPATCH;
}

DispatchAdapter::DispatchAdapter(platform::AutomationRef object, FaultMapper mapFault)
    : object_(std::move(object)), mapFault_(std::move(mapFault)) {}

HRESULT DispatchAdapter::QueryInterface(REFIID iid, void** out) {
    if (!out) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDispatch) {
        *out = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

ULONG DispatchAdapter::AddRef() { return ++references_; }

ULONG DispatchAdapter::Release() {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
}

HRESULT DispatchAdapter::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT DispatchAdapter::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info) *info = nullptr;
    return DISP_E_BADINDEX;
}

DISPID DispatchAdapter::idOf(const wchar_t* name) {
    const int length = static_cast<int>(std::wcslen(name));
    for (std::size_t i = 0; i < names_.size(); ++i) {
        const std::wstring& known = names_[i];
        if (CompareStringOrdinal(
                known.c_str(), static_cast<int>(known.size()), name, length, TRUE) == CSTR_EQUAL)
            return static_cast<DISPID>(i + 1);
    }
    names_.emplace_back(name);
    return static_cast<DISPID>(names_.size());
}

HRESULT DispatchAdapter::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    if (!names || !ids) return E_POINTER;
    try {
        // Only the member name is looked up; there are no named arguments to resolve.
        for (UINT i = 0; i < count; ++i)
            ids[i] = i == 0 && names[0] ? idOf(names[0]) : DISPID_UNKNOWN;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return count > 1 ? DISP_E_UNKNOWNNAME : S_OK;
}

platform::Variant DispatchAdapter::perform(const std::string& name, WORD flags,
                                           const DISPPARAMS& params) {
    if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
        if (params.cArgs < 1)
            throw platform::AutomationError("'" + name + "' needs a value to assign");
        // The assigned value comes first: it is the named argument DISPID_PROPERTYPUT.
        object_->put(name, com::fromVariant(params.rgvarg[0]));
        return {};
    }
    if ((flags & DISPATCH_PROPERTYGET) && params.cArgs == 0) return object_->get(name);
    std::vector<platform::Variant> args;
    args.reserve(params.cArgs);
    for (UINT i = params.cArgs; i > 0; --i) args.push_back(com::fromVariant(params.rgvarg[i - 1]));
    return object_->call(name, args);
}

HRESULT DispatchAdapter::report(const std::string& name, const std::exception& failure,
                                EXCEPINFO* exception) {
    const HRESULT mapped = mapFault_ ? mapFault_(failure) : S_OK;
    if (mapped != S_OK) return mapped;
    if (exception) {
        *exception = EXCEPINFO();
        exception->bstrSource = com::Bstr(name).release();
        exception->bstrDescription = com::Bstr(failure.what()).release();
        exception->scode = E_FAIL;
    }
    return DISP_E_EXCEPTION;
}

HRESULT DispatchAdapter::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                VARIANT* result, EXCEPINFO* exception, UINT*) {
    if (!params) return E_POINTER;
    if (id < 1 || static_cast<std::size_t>(id) > names_.size()) return DISP_E_MEMBERNOTFOUND;
    if (result) VariantInit(result);
    std::string name;
    try {
        name = narrow(names_[id - 1]);
        const platform::Variant value = perform(name, flags, *params);
        if (result) served(value, *result);
        return S_OK;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (const std::exception& failure) {
        try {
            return report(name, failure, exception);
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        }
    }
}

}  // namespace win32
