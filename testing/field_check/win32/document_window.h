#pragma once
#include <string>
#include <vector>

#include <windows.h>

#include "platform/automation.h"

namespace fieldcheck {

// What PowerPoint's document windows answer to WM_GETOBJECT with OBJID_NATIVEOM, each asked on
// its own: every window of class "mdiClass" and of "paneClassDC" among the frame's descendants
// (the class names reported for its versions; the system documents the message, not which of
// PowerPoint's windows answer it), asked with SendMessageTimeout and SMTO_ABORTIFHUNG, its answer
// turned into IDispatch by ObjectFromLresult, and that object's Application.
struct DocumentWindowAnswer {
    std::string className;
    // For the report: "\"mdiClass\" 0x000A04F2: ..." or "\"paneClassDC\": none among ...".
    std::string text;
    platform::AutomationRef application;  // the object's Application, when it answered
};

// One answer a window, and one for a class without any. `known`, when there is one, is the
// application found otherwise: an answer says whether its object is the same.
std::vector<DocumentWindowAnswer> askDocumentWindows(HWND frame,
                                                     const platform::AutomationRef& known);

// The first answer whose Application works; null when none does.
platform::AutomationRef firstApplication(const std::vector<DocumentWindowAnswer>& answers);

}  // namespace fieldcheck
