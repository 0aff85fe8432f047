#pragma once
#include "platform/automation.h"
#include "testing/standin_server/call_stamps.h"

namespace win32 {

// The model's application object as the server offers it: its control object (get "StandIn")
// also answers "CallStamps" (text), "Frequency" (ticks per second) and "ProcessId", and its
// "ClearLog" clears the stamps too. Everything else goes to the model unchanged.
platform::AutomationRef makeServerApplication(platform::AutomationRef modelApplication,
                                              CallStamps& stamps);

}  // namespace win32
