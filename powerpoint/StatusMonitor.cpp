// Once a second: attach to PowerPoint afresh and show what runs and which presentation is open.
#include <algorithm>

#include "app/Unit1.h"
#include "platform/errors.h"
#include "powerpoint/PowerPointCall.h"

namespace {

struct Release {
    const char* version;
    const char* name;
};

const Release Releases[] = {
    {"10.0", "Office XP"},
    {"11.0", "Office 2003"},
    {"12.0", "Office 2007"},
    {"14.0", "Office 2010"},
    {"15.0", "Office 2013"},
    {"16.0", "Office 2016, 2019, 365"},
};

const char* const NotFound = "Please start PowerPoint!";

// A tick that comes sooner than this after the last one ended fell due while that one waited
// for PowerPoint; the timer's message arrives late and is not a new second.
constexpr std::uint64_t MinimumTickGapMs = 500;
// After PowerPoint turned a call away, the poll leaves it alone this long. When it did not
// answer in time, each try cost the wait: the pause doubles while that goes on, up to the
// longest.
constexpr std::uint64_t BackOffMs = 2000;
constexpr std::uint64_t LongestBackOffMs = 30000;
constexpr std::uint64_t LongWaitMs = 1000;

}  // namespace

std::string TForm1::presentationLine() {
    const std::string name = PowerPointApp->getObject("ActivePresentation")->get("Name").toText();
    const std::string count =
        PowerPointApp->getObject("ActivePresentation")->getObject("Slides")->get("Count").toText();
    return name + " (" + count + " slides)";
}

void TForm1::Timer2Timer() {
    if (callingPowerPoint_) return;
    const std::uint64_t start = platform_.timers.now();
    // Timer messages come when they come: one within half a second of the end of the pause
    // counts as its end.
    if (start + MinimumTickGapMs < quietUntil_ || start - lastTickEnd_ < MinimumTickGapMs) return;
    bool busy = false;
    {
        const PowerPointCall calling(callingPowerPoint_);
        busy = !pollPowerPoint();
    }
    lastTickEnd_ = platform_.timers.now();
    if (!busy) {
        backOffMs_ = 0;
        return;
    }
    // PowerPoint is busy or hung: asking again every second would block the window again
    // every second.
    const bool waited = lastTickEnd_ - start >= LongWaitMs;
    backOffMs_ = waited && backOffMs_ ? std::min(backOffMs_ * 2, LongestBackOffMs) : BackOffMs;
    quietUntil_ = lastTickEnd_ + backOffMs_;
}

// False when PowerPoint was busy or did not answer in time.
bool TForm1::pollPowerPoint() {
    std::string Codename;
    try {
        // Not running is the usual answer between talks; it resets the display like a failure
        // but without one. A PowerPoint its user closed hides and waits for its automation
        // clients to let go: the reference is released, so that it can end, and so that a
        // later press cannot bring its empty window back.
        platform::AutomationRef found =
            platform_.automation.findActiveObject("PowerPoint.Application");
        if (!found) {
            PowerPointApp.reset();
            resetDisplay();
            return true;
        }
        PowerPointApp = std::move(found);
        for (const Release& release : Releases)
            if (PowerPointApp->get("Version").toText() == release.version) Codename = release.name;
        const std::string name = PowerPointApp->get("Name").toText();
        const std::string version = PowerPointApp->get("Version").toText();
        const std::int64_t build = PowerPointApp->get("build").toInt64();
        Label1.setCaption("Found " + name + " - (Version " + version + ", build " +
                          std::to_string(build) + ", " + Codename + ")");
        if (presentationLine() != OldPPTname) {
            Label7.setCaption(presentationLine());
            OldPPTname = Label7.caption();
        }
        Panel1.setVisible(true);
        pptimage.setVisible(true);
    } catch (const platform::AutomationError& error) {
        resetDisplay();
        return !error.busy();
    } catch (const platform::Error&) {
        resetDisplay();
    }
    return true;
}

void TForm1::resetDisplay() {
    pptimage.setVisible(false);
    Label1.setCaption(NotFound);
    Panel1.setVisible(false);
    Label7.setCaption("");
    OldPPTname.clear();
}
