#pragma once
// What the objects of one presentation share: the presentation they belong to, which may have
// been closed since they were handed out.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "testing/standin/logged_object.h"

namespace standin {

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
    template <class Part, class... Extra>
    platform::Variant part(Extra... extra) {
        return platform::Variant::object(
            std::make_shared<Part>(shared(), presentation_, std::move(extra)...));
    }
    const std::weak_ptr<Presentation>& weakPresentation() const { return presentation_; }

private:
    std::weak_ptr<Presentation> presentation_;
};

// The argument at this place of a call; raises, naming the call, when it has none.
inline const platform::Variant& argument(const std::string& name,
                                         const std::vector<platform::Variant>& args,
                                         std::size_t index) {
    if (index >= args.size()) throw StandInError(Fault::Refused, name, "missing argument");
    return args[index];
}

// A presentation as Presentations and ActivePresentation hand it out.
platform::AutomationRef makePresentationObject(std::shared_ptr<ModelState> state,
                                               std::weak_ptr<Presentation> presentation);

// The slide at this position (from 1) of the presentation, as Slides.Add hands it out: its
// title's text is reached as Shapes.Title.TextFrame.TextRange.Text.
platform::AutomationRef makeSlideObject(std::shared_ptr<ModelState> state,
                                        std::weak_ptr<Presentation> presentation, int index);

}  // namespace standin
