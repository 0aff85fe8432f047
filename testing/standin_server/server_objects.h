#pragma once
#include <chrono>

#include "platform/automation.h"
#include "testing/standin_server/call_stamps.h"

namespace standin {

// What the server itself does for its control object, beyond the model.
class ServerCommands {
public:
    virtual ~ServerCommands() = default;
    // As when its user closes the frame: see StandInServer.
    virtual void closeByUser() = 0;
    // The frame's own thread stops delivering its messages this long.
    virtual void hangFrame(std::chrono::milliseconds duration) = 0;
    // The next lookup of a name of PowerPoint's objects blocks this long before it answers.
    virtual void hangLookup(std::chrono::milliseconds duration) = 0;
    virtual void maximiseFrame() = 0;
    virtual void restoreFrame() = 0;
};

// The model's application object as the server offers it. Its control object (get "StandIn")
// also answers "CallStamps" (text), "Frequency" (ticks per second) and "ProcessId"; its
// "ClearLog" clears the stamps too; "CloseByUser", "HangFrame" and "HangLookup" (milliseconds),
// "MaximiseFrame" and "RestoreFrame" go to the server's commands. Everything else goes to the model
// unchanged.
platform::AutomationRef makeServerApplication(platform::AutomationRef modelApplication,
                                              CallStamps& stamps, ServerCommands& commands);

// The model's DocumentWindow as the server offers it: its calls go to the model, and its
// Application is the server's own application object (a DispatchObject around it), the one in
// the running-object table, whose strong connections are counted.
platform::AutomationRef makeServerDocumentWindow(platform::AutomationRef modelWindow,
                                                 platform::AutomationRef application);

// Whether the object is a control object made by that application object.
bool isControlObject(const platform::AutomationObject& object);

}  // namespace standin
