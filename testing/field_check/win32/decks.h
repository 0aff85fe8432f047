#pragma once
#include <string>
#include <vector>

#include "platform/automation.h"

namespace fieldcheck {

// The presentations the check makes, and only those: nothing the user opened is among them, and
// the end of the check closes them, unsaved.
class Decks {
public:
    // A new presentation (Presentations.Add) with numbered slides (Slides.Add at the end, each
    // titled "Slide N" where its layout has a title) through the object model, made the active
    // one; a title PowerPoint would not take is said in `notes`.
    platform::AutomationRef make(const platform::AutomationRef& application, int slides,
                                 std::vector<std::string>& notes);
    // Marks the deck saved (Saved = True, so that PowerPoint asks nothing) and closes it;
    // raises when PowerPoint refuses.
    void close(const platform::AutomationRef& deck);
    // Closes every deck still open; what failed, one line each.
    std::vector<std::string> closeAll();
    std::size_t open() const { return decks_.size(); }

private:
    std::vector<platform::AutomationRef> decks_;
};

// ppLayoutTitleOnly: a slide with its title and nothing else.
constexpr int TitleOnlyLayout = 11;

}  // namespace fieldcheck
