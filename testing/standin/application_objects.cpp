// The PowerPoint object model the program walks: application, presentation, slides, slide
// show window, view and settings, and the document window that hands out the application.
#include <algorithm>

#include "platform/ascii_case.h"
#include "testing/standin/control_names.h"
#include "testing/standin/logged_object.h"

namespace standin {
namespace {

using platform::Variant;
using Args = std::vector<Variant>;

// An object that belongs to one presentation; it fails once the presentation was closed.
class PresentationPart : public LoggedObject {
public:
    PresentationPart(std::shared_ptr<ModelState> state, std::weak_ptr<Presentation> presentation)
        : LoggedObject(std::move(state)), presentation_(std::move(presentation)) {}

protected:
    Presentation& presentation(const std::string& name) {
        auto p = presentation_.lock();
        if (!p) throw StandInError(Fault::Refused, name, "the presentation was closed");
        return *p;
    }
    Presentation& runningShow(const std::string& name) {
        Presentation& p = presentation(name);
        if (!p.slideShowRunning)
            throw StandInError(Fault::Refused, name, "no slide show is running");
        return p;
    }
    template <class Part>
    Variant part() {
        return Variant::object(std::make_shared<Part>(shared(), presentation_));
    }

private:
    std::weak_ptr<Presentation> presentation_;
};

class SlidesObject : public PresentationPart {
public:
    using PresentationPart::PresentationPart;

protected:
    Variant invoke(const std::string& member, const std::string& name, const Args&) override {
        if (member == "count") return Variant::integer(presentation(name).slideCount);
        throw StandInError(Fault::UnknownName, name);
    }
};

class ViewObject : public PresentationPart {
public:
    using PresentationPart::PresentationPart;

protected:
    Variant invoke(const std::string& member, const std::string& name, const Args&) override {
        if (member == "next" || member == "previous") {
            Presentation& p = runningShow(name);
            const int step = member == "next" ? 1 : -1;
            p.currentSlide = std::clamp(p.currentSlide + step, 1, std::max(1, p.slideCount));
            return {};
        }
        throw StandInError(Fault::UnknownName, name);
    }
};

class SlideShowWindowObject : public PresentationPart {
public:
    using PresentationPart::PresentationPart;

protected:
    Variant invoke(const std::string& member, const std::string& name, const Args&) override {
        if (member == "view") {
            runningShow(name);
            return part<ViewObject>();
        }
        throw StandInError(Fault::UnknownName, name);
    }
};

class SettingsObject : public PresentationPart {
public:
    using PresentationPart::PresentationPart;

protected:
    Variant invoke(const std::string& member, const std::string& name, const Args&) override {
        if (member == "run") {
            // A running show is only brought forward; it keeps its slide.
            Presentation& p = presentation(name);
            if (!p.slideShowRunning) {
                p.slideShowRunning = true;
                p.currentSlide = 1;
            }
            return {};
        }
        throw StandInError(Fault::UnknownName, name);
    }
};

class PresentationObject : public PresentationPart {
public:
    using PresentationPart::PresentationPart;

protected:
    Variant invoke(const std::string& member, const std::string& name, const Args&) override {
        if (member == "name") return Variant::text(presentation(name).name);
        if (member == "slides") {
            presentation(name);
            return part<SlidesObject>();
        }
        if (member == "slideshowwindow") {
            runningShow(name);
            return part<SlideShowWindowObject>();
        }
        if (member == "slideshowsettings") {
            presentation(name);
            return part<SettingsObject>();
        }
        throw StandInError(Fault::UnknownName, name);
    }
};

class ApplicationObject : public LoggedObject {
public:
    using LoggedObject::LoggedObject;

    // The control object is not part of PowerPoint: reaching it is never logged.
    Variant call(const std::string& name, const Args& args) override {
        if (!platform::equalsIgnoringCase(name, control::Get))
            return LoggedObject::call(name, args);
        state().requireAlive(name);
        return Variant::object(makeControlObject(shared()));
    }

protected:
    Variant invoke(const std::string& member, const std::string& name, const Args&) override {
        if (member == "version") return state().version;
        if (member == "name") return state().name;
        if (member == "build") return state().build;
        if (member == "visible") return Variant::boolean(state().visible);
        if (member == "activepresentation") {
            auto active = state().activeOrNull();
            if (!active) throw StandInError(Fault::Refused, name, "no presentation is open");
            return Variant::object(std::make_shared<PresentationObject>(shared(), active));
        }
        throw StandInError(Fault::UnknownName, name);
    }

    void assign(const std::string& member, const std::string& name, const Variant& value) override {
        if (member != "visible") LoggedObject::assign(member, name, value);
        state().visible =
            value.type() == Variant::Type::Boolean ? value.asBoolean() : value.toInt64() != 0;
    }
};

// What PowerPoint's document window hands out (OBJID_NATIVEOM): a DocumentWindow, whose
// Application is the application object.
class DocumentWindowObject : public LoggedObject {
public:
    using LoggedObject::LoggedObject;

protected:
    Variant invoke(const std::string& member, const std::string& name, const Args&) override {
        if (member == "application")
            return Variant::object(std::make_shared<ApplicationObject>(shared()));
        throw StandInError(Fault::UnknownName, name);
    }
};

}  // namespace

platform::AutomationRef makeApplicationObject(std::shared_ptr<ModelState> state) {
    return std::make_shared<ApplicationObject>(std::move(state));
}

platform::AutomationRef makeDocumentWindowObject(std::shared_ptr<ModelState> state) {
    return std::make_shared<DocumentWindowObject>(std::move(state));
}

}  // namespace standin
