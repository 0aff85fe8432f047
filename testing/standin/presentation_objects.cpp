// A presentation and the parts of it the program and the field check walk: its slides, its
// slide show's window and view, and its slide show settings.
#include <algorithm>

#include "testing/standin/presentation_part.h"

namespace standin {
namespace {

using platform::Variant;
using Args = std::vector<Variant>;

int intArgument(const std::string& name, const Args& args, std::size_t index) {
    return static_cast<int>(argument(name, args, index).toInt64());
}

class SlidesObject : public PresentationPart {
public:
    using PresentationPart::PresentationPart;

protected:
    Variant invoke(const std::string& member, const std::string& name, const Args& args) override {
        if (member == "count") return Variant::integer(presentation(name).slideCount);
        if (member == "add") {
            // Add(Index, Layout): the layout is taken and not kept, as every slide has a title.
            Presentation& p = presentation(name);
            const int index = intArgument(name, args, 0);
            argument(name, args, 1);
            if (index < 1 || index > p.slideCount + 1)
                throw StandInError(Fault::Refused, name, "no slide can be added at that index");
            p.titles.resize(static_cast<std::size_t>(p.slideCount));
            p.titles.insert(p.titles.begin() + (index - 1), std::string());
            ++p.slideCount;
            p.saved = false;
            return Variant::object(makeSlideObject(shared(), weakPresentation(), index));
        }
        throw StandInError(Fault::UnknownName, name);
    }
};

class ViewObject : public PresentationPart {
public:
    using PresentationPart::PresentationPart;

protected:
    Variant invoke(const std::string& member, const std::string& name, const Args& args) override {
        if (member == "next" || member == "previous") {
            Presentation& p = runningShow(name);
            const int step = member == "next" ? 1 : -1;
            p.currentSlide = std::clamp(p.currentSlide + step, 1, std::max(1, p.slideCount));
            return {};
        }
        if (member == "currentshowposition")
            return Variant::integer(runningShow(name).currentSlide);
        if (member == "gotoslide") {
            Presentation& p = runningShow(name);
            const int index = intArgument(name, args, 0);
            if (index < 1 || index > p.slideCount)
                throw StandInError(Fault::Refused, name, "the presentation has no such slide");
            p.currentSlide = index;
            return {};
        }
        if (member == "exit") {
            ModelState::endShow(runningShow(name));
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
        if (member == "hwnd") return Variant::integer(runningShow(name).showWindow);
        if (member == "left" || member == "top" || member == "width" || member == "height") {
            // Where the show's window is, in points.
            const ShowBounds b = state().boundsOf(runningShow(name));
            return Variant::real(member == "left"    ? b.left
                                 : member == "top"   ? b.top
                                 : member == "width" ? b.width
                                                     : b.height);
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
            Presentation& p = presentation(name);
            if (p.slideShowRunning)
                state().runAgain(p);
            else
                state().startShow(p);
            return {};
        }
        if (member == "showtype") return Variant::integer(presentation(name).showType);
        throw StandInError(Fault::UnknownName, name);
    }

    void assign(const std::string& member, const std::string& name, const Variant& value) override {
        if (member != "showtype") return LoggedObject::assign(member, name, value);
        const std::int64_t type = value.toInt64();
        if (type < 1 || type > 3) throw StandInError(Fault::Refused, name, "no such show type");
        presentation(name).showType = static_cast<int>(type);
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
        // An MsoTriState, as PowerPoint's: msoTrue is -1.
        if (member == "saved") return Variant::integer(presentation(name).saved ? -1 : 0);
        if (member == "close") {
            state().close(presentation(name));
            return {};
        }
        throw StandInError(Fault::UnknownName, name);
    }

    void assign(const std::string& member, const std::string& name, const Variant& value) override {
        if (member != "saved") return LoggedObject::assign(member, name, value);
        presentation(name).saved = value.toInt64() != 0;
    }
};

}  // namespace

platform::AutomationRef makePresentationObject(std::shared_ptr<ModelState> state,
                                               std::weak_ptr<Presentation> presentation) {
    return std::make_shared<PresentationObject>(std::move(state), std::move(presentation));
}

}  // namespace standin
