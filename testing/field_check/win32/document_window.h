#pragma once
#include <string>

#include <windows.h>

#include "platform/automation.h"

namespace fieldcheck {

// What PowerPoint's document window answers to WM_GETOBJECT with OBJID_NATIVEOM: the window of
// class "mdiClass" (current versions) or "paneClassDC" (older ones), looked for among all
// descendants of the frame, asked with SendMessageTimeout and SMTO_ABORTIFHUNG, its answer
// turned into IDispatch by ObjectFromLresult, and that object's Application.
struct DocumentWindowAnswer {
    std::string text;                     // for the report; starts "no document window" if none
    platform::AutomationRef application;  // the object's Application, when it answered
};

// `known`, when there is one, is the application found otherwise: the answer says whether the
// document window's is the same object.
DocumentWindowAnswer askDocumentWindow(HWND frame, const platform::AutomationRef& known);

}  // namespace fieldcheck
