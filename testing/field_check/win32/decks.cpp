#include "testing/field_check/win32/decks.h"

#include <algorithm>

#include "platform/errors.h"

namespace fieldcheck {

using platform::Variant;

platform::AutomationRef Decks::make(const platform::AutomationRef& application, int slides,
                                    std::vector<std::string>& notes) {
    platform::AutomationRef deck = application->getObject("Presentations")->call("Add").asObject();
    decks_.push_back(deck);
    const platform::AutomationRef all = deck->getObject("Slides");
    bool titled = true;
    for (int i = 1; i <= slides; ++i) {
        const platform::AutomationRef slide =
            all->call("Add", {Variant::integer(i), Variant::integer(TitleOnlyLayout)}).asObject();
        if (!titled) continue;
        try {
            slide->getObject("Shapes")
                ->getObject("Title")
                ->getObject("TextFrame")
                ->getObject("TextRange")
                ->put("Text", Variant::text("Slide " + std::to_string(i)));
        } catch (const platform::AutomationError& failure) {
            notes.push_back(std::string("the slides have no title: ") + failure.what());
            titled = false;
        }
    }
    return deck;
}

void Decks::close(const platform::AutomationRef& deck) {
    decks_.erase(std::remove(decks_.begin(), decks_.end(), deck), decks_.end());
    deck->put("Saved", Variant::boolean(true));
    deck->call("Close");
}

std::vector<std::string> Decks::closeAll() {
    std::vector<std::string> failures;
    while (!decks_.empty()) {
        const platform::AutomationRef deck = decks_.back();
        try {
            close(deck);
        } catch (const platform::Error& failure) {
            failures.push_back(std::string("closing a deck of the check's: ") + failure.what());
        }
    }
    return failures;
}

}  // namespace fieldcheck
