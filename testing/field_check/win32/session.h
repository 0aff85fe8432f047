#pragma once
#include <filesystem>
#include <string>

#include "platform/automation.h"
#include "testing/field_check/win32/counting_filter.h"
#include "testing/field_check/win32/decks.h"
#include "testing/field_check/win32/powerpoint_process.h"
#include "testing/field_check/win32/product_parts.h"

namespace fieldcheck {

// What the questions share, on the check's one thread: the PowerPoint it started, its
// application object once the first question reached it, the decks made, Vantrel's parts, and
// the apartment's filter.
struct Session {
    PowerPointProcess& powerPoint;
    ProductParts& parts;
    CountingFilter& filter;
    std::filesystem::path folder;  // where the check was started from, and Vantrel.exe with it
    Decks decks;
    platform::AutomationRef application;  // null while not reached
    std::string foundBy;                  // how it was reached
    std::string powerPointVersion;        // as it says itself: "16.0, build 17328"
    platform::AutomationRef deck;         // the first deck, of six slides: the shows are its
};

// The deck's slides, for the questions that step its show.
constexpr int DeckSlides = 6;

}  // namespace fieldcheck
