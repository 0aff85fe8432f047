// The real main window under Wine: its size, its controls where they belong, its colours.
#include "tests/program/wine/VantrelApp.h"

#include <oleacc.h>

#include <algorithm>

#include "testing/probe/accessibility.h"
#include "testing/probe/debug_output.h"
#include "testing/probe/host.h"

namespace {

using MainWindowTest = ProgramTest;

TEST_F(MainWindowTest, ClientAreaAndFrame) {
    VantrelApp app;
    const platform::Point client = probe::clientSize(app.window());
    EXPECT_EQ(client.x, 520);
    EXPECT_EQ(client.y, 272);
    const unsigned long style = probe::styleOf(app.window());
    EXPECT_NE(style & 0x00080000L /* WS_SYSMENU */, 0u);
    EXPECT_NE(style & 0x00020000L /* WS_MINIMIZEBOX */, 0u);
    EXPECT_EQ(style & 0x00010000L /* WS_MAXIMIZEBOX */, 0u);
    EXPECT_EQ(style & 0x00040000L /* WS_THICKFRAME */, 0u);
    app.exit();
}

TEST_F(MainWindowTest, ControlsSitWhereTheLayoutPutsThem) {
    VantrelApp app;
    struct Expected {
        const char* text;
        platform::Rect inParent;
    };
    const Expected expected[] = {
        {"Hotkeys are active", {128, 4, 248, 23}},
        {"Auto resize is ON", {128, 4, 248, 23}},
        {"Screw Up test :-)", {128, 25, 248, 44}},
        {"Rightsize now!", {128, 46, 248, 65}},
        {"Capture size from PPT", {128, 67, 248, 86}},
        {"Hotkeys", {8, 3, 252, 23}},
        {"Automatic resizing", {8, 3, 252, 23}},
        {"Please start PowerPoint!", {78, 8, 512, 45}},
        {".", {497, 8, 517, 29}},
    };
    for (const Expected& e : expected) {
        const probe::Window w = app.control(e.text);
        if (!w) continue;
        EXPECT_EQ(probe::rectInParent(w), e.inParent) << e.text;
    }
    // Capture is usable only while automatic resizing is off.
    EXPECT_FALSE(probe::isEnabled(app.control("Capture size from PPT")));
    // The hidden state holder and the focus sink exist but are out of sight.
    const probe::Window hook = app.control("Hook active");
    EXPECT_FALSE(probe::isVisible(hook));
    app.exit();
}

TEST_F(MainWindowTest, HeaderBodyCardsAndFooterHaveTheirColours) {
    VantrelApp app;
    if (!probe::bringToForeground(app.window()))
        GTEST_SKIP() << probe::skip::Foreground
                     << "the desktop refused the foreground to the test: another window may "
                        "cover Vantrel's, whose pixels are read from the screen";
    ASSERT_TRUE(app.waitForText("Please start PowerPoint!"));
    probe::waitUntil([] { return false; }, 500ms);  // let it paint
    struct Sample {
        const char* where;
        platform::Point client;
        platform::Colour colour;
    };
    const Sample samples[] = {
        {"header", {300, 4}, 0x1F1F1F},
        {"body between the cards", {260, 150}, 0x3A3A3A},
        {"left card", {236, 160}, 0x282828},
        {"left card title bar", {203, 58}, 0x464646},
        {"right card", {264, 120}, 0x282828},
        {"left card foot bar", {150, 230}, 0x464646},
        {"footer", {480, 266}, 0x1F1F1F},
    };
    for (const Sample& s : samples) {
        const platform::Point at = probe::clientToScreen(app.window(), s.client);
        EXPECT_EQ(probe::screenPixel(at.x, at.y), s.colour) << s.where;
    }
    app.exit();
}

TEST_F(MainWindowTest, TheTrayButtonTakesTheWindowOffTheScreenAndItKeepsWorking) {
    VantrelApp app;
    probe::click(app.control("."));
    ASSERT_TRUE(probe::waitUntil([&] { return !probe::isVisible(app.window()); }, 3s));
    EXPECT_TRUE(app.process().running());
    // The timers go on in the tray: the toggle from the menu would show it; here the status does.
    EXPECT_TRUE(app.waitForText("Please start PowerPoint!"));
    app.exit();
}

}  // namespace

