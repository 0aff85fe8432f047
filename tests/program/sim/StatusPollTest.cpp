#include "tests/program/sim/VantrelFixture.h"

#include "tests/case_names.h"
#include "tests/powerpoint_calls.h"

namespace {

using platform::Variant;
using StatusPollTest = VantrelTest;

const std::vector<std::string> TickCalls = powerpoint_calls::tick();

TEST_F(StatusPollTest, ATickFindsPowerPointAndThePresentation) {
    standin::PowerPointModel& model = startPowerPoint();
    model.setBuild(Variant::integer(18526));
    start();
    model.clearLog();
    sim.clock().advance(1000);
    EXPECT_EQ(form->Label1.caption(),
              "Found Microsoft PowerPoint - (Version 16.0, build 18526, Office 2016, 2019, 365)");
    EXPECT_EQ(form->Label7.caption(), "Keynote.pptx (12 slides)");
    EXPECT_EQ(OldPPTname, "Keynote.pptx (12 slides)");
    EXPECT_TRUE(form->Panel1.visible());
    EXPECT_TRUE(form->pptimage.visible());
    EXPECT_EQ(model.callLog(), powerpoint_calls::tickWithNewLine());
    ASSERT_NE(PowerPointApp, nullptr);

    // An unchanged line is not composed again, nor rewritten.
    model.clearLog();
    sim.clock().advance(1000);
    EXPECT_EQ(model.callLog(), TickCalls);
}

struct VersionCase {
    const char* name;
    Variant version;
    Variant build;
    const char* line;
};

void PrintTo(const VersionCase& c, std::ostream* os) { *os << c.name; }

class Versions : public VantrelTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(Versions, TheStatusLineNamesTheRelease) {
    standin::PowerPointModel& model = startPowerPoint();
    model.setVersion(GetParam().version);
    model.setBuild(GetParam().build);
    start();
    sim.clock().advance(1000);
    EXPECT_EQ(form->Label1.caption(), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Releases, Versions,
    ::testing::Values(
        VersionCase{"xp",
                    Variant::text("10.0"),
                    Variant::integer(2623),
                    "Found Microsoft PowerPoint - (Version 10.0, build 2623, Office XP)"},
        VersionCase{"v2003",
                    Variant::text("11.0"),
                    Variant::integer(5510),
                    "Found Microsoft PowerPoint - (Version 11.0, build 5510, Office 2003)"},
        VersionCase{"v2007",
                    Variant::text("12.0"),
                    Variant::integer(4518),
                    "Found Microsoft PowerPoint - (Version 12.0, build 4518, Office 2007)"},
        VersionCase{"v2010",
                    Variant::text("14.0"),
                    Variant::integer(4754),
                    "Found Microsoft PowerPoint - (Version 14.0, build 4754, Office 2010)"},
        VersionCase{"v2013",
                    Variant::text("15.0"),
                    Variant::integer(4420),
                    "Found Microsoft PowerPoint - (Version 15.0, build 4420, Office 2013)"},
        VersionCase{"no_row_13",
                    Variant::text("13.0"),
                    Variant::integer(1),
                    "Found Microsoft PowerPoint - (Version 13.0, build 1, )"},
        VersionCase{"no_row_17",
                    Variant::text("17.0"),
                    Variant::integer(1),
                    "Found Microsoft PowerPoint - (Version 17.0, build 1, )"},
        VersionCase{
            "build_as_text",
            Variant::text("16.0"),
            Variant::text("17328"),
            "Found Microsoft PowerPoint - (Version 16.0, build 17328, Office 2016, 2019, 365)"},
        VersionCase{"build_past_32_bits",
                    Variant::text("16.0"),
                    Variant::integer(8589934592LL),
                    "Found Microsoft PowerPoint - (Version 16.0, build 8589934592, Office 2016, "
                    "2019, 365)"}),
    caseName);

struct NotFoundCase {
    const char* name;
    void (*arrange)(standin::PowerPointModel&);
};

void PrintTo(const NotFoundCase& c, std::ostream* os) { *os << c.name; }

class NotFound : public VantrelTest, public ::testing::WithParamInterface<NotFoundCase> {};

TEST_P(NotFound, AnyFailureResetsTheDisplay) {
    standin::PowerPointModel& model = startPowerPoint();
    start();
    sim.clock().advance(1000);
    ASSERT_EQ(form->Label7.caption(), "Keynote.pptx (12 slides)");
    GetParam().arrange(model);
    sim.clock().advance(1000);
    EXPECT_EQ(form->Label1.caption(), "Please start PowerPoint!");
    EXPECT_EQ(form->Label7.caption(), "");
    EXPECT_EQ(OldPPTname, "");
    EXPECT_FALSE(form->Panel1.visible());
    EXPECT_FALSE(form->pptimage.visible());
    EXPECT_TRUE(sim.application().boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, NotFound,
    ::testing::Values(
        NotFoundCase{"no_presentation", [](standin::PowerPointModel& m) { m.closeAll(); }},
        NotFoundCase{"build_not_a_number",
                     [](standin::PowerPointModel& m) { m.setBuild(Variant::text("abc")); }},
        NotFoundCase{
            "version_refused",
            [](standin::PowerPointModel& m) { m.fail("Version", standin::Fault::Refused); }},
        NotFoundCase{
            "count_server_gone",
            [](standin::PowerPointModel& m) { m.fail("Count", standin::Fault::ServerGone); }},
        NotFoundCase{
            "slides_wrong_type",
            [](standin::PowerPointModel& m) { m.fail("Slides", standin::Fault::WrongType); }}),
    caseName);

TEST_F(StatusPollTest, ClosingAndReopeningPowerPointBringsTheLinesBack) {
    startPowerPoint();
    start();
    sim.clock().advance(1000);
    const platform::AutomationRef first = PowerPointApp;

    sim.stopPowerPoint();
    sim.clock().advance(1000);
    EXPECT_EQ(form->Label1.caption(), "Please start PowerPoint!");
    EXPECT_FALSE(form->Panel1.visible());
    EXPECT_EQ(PowerPointApp, nullptr);  // a PowerPoint that is no longer there is let go

    startPowerPoint();
    sim.clock().advance(1000);
    EXPECT_EQ(form->Label7.caption(), "Keynote.pptx (12 slides)");
    EXPECT_TRUE(form->Panel1.visible());
    EXPECT_NE(PowerPointApp, first);
}

TEST_F(StatusPollTest, APresentationChangeShowsWithinASecond) {
    standin::PowerPointModel& model = startPowerPoint();
    start();
    sim.clock().advance(1000);
    model.presentation(0).slideCount = 13;
    sim.clock().advance(1000);
    EXPECT_EQ(form->Label7.caption(), "Keynote.pptx (13 slides)");
    model.openPresentation("Q&A.pptx", 1);
    sim.clock().advance(1000);
    EXPECT_EQ(form->Label7.caption(), "Q&A.pptx (1 slides)");
}

TEST_F(StatusPollTest, BeforeTheFirstTickTheDisplayIsAsStartUpLeftIt) {
    startPowerPoint();
    start();
    EXPECT_EQ(form->Label1.caption(), "Please start PowerPoint!");
    EXPECT_EQ(form->Label7.caption(), "");
    EXPECT_TRUE(form->Panel1.visible());
    EXPECT_FALSE(form->pptimage.visible());
    EXPECT_EQ(PowerPointApp, nullptr);
}

}  // namespace
