// The real program beside the stand-in PowerPoint server: status, resizing and hotkeys.
#include <algorithm>
#include <iostream>

#include "platform/win32/services/com/win32_automation.h"
#include "testing/probe/debug_output.h"
#include "tests/case_names.h"
#include "testing/probe/elapsed.h"
#include "tests/powerpoint_calls.h"
#include "tests/program/wine/PowerPointBeside.h"

namespace {

// Why a test of the hotkeys pressed in another program cannot go on.
const std::string HotkeysNotFromAnotherProgram =
    std::string(probe::skip::Foreground) +
    "the desktop refused the foreground to the test: the hotkeys would not be pressed in another "
    "program";

class PowerPointLinkTest : public ProgramTest {
protected:
    static int currentSlide(const testsupport::StandInProcess& ppt) {
        return static_cast<int>(ppt.control()->get("CurrentSlide").toInt64());
    }
    static bool slideBecomes(const testsupport::StandInProcess& ppt, int slide) {
        return probe::waitUntil([&] { return currentSlide(ppt) == slide; }, 3s);
    }
    // The calls of one step (next or previous) reach the stand-in within two seconds, in one
    // run with nothing among them; on failure, the log says what came instead.
    static ::testing::AssertionResult stepLogged(const testsupport::StandInProcess& ppt,
                                                 const char* move) {
        const std::vector<std::string> expected = powerpoint_calls::slideStep(move);
        std::vector<std::string> log;
        if (probe::waitUntil(
                [&] {
                    log = ppt.callLog();
                    return std::search(log.begin(), log.end(), expected.begin(), expected.end()) !=
                           log.end();
                },
                2s))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << ::testing::PrintToString(log);
    }
};

TEST_F(PowerPointLinkTest, TheStatusFollowsPowerPointComingAndGoing) {
    auto ppt = std::make_unique<testsupport::StandInProcess>(standInArgs("Q&A.pptx:12"));
    VantrelApp app;
    ASSERT_TRUE(app.waitForText(FoundLine));
    ASSERT_TRUE(app.waitForText("Q&A.pptx (12 slides)"));
    const probe::Window footer = app.control("Q&A.pptx (12 slides)");
    EXPECT_NE(probe::styleOf(footer) & 0x80 /* SS_NOPREFIX */, 0u);
    const probe::Window rightsize = app.control("Rightsize now!");
    EXPECT_TRUE(probe::isVisible(rightsize));

    EXPECT_TRUE(ppt->close());  // it ends once Vantrel lets go
    ppt.reset();
    EXPECT_TRUE(app.waitForText("Please start PowerPoint!"));
    EXPECT_TRUE(probe::waitUntil([&] { return !probe::isVisible(rightsize); }, ProgramLimit));
    EXPECT_EQ(app.control("Please start PowerPoint!"),
              probe::findChildByText(app.window(), "Please start PowerPoint!"));

    testsupport::StandInProcess again(standInArgs("Q&A.pptx:12"));
    EXPECT_TRUE(app.waitForText(FoundLine));
    EXPECT_TRUE(app.waitForText("Q&A.pptx (12 slides)"));
    EXPECT_TRUE(probe::waitUntil([&] { return probe::isVisible(rightsize); }, ProgramLimit));
    EXPECT_EQ(probe::messageBoxText(app.process().processId()), "");
}

TEST_F(PowerPointLinkTest, TheFrameIsSizedAtStartAndSizedBackWithinTwoSeconds) {
    testsupport::StandInProcess ppt(standInArgs());
    VantrelApp app;
    ASSERT_TRUE(probe::waitUntil(
        [&] {
            return ppt.frameRect() == platform::Rect{60, 40, 1248, 760};
        },
        3s))
        << ppt.frameRect().width() << "x" << ppt.frameRect().height();

    probe::moveWindow(ppt.frame(), {60, 40, 700, 500});
    ASSERT_EQ(ppt.frameRect(), (platform::Rect{60, 40, 700, 500}));
    EXPECT_TRUE(probe::waitUntil(
        [&] {
            return ppt.frameRect() == platform::Rect{60, 40, 1248, 760};
        },
        2500ms));
}

TEST_F(PowerPointLinkTest, HotkeysStepTheShowFromAnotherApplication) {
    testsupport::StandInProcess ppt(standInArgs());
    ppt.control()->put("SlideShowRunning", platform::Variant::boolean(true));
    VantrelApp app;
    ASSERT_TRUE(app.waitForText(FoundLine));
    if (!probe::bringToForeground(ppt.frame())) GTEST_SKIP() << HotkeysNotFromAnotherProgram;
    ASSERT_EQ(currentSlide(ppt), 1);

    ppt.clearLog();
    probe::pressKeys(CtrlAlt, 'N');
    ASSERT_TRUE(slideBecomes(ppt, 2));
    // The status poll's calls come before or after the command's, never among them.
    EXPECT_TRUE(stepLogged(ppt, "next"));

    probe::pressKeys(CtrlAlt, 'P');
    EXPECT_TRUE(slideBecomes(ppt, 1));

    // Switched off, the keys do nothing.
    probe::click(app.control("Hotkeys are active"));
    ASSERT_TRUE(app.waitForText("Hotkeys not active"));
    if (!probe::bringToForeground(ppt.frame())) GTEST_SKIP() << HotkeysNotFromAnotherProgram;
    probe::pressKeys(CtrlAlt, 'N');
    EXPECT_FALSE(slideBecomes(ppt, 2));
}

TEST_F(PowerPointLinkTest, ANewCombinationTakesOverAfterSave) {
    testsupport::StandInProcess ppt(standInArgs());
    ppt.control()->put("SlideShowRunning", platform::Variant::boolean(true));
    VantrelApp app;
    ASSERT_TRUE(app.waitForText(FoundLine));

    // Type Ctrl+Alt+M into the next-slide field, as the user does.
    probe::Window field = 0;
    for (probe::Window w : probe::childWindows(app.window()))
        if (probe::className(w) == "msctls_hotkey32" && probe::rectInParent(w).top == 89) field = w;
    ASSERT_NE(field, 0u);
    // Input can be lost while the field is still taking the focus: type again until it holds it.
    const unsigned short ctrlAltM = (0x02 /* Ctrl */ | 0x04 /* Alt */) << 8 | 'M';
    for (int attempt = 0; attempt < 5 && probe::hotkeyOf(field) != ctrlAltM; ++attempt) {
        if (!probe::bringToForeground(app.window()))
            GTEST_SKIP() << probe::skip::Foreground
                         << "the desktop refused the foreground to the test: the keys typed "
                            "would not reach Vantrel's field";
        probe::click(field);
        probe::waitUntil([] { return false; }, 300ms);
        probe::pressKeys(CtrlAlt, 'M');
        probe::waitUntil([&] { return probe::hotkeyOf(field) == ctrlAltM; }, 1s);
    }
    ASSERT_EQ(probe::hotkeyOf(field), ctrlAltM);
    probe::Window save = 0;
    ASSERT_TRUE(probe::waitUntil(
        [&] {
            return (save = probe::childAt(app.window(), {12, 226})) &&
                   probe::rectInParent(save).width() == 18;
        },
        3s));
    probe::click(save);
    // Save writes key by key; the file may be read between two of them.
    const std::string saved = "key1=77\r\nModifiers1=3\r\n";
    std::string file;
    EXPECT_TRUE(probe::waitUntil(
        [&] {
            file = std::filesystem::exists(paths::settingsFile())
                       ? paths::read(paths::settingsFile())
                       : "";
            return file.find(saved) != std::string::npos;
        },
        3s))
        << file;

    if (!probe::bringToForeground(ppt.frame())) GTEST_SKIP() << HotkeysNotFromAnotherProgram;
    probe::pressKeys(CtrlAlt, 'N');
    EXPECT_FALSE(slideBecomes(ppt, 2));
    probe::pressKeys(CtrlAlt, 'M');
    EXPECT_TRUE(slideBecomes(ppt, 2));
}

TEST_F(PowerPointLinkTest, AHotkeyAfterPowerPointClosedLeavesVantrelRunningAndSilent) {
    auto ppt = std::make_unique<testsupport::StandInProcess>(standInArgs());
    VantrelApp app;
    ASSERT_TRUE(app.waitForText(FoundLine));
    EXPECT_TRUE(ppt->close());  // it ends once Vantrel lets go
    ppt.reset();
    probe::pressKeys(CtrlAlt, 'N');
    probe::pressKeys(CtrlAlt, 'P');
    probe::waitUntil([] { return false; }, 1500ms);
    EXPECT_TRUE(app.process().running());
    EXPECT_EQ(probe::messageBoxText(app.process().processId()), "");
    EXPECT_TRUE(app.waitForText("Please start PowerPoint!"));
}

// Office enters the running-object table only once its frame first loses the focus. With
// Vantrel already running, PowerPoint is started and the focus stays with it: Vantrel finds it
// through one of its document windows at its next tick, says which once, and a hotkey steps
// the show. It is still not in the table afterwards, so the second way it was. The stand-in's
// document windows answer in each of the ways a window may: only one of the two, or one with
// an answer that fails.
struct WindowAnswers {
    const char* name;
    std::vector<std::string> args;
    // How the line that says which window gave PowerPoint begins (the system's text of an
    // error follows, which Wine leaves out).
    const char* traced;
};

void PrintTo(const WindowAnswers& c, std::ostream* os) { *os << c.name; }

const WindowAnswers WindowAnswerCases[] = {
    {"only_paneClassDC_answers",
     {"--mdi-answer", "nothing"},
     "Status tick: PowerPoint reached through its window \"paneClassDC\""},
    {"only_mdiClass_answers",
     {"--pane-answer", "nothing"},
     "Status tick: PowerPoint reached through its window \"mdiClass\"; \"paneClassDC\" handed "
     "out nothing"},
    {"mdiClass_answers_with_no_IDispatch",
     {"--mdi-answer", "unusable"},
     "Status tick: PowerPoint reached through its window \"paneClassDC\""},
    {"mdiClass_answers_with_a_failing_Application",
     {"--mdi-answer", "failing-application"},
     "Status tick: PowerPoint reached through its window \"paneClassDC\""},
    {"paneClassDC_answers_with_no_IDispatch",
     {"--pane-answer", "unusable"},
     "Status tick: PowerPoint reached through its window \"mdiClass\"; \"paneClassDC\": "
     "Taking the object model a window handed out failed"},
};

class NotYetInTheTable : public PowerPointLinkTest,
                         public ::testing::WithParamInterface<WindowAnswers> {};

TEST_P(NotYetInTheTable, APowerPointIsFoundThroughItsWindowAndStepped) {
    const probe::DebugOutput output;
    VantrelApp app;
    ASSERT_TRUE(app.waitForText(NotFound));
    std::vector<std::string> args = standInArgs();
    args.push_back("--late-table-entry");
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    testsupport::StandInProcess ppt(args);
    const auto started = std::chrono::steady_clock::now();
    ppt.control()->put("SlideShowRunning", platform::Variant::boolean(true));
    if (!probe::bringToForeground(ppt.frame())) GTEST_SKIP() << HotkeysNotFromAnotherProgram;
    EXPECT_TRUE(probe::waitUntil([&] { return statusLine(app) == FoundLine; }, ProgramLimit))
        << statusLine(app);
    std::cout << "not yet in the table: Vantrel showed \"Found\" " << probe::msSince(started)
              << " ms after the stand-in was up\n";
    EXPECT_TRUE(app.waitForText(DeckLine));

    ppt.clearLog();
    probe::pressKeys(CtrlAlt, 'N');
    EXPECT_TRUE(slideBecomes(ppt, 2));
    EXPECT_TRUE(stepLogged(ppt, "next"));
    EXPECT_EQ(win32::com::Win32Automation().findActiveObject("PowerPoint.Application"), nullptr);
    const std::vector<std::string> lines = output.linesOf(app.process().processId());
    const std::string traced = std::string("Vantrel: ") + GetParam().traced;
    EXPECT_EQ(std::count_if(lines.begin(),
                            lines.end(),
                            [&](const std::string& line) { return line.rfind(traced, 0) == 0; }),
              1)
        << ::testing::PrintToString(lines);
}

INSTANTIATE_TEST_SUITE_P(DocumentWindows, NotYetInTheTable, ::testing::ValuesIn(WindowAnswerCases),
                         caseName);

// What Vantrel lets pass on purpose is said on the debugger's output, where a viewer of it
// reads it: here a PowerPoint with no presentation open, each tick failing alike, said once.
TEST_F(PowerPointLinkTest, WhatItLetsPassGoesToTheDebugOutputALastingFailureOnce) {
    const probe::DebugOutput output;
    testsupport::StandInProcess ppt({"--name",
                                     "Microsoft PowerPoint",
                                     "--version",
                                     "16.0",
                                     "--build",
                                     "17328",
                                     "--rect",
                                     "60,40,800,600"});
    VantrelApp app;
    ASSERT_TRUE(app.waitForText(NotFound));
    probe::waitUntil([] { return false; }, 3s);  // three more ticks that fail alike
    std::vector<std::string> ticks;
    for (const std::string& line : output.linesOf(app.process().processId()))
        if (line.rfind("Vantrel: Status tick: ", 0) == 0) ticks.push_back(line);
    ASSERT_EQ(ticks.size(), 1u);
    std::cout << "debug output: " << ticks[0];
    EXPECT_NE(ticks[0].find("'ActivePresentation'"), std::string::npos) << ticks[0];
    EXPECT_NE(ticks[0].find("(HRESULT 0x"), std::string::npos) << ticks[0];
    app.exit();
}

}  // namespace
