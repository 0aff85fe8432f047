#include "testing/bench/win32/late_bound.h"

namespace bench {

bool invokeByName(IDispatch* object, const wchar_t* name, WORD flags, VARIANT* result) {
    if (!object) return false;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    DISPID id = DISPID_UNKNOWN;
    if (FAILED(object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id))) return false;
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    return SUCCEEDED(
        object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &none, result, nullptr, nullptr));
}

bool get(IDispatch* object, const wchar_t* name, Value& result) {
    return invokeByName(object, name, DISPATCH_METHOD | DISPATCH_PROPERTYGET, result.get());
}

Microsoft::WRL::ComPtr<IDispatch> getObject(IDispatch* object, const wchar_t* name) {
    Value result;
    Microsoft::WRL::ComPtr<IDispatch> found;
    if (get(object, name, result) && V_VT(result.get()) == VT_DISPATCH)
        found = V_DISPATCH(result.get());
    return found;
}

}  // namespace bench
