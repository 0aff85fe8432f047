#pragma once
#include <windows.h>
#include <oleauto.h>

#include "platform/automation.h"

namespace win32::com {

// VARIANT to platform::Variant by the automation rules: numbers of every width become
// Integer or Double, BSTR becomes UTF-8 text, IDispatch becomes a DispatchObject, references
// are followed, and anything else goes through a conversion to text. Raises when none applies.
platform::Variant fromVariant(const VARIANT& value);

// platform::Variant into an empty VARIANT (the caller clears it). An object must be one that
// came from automation (a DispatchObject); any other raises.
void toVariant(const platform::Variant& value, VARIANT& out);

}  // namespace win32::com
