// PowerPoint failing one name of the status poll, or answering odd values, through the real
// program: the status line resets or says PowerPoint is busy (or shows the odd value exactly), the
// hotkeys stay silent, and the program keeps answering.
#include "tests/program/wine/PowerPointBeside.h"

namespace {

using platform::Variant;

class AutomationFaults : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        if (IsSkipped()) return;
        ppt = std::make_unique<testsupport::StandInProcess>(standInArgs());
        ppt->control()->put("SlideShowRunning", Variant::boolean(true));
        app = std::make_unique<VantrelApp>();
        ASSERT_TRUE(statusBecomes(FoundLine));
    }

    bool statusBecomes(const std::string& line) const {
        return probe::waitUntil([&] { return statusLine(*app) == line; }, ProgramLimit);
    }

    // The hotkeys reach the slide commands, which must fail without a word; the program answers.
    void pressHotkeysAndExpectSilence() {
        probe::pressKeys(CtrlAlt, 'N');
        probe::pressKeys(CtrlAlt, 'P');
        probe::waitUntil([] { return false; }, 300ms);
        EXPECT_EQ(probe::messageBoxText(app->process().processId()), "");
        EXPECT_TRUE(app->process().running());
        EXPECT_TRUE(probe::answers(app->window(), 2s));
    }

    std::unique_ptr<testsupport::StandInProcess> ppt;
    std::unique_ptr<VantrelApp> app;
};

struct FaultRow {
    const char* name;
    const char* kind;
};

// Every name of a tick fails once, and every kind of failure on two names.
const FaultRow FaultRows[] = {
    {"Version", "refused"},
    {"Name", "rejected"},
    {"build", "gone"},
    {"ActivePresentation", "wrongtype"},
    {"Slides", "refused"},
    {"Count", "rejected"},
    {"ActivePresentation", "gone"},
    {"build", "wrongtype"},
};

// A call turned away leaves the display as it was and says PowerPoint is busy; any other failure
// resets it.
TEST_F(AutomationFaults, EachFailingNameResetsTheStatusOrSaysBusyAndTheLinesComeBackAfterwards) {
    for (const FaultRow& row : FaultRows) {
        SCOPED_TRACE(std::string(row.name) + " " + row.kind);
        ppt->control()->call(
            "Fail", {Variant::text(row.name), Variant::text(row.kind), Variant::boolean(true)});
        const bool busy = std::string(row.kind) == "rejected";
        EXPECT_TRUE(statusBecomes(busy ? FoundLine + " - PowerPoint is busy" : NotFound))
            << statusLine(*app);
        EXPECT_EQ(probe::findChildByText(app->window(), DeckLine) != 0u, busy);
        pressHotkeysAndExpectSilence();

        ppt->control()->call("ClearFaults");
        EXPECT_TRUE(statusBecomes(FoundLine)) << statusLine(*app);
        EXPECT_TRUE(app->waitForText(DeckLine));
    }
}

struct OddRow {
    const char* what;
    const char* member;  // of the control object
    Variant value;
    std::string status;  // the status line it gives
};

std::vector<OddRow> oddRows() {
    const std::string longName(100000, 'N');
    const std::string tail = " - (Version 16.0, build 17328, Office 2016, 2019, 365)";
    const std::string cyrillic =
        "\xD0\x9F\xD0\xB0\xD1\x83\xD1\x8D\xD1\x80\xD0\x9F\xD0\xBE\xD0\xB9\xD0\xBD\xD1\x82 "
        "\xE2\x9C\x93";
    return {
        {"a name of 100,000 characters",
         "Name",
         Variant::text(longName),
         "Found " + longName + tail},
        {"a non-ASCII name", "Name", Variant::text(cyrillic), "Found " + cyrillic + tail},
        {"an ampersand", "Name", Variant::text("&"), "Found &" + tail},
        {"an empty name", "Name", Variant::text(""), "Found " + tail},
        {"a build as text", "Build", Variant::text("abc"), NotFound},
        {"a build as digits",
         "Build",
         Variant::text("12345678901234"),
         "Found Microsoft PowerPoint - (Version 16.0, build 12345678901234, Office 2016, 2019, "
         "365)"},
        {"a build past 64 bits", "Build", Variant::text("99999999999999999999"), NotFound},
        {"a version without a release",
         "Version",
         Variant::text("13.0"),
         "Found Microsoft PowerPoint - (Version 13.0, build 17328, )"},
        {"a number as version",
         "Version",
         Variant::integer(16),
         "Found Microsoft PowerPoint - (Version 16, build 17328, )"},
    };
}

// Row after row: each row's value is put back as the next one is put, so every status line
// comes from one odd value only.
TEST_F(AutomationFaults, OddValuesShowExactlyOrResetTheStatus) {
    for (const OddRow& row : oddRows()) {
        SCOPED_TRACE(row.what);
        const Variant before = ppt->control()->get(row.member);
        ppt->control()->put(row.member, row.value);
        EXPECT_TRUE(statusBecomes(row.status)) << statusLine(*app).substr(0, 200);
        pressHotkeysAndExpectSilence();
        ppt->control()->put(row.member, before);
    }
    EXPECT_TRUE(statusBecomes(FoundLine));
}

TEST_F(AutomationFaults, OddPresentationsShowInTheFooter) {
    const std::string longName(100000, 'P');
    const struct {
        std::string name;
        int slides;
        std::string footer;
    } decks[] = {{longName, 3, longName + " (3 slides)"},
                 {"", 0, " (0 slides)"},
                 {"R&D \xE2\x80\x94 \xE6\x97\xA5\xE6\x9C\xAC.pptx",
                  -1,
                  "R&D \xE2\x80\x94 \xE6\x97\xA5\xE6\x9C\xAC.pptx (-1 slides)"}};
    for (const auto& deck : decks) {
        SCOPED_TRACE(deck.footer.substr(0, 40));
        ppt->control()->call("OpenPresentation",
                             {Variant::text(deck.name), Variant::integer(deck.slides)});
        EXPECT_TRUE(app->waitForText(deck.footer));
        EXPECT_EQ(statusLine(*app), FoundLine);
    }
    pressHotkeysAndExpectSilence();
}

}  // namespace
