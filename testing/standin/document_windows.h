#pragma once
#include <optional>
#include <string>

namespace standin {

// PowerPoint's document windows inside its frame, nested as PowerPoint nests them: the pane
// ("paneClassDC", the window Microsoft documents as handing out a DocumentWindow) inside the
// document window ("mdiClass") inside the frame's MDI client area ("MDIClient").
constexpr const char* MdiClientClass = "MDIClient";
constexpr const char* DocumentWindowClass = "mdiClass";
constexpr const char* PaneWindowClass = "paneClassDC";

// What one of them answers a client that asks it for its object model (WM_GETOBJECT with
// OBJID_NATIVEOM).
enum class NativeAnswer {
    DocumentWindow,      // a DocumentWindow, whose Application is the application object
    Nothing,             // no object, as any window without one answers
    Unusable,            // a reference from which no IDispatch is had: ObjectFromLresult fails
    FailingApplication,  // a DocumentWindow whose Application fails
};

// What each of the two answers; both hand out the DocumentWindow unless told otherwise.
struct DocumentWindowAnswers {
    NativeAnswer document = NativeAnswer::DocumentWindow;  // "mdiClass"
    NativeAnswer pane = NativeAnswer::DocumentWindow;      // "paneClassDC"
};

// "document-window", "nothing", "unusable", "failing-application"; nothing for any other text.
std::optional<NativeAnswer> parseNativeAnswer(const std::string& text);

}  // namespace standin
