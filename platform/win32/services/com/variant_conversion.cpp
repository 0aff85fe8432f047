#include "platform/win32/services/com/variant_conversion.h"

#include <cstdint>
#include <limits>
#include <string>

#include "platform/errors.h"
#include "platform/win32/services/com/bstr.h"
#include "platform/win32/services/com/com_error.h"
#include "platform/win32/services/com/dispatch_object.h"
#include "platform/win32/services/com/scoped_variant.h"

namespace win32::com {
namespace {

using platform::Variant;

// Some SDKs declare the source of VariantCopyInd and VariantChangeType without const; neither
// writes to it.
VARIANT* source(const VARIANT& value) { return const_cast<VARIANT*>(&value); }

Variant fromUnsigned(std::uint64_t value) {
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        throw platform::AutomationError("Automation value " + std::to_string(value) +
                                        " does not fit a 64-bit signed integer");
    return Variant::integer(static_cast<std::int64_t>(value));
}

Variant fromReference(const VARIANT& value) {
    ScopedVariant copy;
    const HRESULT hr = VariantCopyInd(copy.get(), source(value));
    if (FAILED(hr)) raise("Cannot read automation value by reference", hr);
    return fromVariant(*copy);
}

Variant throughText(const VARIANT& value) {
    ScopedVariant text;
    const HRESULT hr = VariantChangeType(text.get(), source(value), 0, VT_BSTR);
    if (FAILED(hr))
        raise("Cannot convert automation value of type " + std::to_string(value.vt) + " to text",
              hr);
    return Variant::text(utf8FromBstr((*text).bstrVal));
}

}  // namespace

Variant fromVariant(const VARIANT& value) {
    if (value.vt & VT_BYREF) return fromReference(value);
    switch (value.vt) {
        case VT_EMPTY:
        case VT_NULL: return Variant();
        case VT_BOOL: return Variant::boolean(value.boolVal != VARIANT_FALSE);
        case VT_I1: return Variant::integer(static_cast<signed char>(value.cVal));
        case VT_UI1: return Variant::integer(value.bVal);
        case VT_I2: return Variant::integer(value.iVal);
        case VT_UI2: return Variant::integer(value.uiVal);
        case VT_I4: return Variant::integer(value.lVal);
        case VT_UI4: return Variant::integer(value.ulVal);
        case VT_INT: return Variant::integer(value.intVal);
        case VT_UINT: return Variant::integer(value.uintVal);
        case VT_I8: return Variant::integer(value.llVal);
        case VT_UI8: return fromUnsigned(value.ullVal);
        case VT_R4: return Variant::real(value.fltVal);
        case VT_R8: return Variant::real(value.dblVal);
        case VT_BSTR: return Variant::text(utf8FromBstr(value.bstrVal));
        case VT_DISPATCH:
            if (!value.pdispVal) return Variant();
            return Variant::object(std::make_shared<DispatchObject>(value.pdispVal));
        default: return throughText(value);
    }
}

void toVariant(const Variant& value, VARIANT& out) {
    switch (value.type()) {
        case Variant::Type::Empty: out.vt = VT_EMPTY; return;
        case Variant::Type::Boolean:
            out.vt = VT_BOOL;
            out.boolVal = value.asBoolean() ? VARIANT_TRUE : VARIANT_FALSE;
            return;
        case Variant::Type::Integer: {
            const std::int64_t number = value.asInteger();
            if (number >= std::numeric_limits<LONG>::min() &&
                number <= std::numeric_limits<LONG>::max()) {
                out.vt = VT_I4;
                out.lVal = static_cast<LONG>(number);
            } else {
                out.vt = VT_I8;
                out.llVal = number;
            }
            return;
        }
        case Variant::Type::Double:
            out.vt = VT_R8;
            out.dblVal = value.asDouble();
            return;
        case Variant::Type::Text:
            out.bstrVal = Bstr(value.asText()).release();
            out.vt = VT_BSTR;
            return;
        case Variant::Type::Object: {
            auto* remote = dynamic_cast<DispatchObject*>(value.asObject().get());
            if (!remote)
                throw platform::AutomationError(
                    "Only automation objects can be passed to automation");
            Microsoft::WRL::ComPtr<IDispatch> dispatch = remote->dispatch();
            out.pdispVal = dispatch.Detach();
            out.vt = VT_DISPATCH;
            return;
        }
    }
}

}  // namespace win32::com
