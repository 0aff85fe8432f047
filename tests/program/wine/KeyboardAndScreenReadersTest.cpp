// The real program from the keyboard and as a screen reader sees it: Tab through every control,
// names from the labels and hints, the edit shortcuts in the size fields, buttons that keep the
// keyboard, and hotkeys on extended keys.
#include <oleacc.h>

#include "testing/probe/accessibility.h"
#include "testing/probe/typing_window.h"
#include "tests/program/wine/PowerPointBeside.h"

namespace {

constexpr int Ctrl = 2, Shift = 4;
constexpr unsigned short VkTab = 0x09, VkSpace = 0x20, VkLeft = 0x25, VkHome = 0x24;

// How a control reads to the user: a button by its text, a field by the name screen readers
// give it, a hotkey field (which Wine's oleacc leaves unnamed) by the label just before it.
std::string described(probe::Window w) {
    const std::string cls = probe::className(w);
    if (cls == "Button") return probe::windowText(w);
    if (cls == "msctls_hotkey32")
        return "hotkey field after " + probe::windowText(probe::previousSibling(w));
    if (cls == "Edit") return "edit box " + probe::accessibleObject(w).name.value_or("(unnamed)");
    return cls + " " + probe::windowText(w);
}

class KeyboardAndScreenReadersTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        if (IsSkipped()) return;
        ppt = std::make_unique<testsupport::StandInProcess>(standInArgs());
    }

    void startVantrel() {
        app = std::make_unique<VantrelApp>();
        ASSERT_TRUE(app->waitForText(FoundLine));
        width = app->controlOfClass("Edit", "1188");
        height = app->controlOfClass("Edit", "720");
        ASSERT_NE(width, 0u);
        ASSERT_NE(height, 0u);
        // Each test returns at once when this skips it (IsSkipped()).
        if (!probe::bringToForeground(app->window()))
            GTEST_SKIP() << probe::skip::Foreground
                         << "the desktop refused the foreground to the test: the keys pressed "
                            "would not reach Vantrel";
        ASSERT_TRUE(probe::waitUntil([&] { return focused() != 0; }, ProgramLimit));
    }

    probe::Window focused() const { return probe::focusedWindow(app->window()); }

    // A key through the system's input; the focus it moves has moved when this returns.
    probe::Window pressForFocus(int modifiers, unsigned short key) {
        const probe::Window before = focused();
        probe::pressKeys(modifiers, key);
        probe::waitUntil([&] { return focused() != before; }, ProgramLimit);
        return focused();
    }

    bool noBox() const { return probe::messageBoxText(app->process().processId()).empty(); }

    probe::Window hotkeyField(int top) const {
        for (probe::Window w : probe::childWindows(app->window()))
            if (probe::className(w) == "msctls_hotkey32" && probe::rectInParent(w).top == top)
                return w;
        return 0;
    }

    std::unique_ptr<testsupport::StandInProcess> ppt;
    std::unique_ptr<VantrelApp> app;
    probe::Window width = 0, height = 0;
};

TEST_F(KeyboardAndScreenReadersTest, TabGoesThroughTheWindowAsItReadsFromTheWidthField) {
    startVantrel();
    if (IsSkipped()) return;
    // A size changed shows its save picture; the hotkeys' stays hidden and Tab passes it by, as
    // it passes the capture button, disabled while automatic resizing is on.
    probe::setText(width, "1188");
    ASSERT_TRUE(
        probe::waitUntil([&] { return probe::isVisible(app->control("Rightsize now!")); }, 1s));
    EXPECT_EQ(focused(), width);
    const std::string save = "Save values to " + paths::settingsFile().u8string();
    const std::vector<std::string> expected = {"+1",
                                               "-1",
                                               "edit box PowerPoint Height",
                                               "+1",
                                               save,
                                               ".",
                                               "Hotkeys are active",
                                               "hotkey field after \"Next Slide\" key",
                                               "hotkey field after \"Previous Slide\" key",
                                               "Auto resize is ON",
                                               "Screw Up test :-)",
                                               "Rightsize now!",
                                               "-1",
                                               "edit box PowerPoint Width"};
    std::vector<std::string> reached;
    for (std::size_t i = 0; i < expected.size(); ++i)
        reached.push_back(described(pressForFocus(0, VkTab)));
    EXPECT_EQ(reached, expected);
    EXPECT_EQ(focused(), width);
    EXPECT_EQ(described(pressForFocus(Shift, VkTab)), "-1");
    EXPECT_EQ(described(pressForFocus(Shift, VkTab)), "Rightsize now!");
    EXPECT_TRUE(noBox());
}

TEST_F(KeyboardAndScreenReadersTest,
       ScreenReadersNameTheFieldsByTheirLabelsAndTheSavePictureByItsHint) {
    startVantrel();
    if (IsSkipped()) return;
    EXPECT_EQ(probe::accessibleObject(width).name, "PowerPoint Width");
    EXPECT_EQ(probe::accessibleObject(height).name, "PowerPoint Height");
    EXPECT_EQ(probe::accessibleObject(width).role, ROLE_SYSTEM_TEXT);
    // Wine's oleacc names no hotkey field; Windows' takes the label just before it, as here.
    EXPECT_EQ(probe::windowText(probe::previousSibling(hotkeyField(89))), "\"Next Slide\" key");
    EXPECT_EQ(probe::windowText(probe::previousSibling(hotkeyField(109))),
              "\"Previous Slide\" key");
    EXPECT_EQ(probe::accessibleObject(app->control("Rightsize now!")).name, "Rightsize now!");

    probe::setText(height, "720");
    probe::Window save = 0;
    ASSERT_TRUE(probe::waitUntil(
        [&] {
            return (save = probe::childAt(app->window(), {275, 229})) && probe::isVisible(save);
        },
        3s));
    EXPECT_EQ(probe::className(save), "Button");
    EXPECT_EQ(probe::accessibleObject(save).name,
              "Save values to " + paths::settingsFile().u8string());
}

