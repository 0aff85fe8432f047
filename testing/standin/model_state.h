#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/automation.h"
#include "testing/standin/model_clock.h"
#include "testing/standin/powerpoint_model.h"

namespace standin {

// The state behind the model and every object it hands out.
struct ModelState {
    platform::Variant name = platform::Variant::text("Microsoft PowerPoint");
    platform::Variant version = platform::Variant::text("16.0");
    platform::Variant build = platform::Variant::integer(16130);
    bool visible = false;
    std::vector<std::shared_ptr<Presentation>> presentations;
    std::weak_ptr<Presentation> active;
    std::vector<std::string> log;
    std::function<void(const std::string&)> onCall;
    struct Armed {
        Fault fault;
        bool always;
    };
    std::map<std::string, Armed> faults;  // by lower-case name
    bool gone = false;
    bool closedByUser = false;

    // The program's bad days, on the model's clock.
    ModelClock* clock = &steadyModelClock();
    ModelClock::Milliseconds hangNext{0};  // the next call starts a hang this long
    ModelClock::Milliseconds hungUntil{0};
    ModelClock::Milliseconds busyUntil{0};
    std::size_t liveObjects = 0;  // objects of the model that someone still holds
    std::function<bool()> modalDialog;
    bool dialogOpen = false;
    std::function<void()> onQuit;
    std::int64_t lastShowWindow = 0;
    int untitled = 0;  // presentations made by Presentations.Add so far
    RunOnRunningShow runOnRunningShow;
    std::function<void(Presentation&)> giveShowWindow;
    std::function<ShowBounds(const Presentation&)> showBounds;

    // Raises ServerGone, naming the member called, once the process has ended.
    void requireAlive(const std::string& member) const;
    // Adds the entry to the log and tells the hook.
    void record(const std::string& entry);
    // Logs the call to the member, waits while the program is hung, turns it away while busy,
    // and applies an armed fault (one armed for the member of this collection first): raises,
    // or returns true for WrongType. A show whose restart is due is back at its first slide.
    bool enter(const std::string& member, const std::string& entry,
               const std::string& collection = {});
    std::shared_ptr<Presentation> activeOrNull() const { return active.lock(); }
    Presentation& openPresentation(const std::string& name, int slideCount);
    void closeAll();
    void hang(ModelClock::Milliseconds duration) { hangNext = duration; }
    void beBusy(ModelClock::Milliseconds duration) { busyUntil = clock->now() + duration; }
    bool busyNow() { return dialogOpen || clock->now() < busyUntil; }
    void closeByUser();
    // The presentation's show starts at its first slide, with a window of its own; or ends.
    void startShow(Presentation& presentation);
    static void endShow(Presentation& presentation);
    // Run on the presentation's running show, as runOnRunningShow has it.
    void runAgain(Presentation& presentation);
    // A window for the presentation's show: the process's own, or a new number.
    void newShowWindow(Presentation& presentation);
    ShowBounds boundsOf(const Presentation& presentation) const;
    // Closes one presentation; the last one opened of those left becomes the active one.
    void close(const Presentation& presentation);
    // Shows the modal dialog, busy meanwhile; whether its action button was pressed.
    bool showModalDialog(const std::string& member);
    // Application.Quit: everything closes, and the process is gone.
    void quit();
};

// The objects of the automation model, created on demand over the shared state.
platform::AutomationRef makeApplicationObject(std::shared_ptr<ModelState> state);
platform::AutomationRef makeDocumentWindowObject(std::shared_ptr<ModelState> state,
                                                 bool givesApplication);
platform::AutomationRef makeControlObject(std::shared_ptr<ModelState> state);

}  // namespace standin
