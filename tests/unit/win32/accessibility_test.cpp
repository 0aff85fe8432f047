// What screen readers see of the form: each field named after its label, which goes just
// before it in the window order, and the pictures that save named by their hint.
#include <oleacc.h>

#include "testing/probe/accessibility.h"
#include "tests/unit/win32/main_window_fixture.h"

namespace {

platform::WindowHandle handleOf(HWND window) {
    return reinterpret_cast<platform::WindowHandle>(window);
}

class AccessibilityTest : public MainWindowFixture {};

std::vector<HWND> siblingsInOrder(HWND parent) {
    std::vector<HWND> order;
    for (HWND w = GetWindow(parent, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) order.push_back(w);
    return order;
}

TEST_F(AccessibilityTest, ALabelGoesJustBeforeItsFieldAndOtherLabelsAndPicturesGoLast) {
    Control logo{"pptimage", ControlKind::Picture, &panel};
    Control title{"Label8", ControlKind::Label, &panel};
    title.setCaption("Hotkeys");
    create();
    // Tab stops by tab order, the label before the field it names; then what is drawn on the
    // panel, under every window it might overlap.
    const std::vector<HWND> expected = {windowOf(button),
                                        windowOf(hotkey),
                                        windowOf(label),
                                        windowOf(edit),
                                        windowOf(picture),
                                        windowOf(logo),
                                        windowOf(title)};
    EXPECT_EQ(siblingsInOrder(windowOf(panel)), expected);
}

TEST_F(AccessibilityTest, TheEditBoxIsNamedAfterItsLabel) {
    label.setCaption("PowerPoint Width");
    create();
    const probe::AccessibleObject field = probe::accessibleObject(handleOf(windowOf(edit)));
    EXPECT_EQ(field.name, "PowerPoint Width");
    EXPECT_EQ(field.role, ROLE_SYSTEM_TEXT);
}

TEST_F(AccessibilityTest, APictureThatSavesIsAButtonNamedByItsHint) {
    create();
    HWND window = windowOf(picture);
    wchar_t className[32] = {};
    GetClassNameW(window, className, 32);
    EXPECT_EQ(std::wstring(className), L"Button");
    EXPECT_TRUE(GetWindowLongW(window, GWL_STYLE) & WS_TABSTOP);
    EXPECT_EQ(probe::accessibleObject(handleOf(window)).name, "Save values to C:\\Vantrel.ini");
    picture.setHint("Save values to D:\\Other.ini");
    EXPECT_EQ(probe::accessibleObject(handleOf(window)).name, "Save values to D:\\Other.ini");
}

TEST_F(AccessibilityTest, FlatButtonsAreNamedByTheirCaption) {
    create();
    EXPECT_EQ(probe::accessibleObject(handleOf(windowOf(button))).name, "Rightsize now!");
    button.setCaption("Auto resize is ON");
    EXPECT_EQ(probe::accessibleObject(handleOf(windowOf(button))).name, "Auto resize is ON");
}

}  // namespace