namespace {

// Explorer that starts again has lost every icon and broadcasts TaskbarCreated: Vantrel adds its
// own again.
TEST_F(MainWindowTest, TheIconComesBackWhenTheShellStartsAgain) {
    VantrelApp app;
    probe::click(app.control("."));
    ASSERT_TRUE(probe::waitUntil([&] { return !probe::isVisible(app.window()); }, 3s));
    const auto iconShown = [&] { return probe::notificationIconShown(app.window(), 1); };
    ASSERT_TRUE(probe::waitUntil(iconShown, 3s));

    ASSERT_TRUE(probe::removeNotificationIcon(app.window(), 1));
    ASSERT_FALSE(iconShown());
    probe::broadcastTaskbarCreated();
    EXPECT_TRUE(probe::waitUntil(iconShown, 3s));
    EXPECT_FALSE(probe::isVisible(app.window()));
    app.exit();
    EXPECT_FALSE(iconShown());
}

}  // namespace

namespace {

// A registered combination that also types a character on the keyboard layout in use takes it
// from every program: the note under the toggle says which. Wine's layout is the United
// States', where the default Ctrl+Alt combinations type nothing; Shift+P stands for a Polish
// AltGr+N.
TEST_F(MainWindowTest, TheNoteUnderTheToggleSaysWhichHotkeyAlsoTypesACharacter) {
    const auto visibleNote = [](const VantrelApp& app) -> probe::Window {
        for (const probe::Window w : probe::childWindows(app.window()))
            if (probe::windowText(w).find("also types") != std::string::npos && probe::isVisible(w))
                return w;
        return 0;
    };
    {
        VantrelApp app;
        ASSERT_TRUE(app.waitForText("Hotkeys are active"));
        EXPECT_EQ(visibleNote(app), 0u);
        app.exit();
    }
    paths::write(paths::settingsFile(),
                 "[PowerPoint]\r\nkey1=78\r\nModifiers1=3\r\nkey2=80\r\nModifiers2=4\r\n"
                 "width=1188\r\nheight=720\r\n");
    const probe::DebugOutput output;
    VantrelApp app;
    ASSERT_TRUE(app.waitForText("Shift+P also types \"P\" on this keyboard."));
    const probe::Window note = visibleNote(app);
    ASSERT_NE(note, 0u);
    EXPECT_EQ(probe::className(note), "Static");
    EXPECT_EQ(probe::rectInParent(note), (platform::Rect{128, 25, 248, 86}));
    const probe::AccessibleObject read = probe::accessibleObject(note);
    EXPECT_EQ(read.name, "Shift+P also types \"P\" on this keyboard.");
    // Wine's oleacc gives a static control the role of a plain client area.
    if (!testsupport::underWine()) {
        EXPECT_EQ(read.role, ROLE_SYSTEM_STATICTEXT);
    }
    EXPECT_TRUE(probe::messageBoxText(app.process().processId()).empty());
    const std::vector<std::string> lines = output.linesOf(app.process().processId());
    EXPECT_EQ(std::count(lines.begin(),
                         lines.end(),
                         "Vantrel: The hotkey Shift+P also types \"P\" (U+0050) on the keyboard "
                         "layout in use: while it is registered, no program gets that from the "
                         "keyboard\n"),
              1);

    probe::click(app.control("Hotkeys are active"));
    ASSERT_TRUE(app.waitForText("Hotkeys not active"));
    EXPECT_FALSE(probe::isVisible(note));
    app.exit();
}

}  // namespace
