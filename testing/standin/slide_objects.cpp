// A slide and the way to its title's text: Shapes.Title.TextFrame.TextRange.Text, one object a
// step as in PowerPoint. A slide is known by its position, which a slide added before it moves.
#include <iterator>

#include "testing/standin/presentation_part.h"

namespace standin {
namespace {

using platform::Variant;
using Args = std::vector<Variant>;

// The members that lead from the slide to its title's text, one for each object on the way.
const char* const PathToTitle[] = {"shapes", "title", "textframe", "textrange"};
constexpr int TextRange = static_cast<int>(std::size(PathToTitle));

// One object on the way: the slide (step 0), its shapes, its title shape, the shape's text frame,
// and the frame's text range (the last step), which has the text.
class TitleStep : public PresentationPart {
public:
    TitleStep(std::shared_ptr<ModelState> state, std::weak_ptr<Presentation> presentation,
              int index, int step)
        : PresentationPart(std::move(state), std::move(presentation)), index_(index), step_(step) {}

protected:
    Variant invoke(const std::string& member, const std::string& name, const Args&) override {
        if (step_ < TextRange && member == PathToTitle[step_]) {
            title(name);
            return part<TitleStep>(index_, step_ + 1);
        }
        if (step_ == TextRange && member == "text") return Variant::text(title(name));
        throw StandInError(Fault::UnknownName, name);
    }

    void assign(const std::string& member, const std::string& name, const Variant& value) override {
        if (step_ != TextRange || member != "text")
            return LoggedObject::assign(member, name, value);
        title(name) = value.toText();
        presentation(name).saved = false;
    }

private:
    std::string& title(const std::string& name) {
        Presentation& p = presentation(name);
        if (index_ > p.slideCount)
            throw StandInError(Fault::Refused, name, "the slide was deleted");
        if (p.titles.size() < static_cast<std::size_t>(p.slideCount))
            p.titles.resize(static_cast<std::size_t>(p.slideCount));
        return p.titles[static_cast<std::size_t>(index_ - 1)];
    }

    int index_;
    int step_;
};

}  // namespace

platform::AutomationRef makeSlideObject(std::shared_ptr<ModelState> state,
                                        std::weak_ptr<Presentation> presentation, int index) {
    return std::make_shared<TitleStep>(std::move(state), std::move(presentation), index, 0);
}

}  // namespace standin
