#include "tests/program/sim/VantrelFixture.h"

#include "tests/case_names.h"

namespace {

using platform::Rect;
using ResizingTest = VantrelTest;

TEST_F(ResizingTest, StartUpSizesTheFrameOnceKeepingTheTopLeft) {
    startPowerPoint({100, 80, 1380, 880});
    start();
    EXPECT_EQ(frame(), (Rect{100, 80, 1288, 800}));
    EXPECT_EQ(sim.windows().moveCount(), 1);
    EXPECT_EQ(form->Button3.caption(), "Auto resize is ON");
    EXPECT_EQ(form->N1.caption, "&Auto resize is ON");
}

struct RightsizeCase {
    const char* name;
    Rect before;
    const char* width;
    const char* height;
    int moves;
    Rect after;
};

void PrintTo(const RightsizeCase& c, std::ostream* os) { *os << c.name; }

class Rightsize : public VantrelTest, public ::testing::WithParamInterface<RightsizeCase> {};

TEST_P(Rightsize, MovesOnlyWhenASizeDiffers) {
    const RightsizeCase& c = GetParam();
    startPowerPoint(c.before);
    start();
    form->Edit1.setText(c.width);
    form->Edit2.setText(c.height);
    sim.windows().setRect(sim.powerPointWindow(), c.before);
    const int before = sim.windows().moveCount();
    form->Button1.userClick();
    EXPECT_EQ(sim.windows().moveCount() - before, c.moves);
    EXPECT_EQ(frame(), c.after);
    EXPECT_TRUE(sim.application().boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, Rightsize,
    ::testing::Values(
        RightsizeCase{
            "already_at_target", {10, 20, 1290, 740}, "1280", "720", 0, {10, 20, 1290, 740}},
        RightsizeCase{
            "only_height_differs", {10, 20, 1290, 700}, "1280", "720", 1, {10, 20, 1290, 740}},
        RightsizeCase{
            "only_width_differs", {-5, 0, 100, 720}, "1280", "720", 1, {-5, 0, 1275, 720}},
        RightsizeCase{"zero_width", {0, 0, 300, 300}, "0", "300", 1, {0, 0, 0, 300}}),
    caseName);

TEST_F(ResizingTest, WithoutPowerPointNothingIsMovedOrCaptured) {
    start();
    form->Button3.userClick();  // off, so capture is enabled
    for (platform::Control* button :
         {&form->Button1, &form->Button6, &form->SRColorButton1, &form->Button7})
        button->userClick();
    EXPECT_EQ(sim.windows().moveCount(), 0);
    EXPECT_EQ(form->Edit1.text(), "1189");
    EXPECT_EQ(form->Edit2.text(), "720");
    EXPECT_TRUE(sim.application().boxes().empty());
}

TEST_F(ResizingTest, AnInvalidSizeIsReportedAndNothingMoves) {
    startPowerPoint();
    start();
    const int before = sim.windows().moveCount();
    for (const char* text : {"", "12a", "2147483648"}) {
        sim.application().clearBoxes();
        form->Edit2.setText(text);
        form->Button1.userClick();
        form->Button9.userClick();
        EXPECT_EQ(boxTexts(),
                  std::vector<std::string>(
                      2, "'" + std::string(text) + "' is not a valid integer value."));
        EXPECT_EQ(form->Edit2.text(), text);
    }
    EXPECT_EQ(sim.windows().moveCount(), before);
}

TEST_F(ResizingTest, TheTimerResizesEveryTwoSecondsWhileOn) {
    startPowerPoint();
    start();
    const Rect target = frame();
    sim.windows().setRect(sim.powerPointWindow(), {100, 80, 600, 580});
    sim.clock().advance(1999);
    EXPECT_EQ(frame(), (Rect{100, 80, 600, 580}));
    sim.clock().advance(1);
    EXPECT_EQ(frame(), target);

    form->Button3.userClick();  // off
    sim.windows().setRect(sim.powerPointWindow(), {100, 80, 600, 580});
    sim.clock().advance(10000);
    EXPECT_EQ(frame(), (Rect{100, 80, 600, 580}));
}

TEST_F(ResizingTest, TheFirstAutomaticResizeComesTwoSecondsAfterSwitchingOn) {
    startPowerPoint();
    start();
    form->Button3.userClick();  // off
    sim.clock().advance(1500);
    sim.windows().setRect(sim.powerPointWindow(), {0, 0, 500, 500});
    form->Button3.userClick();  // on again at t = 1500
    sim.clock().advance(1999);
    EXPECT_EQ(frame(), (Rect{0, 0, 500, 500}));
    sim.clock().advance(1);
    EXPECT_EQ(frame(), (Rect{0, 0, 1188, 720}));
}

TEST_F(ResizingTest, TheToggleSwitchesCaptionCaptureButtonPictureAndMenuItem) {
    start();
    form->Button3.userClick();
    EXPECT_EQ(form->Button3.caption(), "Auto resize is OFF");
    EXPECT_EQ(form->Timer1.interval(), 0u);
    EXPECT_TRUE(form->Button6.enabled());
    EXPECT_FALSE(form->resimage.visible());
    EXPECT_EQ(form->N1.caption, "&Auto resize is OFF");
    form->N1Click();
    EXPECT_EQ(form->Button3.caption(), "Auto resize is ON");
    EXPECT_EQ(form->Timer1.interval(), 2000u);
    EXPECT_FALSE(form->Button6.enabled());
    EXPECT_TRUE(form->resimage.visible());
    EXPECT_EQ(form->N1.caption, "&Auto resize is ON");
}

TEST_F(ResizingTest, CaptureCopiesTheFrameSizeAndMarksItUnsaved) {
    startPowerPoint();
    start();
    form->Button3.userClick();  // off
    sim.windows().setRect(sim.powerPointWindow(), {40, 30, 1064, 798});
    form->Button6.userClick();
    EXPECT_EQ(form->Edit1.text(), "1024");
    EXPECT_EQ(form->Edit2.text(), "768");
    EXPECT_TRUE(form->Image2.visible());
    EXPECT_TRUE(form->Button5.enabled());
}

TEST_F(ResizingTest, TheTestButtonIsUndoneWithinTwoSeconds) {
    startPowerPoint();
    start();
    form->SRColorButton1.userClick();
    EXPECT_EQ(frame(), (Rect{100, 80, 600, 580}));
    sim.clock().advance(2000);
    EXPECT_EQ(frame(), (Rect{100, 80, 1288, 800}));
}

struct NudgeCase {
    const char* name;
    void (TForm1::*click)();
    const char* start;
    const char* width;
    const char* height;
};

void PrintTo(const NudgeCase& c, std::ostream* os) { *os << c.name; }

class Nudge : public VantrelTest, public ::testing::WithParamInterface<NudgeCase> {};

TEST_P(Nudge, StepsTheFieldThenResizes) {
    const NudgeCase& c = GetParam();
    startPowerPoint();
    start();
    form->Edit1.setText(c.start);
    form->Edit2.setText(c.start);
    (form.get()->*c.click)();
    EXPECT_EQ(form->Edit1.text(), c.width);
    EXPECT_EQ(form->Edit2.text(), c.height);
    EXPECT_EQ(frame().width(), std::stoi(c.width));
    EXPECT_EQ(frame().height(), std::stoi(c.height));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, Nudge,
    ::testing::Values(NudgeCase{"width_up", &TForm1::Button7Click, "640", "641", "640"},
                      NudgeCase{"width_down", &TForm1::Button8Click, "640", "639", "640"},
                      NudgeCase{"height_up", &TForm1::Button10Click, "640", "640", "641"},
                      NudgeCase{"height_down", &TForm1::Button9Click, "640", "640", "639"},
                      NudgeCase{"width_floor", &TForm1::Button8Click, "0", "0", "0"},
                      NudgeCase{"height_floor", &TForm1::Button9Click, "0", "0", "0"}),
    caseName);

TEST_F(ResizingTest, AStepPastTheIntegerRangeIsReportedNotWrapped) {
    startPowerPoint();
    start();
    form->Edit1.setText("2147483647");
    form->Button7.userClick();
    EXPECT_EQ(form->Edit1.text(), "2147483648");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"'2147483648' is not a valid integer value."});
}

