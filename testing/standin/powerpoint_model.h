#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/automation.h"
#include "testing/standin/fault.h"
#include "testing/standin/model_clock.h"

namespace standin {

struct ModelState;

struct Presentation {
    std::string name;
    int slideCount = 1;
    bool slideShowRunning = false;
    int currentSlide = 0;  // 1..slideCount while the show runs
    // What the show's window is known by while it runs (SlideShowWindow.HWND): a number of the
    // model's, new at every start of a show, as the stand-in draws no window for it. 0 without.
    std::int64_t showWindow = 0;
    // The slides' title texts, by slide, as far as any was set or a slide added; every slide of
    // the stand-in has a title.
    std::vector<std::string> titles;
    // Nothing changed since it was saved or marked so (Saved); a change by automation clears it.
    bool saved = true;
    // SlideShowSettings.ShowType: ppShowTypeSpeaker (1, full screen), ppShowTypeWindow (2),
    // ppShowTypeKiosk (3).
    int showType = 1;
    // When a Run on the running show takes it back to its first slide, on the model's clock.
    std::optional<ModelClock::Milliseconds> restartDue;
};

// Where a show's window is, in points, as SlideShowWindow's Left, Top, Width and Height give it.
struct ShowBounds {
    double left = 0, top = 0, width = 0, height = 0;
};

// What SlideShowSettings.Run does to a show that runs already. By default it only brings it
// forward: the show keeps its slide and its window.
struct RunOnRunningShow {
    // The show starts again at its first slide this long after the call.
    std::optional<std::chrono::milliseconds> restartAfter;
    // The show gets a new window at once.
    bool newWindow = false;
};

// PowerPoint's application object as the program sees it through late-bound automation.
// Every object it hands out reaches the same state; objects stay safe to call after the
// model is gone (they raise ServerGone).
class PowerPointModel {
public:
    PowerPointModel();
    ~PowerPointModel();  // the process ends: like shutDown()
    PowerPointModel(const PowerPointModel&) = delete;
    PowerPointModel& operator=(const PowerPointModel&) = delete;

    platform::AutomationRef application();
    // What its document window hands out to a client that asks the window for its object model
    // (OBJID_NATIVEOM): a DocumentWindow, whose Application is the application object.
    platform::AutomationRef documentWindow();
    // What a window whose answer fails hands out: a DocumentWindow whose Application is refused
    // (the call is logged as any other).
    platform::AutomationRef failingDocumentWindow();
    // The control object; also reachable as get "StandIn" on the application.
    platform::AutomationRef control();

    void setName(platform::Variant value);
    platform::Variant name() const;
    void setVersion(platform::Variant value);
    platform::Variant version() const;
    void setBuild(platform::Variant value);
    platform::Variant build() const;
    void setVisible(bool visible);
    bool visible() const;

    // Adds a presentation and makes it the active one. References stay valid until closeAll().
    Presentation& openPresentation(const std::string& name, int slideCount);
    void closeAll();
    Presentation& presentation(std::size_t index);
    // Null when none is open.
    Presentation* activePresentation();
    // The active presentation's show starts at its first slide; raises when none is open.
    void startSlideShow();
    void setRunOnRunningShow(RunOnRunningShow behaviour);
    // The process's own windows for the shows: `give` is told when a show gets its window (as
    // it starts, or as Run opens it another) and may put a real window's handle into showWindow,
    // otherwise a number of the model's; `bounds` says where a show's window is. Without them
    // every show fills a screen of 1024 x 768 pixels at 96 DPI.
    void setShowWindows(std::function<void(Presentation&)> give,
                        std::function<ShowBounds(const Presentation&)> bounds);
    // The windows of the shows that run, as SlideShowWindow.HWND gives them.
    std::vector<std::int64_t> showWindows() const;

    // Every logged call in order: the name as called, puts as "put <name>".
    std::vector<std::string> callLog() const;
    void clearLog();
    // Logs a call that was answered before it reached the model (a server that turned it away
    // at its door), as the model logs its own.
    void logCall(const std::string& entry);
    // Called at each logged call with its log entry ("next", "put Visible").
    std::function<void(const std::string& name)> onCall;

    // Makes every call of this member name (any object, any case) fail once or until cleared;
    // a name with its collection, "Presentations.Count", makes only that collection's fail.
    void fail(const std::string& name, Fault fault, bool always = false);
    void clearFaults();

    // Objects of the automation model (application, presentations and their parts) that are
    // still held by anyone, before or after shutDown(); what a client leaks shows here.
    std::size_t liveObjects() const;

    // The program's bad days. The next call blocks this long, as while a large deck loads,
    // and calls arriving meanwhile wait for it.
    void hang(std::chrono::milliseconds duration);
    // For this long every call is turned away, as while a modal dialog is open.
    void beBusy(std::chrono::milliseconds duration);
    bool busyNow() const;
    // Its user closed it while automation clients hold references: every presentation closes
    // and its window hides, but the objects still answer (Visible brings the window back).
    void closeByUser();
    bool closedByUser() const;
    // How FileDialog(type).Show shows its modal dialog: it returns once the dialog is closed,
    // true when its action button was pressed. While it is open the model is busy: every other
    // call is turned away as by beBusy. Without one, Show fails: the model alone has no dialog.
    void setModalDialog(std::function<bool()> show);
    // Called when a client has made Application.Quit: by then every presentation is closed and
    // every object handed out raises ServerGone, as after shutDown().
    std::function<void()> onQuit;
    // The clock the hang and busy times run on; the steady clock unless set.
    void setClock(ModelClock& clock);

    // The process is gone: every object handed out, before or after, raises ServerGone.
    void shutDown();

private:
    std::shared_ptr<ModelState> state_;
};

}  // namespace standin
