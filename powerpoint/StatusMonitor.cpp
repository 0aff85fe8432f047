// Once a second: attach to PowerPoint afresh and show what runs and which presentation is open.
#include "app/Unit1.h"
#include "platform/errors.h"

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

}  // namespace

std::string TForm1::presentationLine() {
    const std::string name = PowerPointApp->getObject("ActivePresentation")->get("Name").toText();
    const std::string count =
        PowerPointApp->getObject("ActivePresentation")->getObject("Slides")->get("Count").toText();
    return name + " (" + count + " slides)";
}

void TForm1::Timer2Timer() {
    std::string Codename;
    try {
        // Not running is the usual answer between talks; it resets the display like a failure
        // but without one. The last reference stays, as it does when the attach fails.
        platform::AutomationRef found =
            platform_.automation.findActiveObject("PowerPoint.Application");
        if (!found) {
            resetDisplay();
            return;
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
    } catch (const platform::Error&) {
        resetDisplay();
    }
}

void TForm1::resetDisplay() {
    pptimage.setVisible(false);
    Label1.setCaption(NotFound);
    Panel1.setVisible(false);
    Label7.setCaption("");
    OldPPTname.clear();
}