TEST_F(ResizingTest, TheKeyFilterPassesDigitsBackspaceAndTheEditShortcutsOnly) {
    start();
    form->Edit1.setText("12");
    for (char32_t key : {U'3', U'\b', U'0', U'9'}) form->Edit1.userType(key);
    EXPECT_EQ(form->Edit1.text(), "1209");
    EXPECT_TRUE(sim.application().boxes().empty());

    // Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z are the edit box's own commands.
    for (char32_t key : {U'\x01', U'\x03', U'\x16', U'\x18', U'\x1A'}) form->Edit1.userType(key);
    EXPECT_EQ(form->Edit1.text(), "1209");
    EXPECT_TRUE(sim.application().boxes().empty());

    // Other control characters from key combinations are refused as any other character.
    for (char32_t key : {U'a', U'-', U' ', U'\x02', U'\x7F', U'\u00FC'}) form->Edit2.userType(key);
    EXPECT_EQ(form->Edit2.text(), "720");
    EXPECT_EQ(boxTexts(),
              (std::vector<std::string>{"key: a is not numeric",
                                        "key: - is not numeric",
                                        "key:   is not numeric",
                                        "key: \x02 is not numeric",
                                        "key: \x7F is not numeric",
                                        "key: \xC3\xBC is not numeric"}));
    for (const auto& box : sim.application().boxes()) {
        EXPECT_EQ(box.kind, sim::SimApplication::Box::Kind::Message);
        EXPECT_EQ(box.caption, "Calvetta V2.4");
    }
}

// Ctrl+V passes the key filter; the pasted text is checked where the size is used, as a typed
// one is.
TEST_F(ResizingTest, APastedTextIsCheckedWhereTheSizeIsUsed) {
    startPowerPoint();
    start();
    form->Edit1.userType(static_cast<char32_t>(platform::EditShortcut::Paste));
    form->Edit1.userSetText("12a");  // what the edit box holds after the paste
    EXPECT_TRUE(sim.application().boxes().empty());
    EXPECT_TRUE(form->Image2.visible());
    const platform::Rect before = frame();
    form->Button1.userClick();
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"'12a' is not a valid integer value."});
    EXPECT_EQ(frame(), before);
}

