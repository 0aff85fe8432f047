#pragma once
#include <type_traits>

#include <windows.h>
#include <oleauto.h>

namespace win32::com {

// A VARIANT that is cleared when it goes out of scope.
class ScopedVariant {
public:
    ScopedVariant() { VariantInit(&value_); }
    ~ScopedVariant() { VariantClear(&value_); }
    ScopedVariant(const ScopedVariant&) = delete;
    ScopedVariant& operator=(const ScopedVariant&) = delete;

    VARIANT* get() { return &value_; }
    const VARIANT& operator*() const { return value_; }

private:
    VARIANT value_;
};

// Nothing but the VARIANT: an array of them is the VARIANT array that DISPPARAMS points to.
static_assert(sizeof(ScopedVariant) == sizeof(VARIANT) && std::is_standard_layout_v<ScopedVariant>,
              "a ScopedVariant is laid out as a VARIANT");

}  // namespace win32::com