TEST_F(KeyboardAndScreenReadersTest, TheEditShortcutsWorkInASizeFieldWithoutABox) {
    startVantrel();
    if (IsSkipped()) return;
    // Off, so that a size left invalid on the way is not reported by the timer.
    probe::click(app->control("Auto resize is ON"));
    ASSERT_TRUE(app->waitForText("Auto resize is OFF"));
    ASSERT_TRUE(probe::waitUntil([&] { return focused() == width; }, ProgramLimit));
    using Selection = std::pair<int, int>;

    probe::pressKeys(Ctrl, 'A');
    EXPECT_TRUE(probe::waitUntil(
        [&] {
            return probe::editSelection(width) == Selection{0, 4};
        },
        ProgramLimit));
    probe::setClipboardText("");
    const unsigned long changes = probe::clipboardChanges();
    probe::pressKeys(Ctrl, 'C');
    EXPECT_TRUE(probe::waitUntil(
        [&] { return probe::clipboardChanges() != changes && probe::clipboardText() == "1188"; },
        ProgramLimit));
    probe::pressKeys(Ctrl, 'X');
    EXPECT_TRUE(probe::waitUntil([&] { return probe::windowText(width).empty(); }, ProgramLimit));
    probe::pressKeys(Ctrl, 'Z');
    EXPECT_TRUE(probe::waitUntil([&] { return probe::windowText(width) == "1188"; }, ProgramLimit));
    probe::setClipboardText("12a");
    probe::pressKeys(Ctrl, 'A');
    probe::pressKeys(Ctrl, 'V');
    EXPECT_TRUE(probe::waitUntil([&] { return probe::windowText(width) == "12a"; }, ProgramLimit))
        << probe::windowText(width);
    EXPECT_TRUE(noBox()) << probe::messageBoxText(app->process().processId());

    // The character Ctrl+A types selects all by itself (Wine's edit box only knows the key).
    probe::selectInEdit(width, 1, 1);
    probe::typeCharacter(width, 0x01);
    EXPECT_TRUE(probe::waitUntil(
        [&] {
            return probe::editSelection(width) == Selection{0, 3};
        },
        ProgramLimit));

    // What was pasted is checked where it is used, as typed text is.
    probe::click(app->control("Rightsize now!"));
    EXPECT_EQ(waitForMessageBox(*app), "'12a' is not a valid integer value.");
    EXPECT_TRUE(probe::dismissMessageBox(app->process().processId()));
}

TEST_F(KeyboardAndScreenReadersTest, AToggleSwitchedWithSpaceKeepsTheKeyboard) {
    startVantrel();
    if (IsSkipped()) return;
    const probe::Window toggle = app->control("Hotkeys are active");
    for (int i = 0; i < 20 && focused() != toggle; ++i) pressForFocus(0, VkTab);
    ASSERT_EQ(focused(), toggle);
    probe::pressKeys(0, VkSpace);
    EXPECT_TRUE(app->waitForText("Hotkeys not active"));
    EXPECT_EQ(focused(), toggle);
    probe::pressKeys(0, VkSpace);
    EXPECT_TRUE(app->waitForText("Hotkeys are active"));
    EXPECT_EQ(focused(), toggle);
}

TEST_F(KeyboardAndScreenReadersTest, ExtendedKeysFromTheSettingsShowAsThemselvesAndWorkAsHotkeys) {
    paths::write(paths::settingsFile(),
                 "[PowerPoint]\r\nkey1=37\r\nModifiers1=3\r\nkey2=36\r\nModifiers2=1\r\n"
                 "width=1188\r\nheight=720\r\n");
    ppt->control()->put("SlideShowRunning", platform::Variant::boolean(true));
    startVantrel();
    if (IsSkipped()) return;
    constexpr unsigned short HkCtrl = 0x02, HkAlt = 0x04, HkExt = 0x08;
    EXPECT_EQ(probe::hotkeyOf(hotkeyField(89)), (HkCtrl | HkAlt | HkExt) << 8 | VkLeft);
    EXPECT_EQ(probe::hotkeyOf(hotkeyField(109)), (HkAlt | HkExt) << 8 | VkHome);

    // Registered without the flag: Ctrl+Alt+Left, pressed in another program, steps the show.
    // The other program is a window of the test's own, which sees whether the system took the
    // press as a hotkey (under Wine a press can lose its modifiers, see TypingWindow).
    probe::TypingWindow other;
    if (!other.bringToForeground())
        GTEST_SKIP() << probe::skip::Foreground
                     << "the desktop refused the foreground to the test: the hotkey would not be "
                        "pressed in another program";
    ASSERT_TRUE(other.pressAsHotkey(CtrlAlt, VkLeft)) << "the system took no press as a hotkey";
    EXPECT_TRUE(
        probe::waitUntil([&] { return ppt->control()->get("CurrentSlide").toInt64() == 2; }, 3s));

    // And saved without it.
    probe::setText(width, "1188");
    probe::Window save = 0;
    ASSERT_TRUE(probe::waitUntil(
        [&] {
            return (save = probe::childAt(app->window(), {275, 229})) && probe::isVisible(save);
        },
        3s));
    probe::click(save);
    std::string file;
    EXPECT_TRUE(probe::waitUntil(
        [&] {
            file = paths::read(paths::settingsFile());
            return file.find("key1=37\r\nModifiers1=3\r\nkey2=36\r\nModifiers2=1\r\n") !=
                   std::string::npos;
        },
        3s))
        << file;
}

}  // namespace
