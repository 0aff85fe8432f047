#include "testing/standin_server/dispatch_adapter.h"

#include <cwchar>
#include <new>
#include <utility>

#include "platform/errors.h"
#include "platform/win32/services/com/bstr.h"
#include "platform/win32/services/com/dispatch_object.h"
#include "platform/win32/services/com/variant_conversion.h"
#include "platform/win32/text.h"

namespace standin {
namespace {

// Asked for by DispatchAdapter::of: only an adapter of this process answers it, with itself.
// {6F3C2A4E-8D1B-4C7A-9E55-2B7D0C913A61}
constexpr GUID adapterIid = {
    0x6f3c2a4e, 0x8d1b, 0x4c7a, {0x9e, 0x55, 0x2b, 0x7d, 0x0c, 0x91, 0x3a, 0x61}};

}  // namespace

Microsoft::WRL::ComPtr<IDispatch> DispatchAdapter::create(platform::AutomationRef object,
                                                          FaultMapper mapFault, CallGate gate,
                                                          ConnectionWatch watch) {
    if (!object) throw platform::AutomationError("No automation object to offer");
    Microsoft::WRL::ComPtr<IDispatch> adapter;
    adapter.Attach(static_cast<IDispatch*>(new DispatchAdapter(
        std::move(object), std::move(mapFault), std::move(gate), std::move(watch))));
    return adapter;
}

DispatchAdapter* DispatchAdapter::of(IUnknown* object) {
    DispatchAdapter* adapter = nullptr;
    if (!object || FAILED(object->QueryInterface(adapterIid, reinterpret_cast<void**>(&adapter))))
        return nullptr;
    adapter->Release();  // the caller's pointer keeps it alive
    return adapter;
}

void DispatchAdapter::served(const platform::Variant& value, VARIANT& out) const {
    const bool local = value.type() == platform::Variant::Type::Object &&
                       !dynamic_cast<win32::com::DispatchObject*>(value.asObject().get());
    if (!local) return win32::com::toVariant(value, out);
    // An object of this process goes out behind an adapter of its own.
    out.pdispVal = create(value.asObject(), mapFault_, gate_).Detach();
    out.vt = VT_DISPATCH;
}

DispatchAdapter::DispatchAdapter(platform::AutomationRef object, FaultMapper mapFault,
                                 CallGate gate, ConnectionWatch watch)
    : object_(std::move(object)),
      mapFault_(std::move(mapFault)),
      gate_(std::move(gate)),
      watch_(std::move(watch)) {}

HRESULT DispatchAdapter::QueryInterface(REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid == IID_IUnknown || iid == IID_IDispatch)
        *out = static_cast<IDispatch*>(this);
    else if (iid == IID_IExternalConnection && watch_)
        *out = static_cast<IExternalConnection*>(this);
    else if (iid == adapterIid)
        *out = this;
    if (!*out) return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

DWORD DispatchAdapter::AddConnection(DWORD type, DWORD) {
    if (type & EXTCONN_STRONG) {
        ++connections_;
        watch_(connections_);
    }
    return connections_;
}

DWORD DispatchAdapter::ReleaseConnection(DWORD type, DWORD, BOOL) {
    if ((type & EXTCONN_STRONG) && connections_ > 0) {
        --connections_;
        watch_(connections_);
    }
    return connections_;
}

HRESULT DispatchAdapter::admission(CallStage stage, const std::string& call) const {
    return gate_ ? gate_(*object_, stage, call) : S_OK;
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
        if (count > 0 && names[0]) {
            const HRESULT admitted = admission(CallStage::Lookup, win32::narrow(names[0]));
            if (admitted != S_OK) return admitted;
        }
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
        object_->put(name, win32::com::fromVariant(params.rgvarg[0]));
        return {};
    }
    if ((flags & DISPATCH_PROPERTYGET) && params.cArgs == 0) return object_->get(name);
    std::vector<platform::Variant> args;
    args.reserve(params.cArgs);
    for (UINT i = params.cArgs; i > 0; --i)
        args.push_back(win32::com::fromVariant(params.rgvarg[i - 1]));
    return object_->call(name, args);
}

HRESULT DispatchAdapter::report(const std::string& name, const std::exception& failure,
                                EXCEPINFO* exception) {
    const HRESULT mapped = mapFault_ ? mapFault_(failure) : S_OK;
    if (mapped != S_OK) return mapped;
    if (exception) {
        *exception = EXCEPINFO();
        exception->bstrSource = win32::com::Bstr(name).release();
        exception->bstrDescription = win32::com::Bstr(failure.what()).release();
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
        name = win32::narrow(names_[id - 1]);
        const bool assigns = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
        const HRESULT admitted = admission(CallStage::Invoke, assigns ? "put " + name : name);
        if (admitted != S_OK) return admitted;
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

}  // namespace standin
