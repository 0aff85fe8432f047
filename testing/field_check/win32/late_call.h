#pragma once
#include <string>
#include <vector>

#include <windows.h>
#include <oaidl.h>

#include "platform/automation.h"

namespace fieldcheck {

// What one plain late-bound call gave: the HRESULT of the look-up of its name or of the call,
// the server's description of a failure, its time and its value. For the calls whose exact
// answer the check reports, and those with arguments to a property (FileDialog(1)), where the
// product's DispatchObject raises or calls it as a method only.
struct CallOutcome {
    HRESULT hr = S_OK;
    bool lookedUp = false;  // the name was found; the HRESULT is the call's
    std::string description;
    double ms = 0;
    platform::Variant value;

    bool ok() const { return SUCCEEDED(hr); }
    // "answered in 1.2 ms" or "Invoke: 0x80010001 RPC_E_CALL_REJECTED (...) after 1.2 ms".
    std::string text() const;
};

enum class CallKind { Get, Put, Method };

// Looks the name up, then invokes it (a get as a method-or-property-get, a put with its value
// as the one argument), within the cancel of the thread's apartment (its CallWaker).
CallOutcome lateCall(IDispatch* object, const std::string& name, CallKind kind,
                     const std::vector<platform::Variant>& args = {});

// The IDispatch behind an object that came from automation; raises platform::AutomationError
// for any other.
IDispatch* dispatchOf(const platform::AutomationRef& object);

}  // namespace fieldcheck
