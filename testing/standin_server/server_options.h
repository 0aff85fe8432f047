#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "platform/automation.h"
#include "testing/standin/document_windows.h"
#include "testing/standin/fault.h"
#include "testing/standin/powerpoint_model.h"

namespace standin {

// What the stand-in server is told on its command line.
struct ServerOptions {
    struct Deck {
        std::string name;
        int slides = 1;
    };
    bool skipRegistration = false;  // --no-register
    bool unregister = false;        // --unregister
    // --prog-id NAME: the identifier registered or unregistered instead of PowerPoint's, for
    // tests of the registration's rules on a name no real program uses. Empty: PowerPoint's.
    std::string progId;
    platform::Variant name;           // --name TEXT (empty: the model's default)
    platform::Variant version;        // --version TEXT
    platform::Variant build;          // --build VALUE: an integer if it is one, else text
    std::vector<Deck> presentations;  // --presentation NAME:SLIDES, the last one active
    bool slideShow = false;           // --show
    int left = 100, top = 80, width = 1280, height = 800;  // --rect L,T,W,H
    bool minimised = false;                                // --minimised
    bool maximised = false;                                // --maximised
    // --late-table-entry: as Office, to start faster, it enters the running-object table only
    // when its frame first loses the activation; until then only its document window hands out
    // its object model.
    bool lateTableEntry = false;
    // --mdi-answer, --pane-answer WHAT: what the document window ("mdiClass") and the pane inside
    // it ("paneClassDC") hand out when asked for the object model: document-window (the
    // default), nothing, unusable (no IDispatch to be had), failing-application.
    DocumentWindowAnswers documentWindows;
    // --quit-takes MS: after Application.Quit its windows go and it leaves the running-object
    // table at once, and the process ends this long later, as a program may take its time.
    std::chrono::milliseconds quitTakes{0};
    // --run-restarts-after MS, --run-opens-new-window: what Run does to a running show.
    RunOnRunningShow runOnRunningShow;
    // --fail CALL:KIND: every call of that name fails ("Presentations.Count:refused"; the kinds
    // of the control object's Fail).
    struct Failing {
        std::string call;
        Fault fault;
    };
    std::vector<Failing> failing;
};

// Raises platform::Error naming the argument that is not understood.
ServerOptions parseServerOptions(const std::vector<std::string>& args);

}  // namespace standin
