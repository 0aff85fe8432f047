#pragma once
#include <windows.h>
#include <oaidl.h>
#include <wrl/client.h>

#include "platform/win32/services/com/scoped_variant.h"

namespace bench {

using Value = win32::com::ScopedVariant;

// The plainest late-bound call: look the name up, then invoke it, as any client that calls by
// name does. False on any failure.
bool invokeByName(IDispatch* object, const wchar_t* name, WORD flags, VARIANT* result);
bool get(IDispatch* object, const wchar_t* name, Value& result);
// A get whose result is an object; empty on failure or another type.
Microsoft::WRL::ComPtr<IDispatch> getObject(IDispatch* object, const wchar_t* name);

}  // namespace bench