// The timer keeps ticking inside the box's own loop and raises the same error each time: it is
// shown once while open, and again once it was closed and the text is still bad.
TEST_F(ResizingTest, AnErrorThatRecursWhileItsBoxIsOpenShowsOneBox) {
    startPowerPoint();
    start();
    form->Edit1.setText("12a");
    int opened = 0;
    sim.application().whileBoxOpen = [&](const auto&) {
        if (++opened == 1) sim.clock().advance(10000);
    };
    sim.clock().advance(2000);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"'12a' is not a valid integer value."});
    sim.clock().advance(2000);
    EXPECT_EQ(boxTexts(), std::vector<std::string>(2, "'12a' is not a valid integer value."));
}

TEST_F(ResizingTest, TimersKeepRunningInsideAnOpenMessageBox) {
    startPowerPoint();
    start();
    sim.windows().setRect(sim.powerPointWindow(), {0, 0, 10, 10});
    sim.application().whileBoxOpen = [&](const auto&) { sim.clock().advance(2000); };
    form->Edit1.userType(U'x');
    EXPECT_EQ(frame(), (Rect{0, 0, 1188, 720}));
}

}  // namespace

namespace {

TEST_F(ResizingTest, AMinimisedFrameIsLeftAloneUntilRestored) {
    startPowerPoint();
    start();
    sim.windows().setRect(sim.powerPointWindow(), {100, 80, 900, 680});
    sim.windows().minimise(sim.powerPointWindow());
    form->Button3.userClick();  // off: capture and test are usable
    const int before = sim.windows().moveCount();
    form->Button1.userClick();
    form->Button6.userClick();
    form->SRColorButton1.userClick();
    EXPECT_EQ(sim.windows().moveCount(), before);
    EXPECT_EQ(form->Edit1.text(), "1188");
    EXPECT_EQ(form->Edit2.text(), "720");

    form->Button3.userClick();  // on
    sim.clock().advance(4000);
    EXPECT_EQ(sim.windows().moveCount(), before);
    sim.windows().restore(sim.powerPointWindow());
    sim.clock().advance(2000);
    EXPECT_EQ(frame(), (platform::Rect{100, 80, 1288, 800}));
}

}  // namespace

namespace {

// Sized in place, a maximised frame would stay flagged maximised at another size. It is
// restored at its restored top-left instead, by the timer as by the test button; a capture
// reads what shows and changes nothing.
TEST_F(ResizingTest, AMaximisedFrameIsRestoredAtItsRestoredTopLeftThenSized) {
    startPowerPoint({100, 80, 900, 680});
    sim.windows().maximise(sim.powerPointWindow());
    start();
    EXPECT_FALSE(sim.windows().maximisedNow(sim.powerPointWindow()));
    EXPECT_EQ(frame(), (Rect{100, 80, 1288, 800}));

    form->Button3.userClick();  // off: capture and test are usable
    sim.windows().maximise(sim.powerPointWindow());
    form->Button6.userClick();
    EXPECT_EQ(form->Edit1.text(), "1936");
    EXPECT_EQ(form->Edit2.text(), "1056");
    EXPECT_TRUE(sim.windows().maximisedNow(sim.powerPointWindow()));
    form->SRColorButton1.userClick();
    EXPECT_FALSE(sim.windows().maximisedNow(sim.powerPointWindow()));
    EXPECT_EQ(frame(), (Rect{100, 80, 600, 580}));
}

// Requests to a frame whose thread has stopped wait for it instead of keeping Vantrel waiting;
// once the system reports it as hung, no more pile up; when it runs again it comes to size.
TEST_F(ResizingTest, AFrameThatStopsAnsweringGetsNoPileOfRequests) {
    startPowerPoint();
    start();
    const platform::WindowHandle ppt = sim.powerPointWindow();
    const Rect target = frame();
    sim.windows().setRect(ppt, {100, 80, 600, 580});
    sim.windows().freeze(ppt);
    sim.clock().advance(2000);
    EXPECT_EQ(sim.windows().waitingRequests(ppt), 1u);
    EXPECT_EQ(sim.windows().rectOf(ppt), (Rect{100, 80, 600, 580}));

    sim.windows().reportHung(ppt, true);
    form->SRColorButton1.userClick();
    form->Button7.userClick();
    sim.clock().advance(6000);
    EXPECT_EQ(sim.windows().waitingRequests(ppt), 1u);

    sim.windows().reportHung(ppt, false);
    sim.windows().thaw(ppt);
    EXPECT_EQ(sim.windows().rectOf(ppt), target);
    form->Button8.userClick();  // back to the saved width
    sim.clock().advance(2000);
    EXPECT_EQ(frame(), target);
    EXPECT_TRUE(sim.application().boxes().empty());
}

}  // namespace
