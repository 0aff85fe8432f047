#include "tests/program/sim/VantrelFixture.h"

#include <algorithm>

#include "settings/HotkeyCodes.h"

namespace {

using MainWindowTest = VantrelTest;

TEST_F(MainWindowTest, CaptionAndStateAfterStartUp) {
    start();
    EXPECT_EQ(sim.application().title(), "Calvetta V2.4");
    EXPECT_EQ(form->Form.caption(), "Calvetta V2.4");
    EXPECT_TRUE(sim.host().shown());
    EXPECT_EQ(form->Button4.caption(), "Hotkeys are active");
    EXPECT_EQ(form->Button3.caption(), "Auto resize is ON");
    EXPECT_TRUE(form->Timer2.running());
    EXPECT_EQ(form->Timer2.interval(), 1000u);
    EXPECT_TRUE(form->Timer1.running());
    EXPECT_FALSE(form->controlpptx.visible());
    EXPECT_FALSE(form->controlpptx.enabled());
    EXPECT_EQ(form->controlpptx.caption(), "Hook active");
    EXPECT_FALSE(form->Button5.visible());
    EXPECT_GE(form->Edit3.appearance.bounds.left, form->Form.appearance.bounds.right);
}

TEST_F(MainWindowTest, TheSizingPanelHidesWithEverythingOnItAfterATickWithoutPowerPoint) {
    start();
    std::vector<platform::Control*> onPanel(form->Panel1.children().begin(),
                                            form->Panel1.children().end());
    ASSERT_GE(onPanel.size(), 13u);
    EXPECT_TRUE(form->Panel1.showing());
    for (platform::Control* c : onPanel) EXPECT_TRUE(c->showing()) << c->name();
    EXPECT_TRUE(form->Button1.enabled());
    EXPECT_FALSE(form->Button6.enabled());

    sim.clock().advance(1000);
    for (platform::Control* c : onPanel) EXPECT_FALSE(c->showing()) << c->name();
    form->Button1.userClick();
    form->Edit1.userType(U'5');
    EXPECT_EQ(form->Edit1.text(), "1188");
    EXPECT_TRUE(form->Panel5.showing());
}

TEST_F(MainWindowTest, ClicksOnTheBackgroundTakeTheFocusToTheHiddenField) {
    start();
    for (platform::Control* c : {&form->Form,
                                 &form->Panel1,
                                 &form->Panel3,
                                 &form->Panel5,
                                 &form->Panel6,
                                 &form->Panel7,
                                 &form->Panel8,
                                 &form->Panel10,
                                 &form->Panel11,
                                 &form->Panel12,
                                 &form->Label7,
                                 &form->Label8,
                                 &form->Label11}) {
        ASSERT_TRUE(form->HotKey1.setFocus());
        c->userClick();
        EXPECT_EQ(sim.host().focused(), &form->Edit3) << c->name();
    }
}

// Tab goes through the window as it reads. A backend walks the tree, parents before children,
// and orders siblings by tab order: both give the same sequence here.
TEST_F(MainWindowTest, TabReachesEveryButtonFieldAndSavePictureAsTheWindowReads) {
    start();
    std::vector<std::string> inTree;
    std::vector<int> orders;
    std::function<void(platform::Control&)> walk = [&](platform::Control& c) {
        if (c.appearance.tabStop) {
            inTree.push_back(c.name());
            orders.push_back(c.appearance.tabOrder);
        }
        for (platform::Control* child : c.children()) walk(*child);
    };
    walk(form->Form);
    EXPECT_EQ(inTree,
              (std::vector<std::string>{"SRColorButton2",
                                        "Button4",
                                        "HotKey1",
                                        "HotKey2",
                                        "Image1",
                                        "Button3",
                                        "SRColorButton1",
                                        "Button1",
                                        "Button6",
                                        "Button8",
                                        "Edit1",
                                        "Button7",
                                        "Button9",
                                        "Edit2",
                                        "Button10",
                                        "Image2"}));
    EXPECT_TRUE(std::is_sorted(orders.begin(), orders.end()));
    // The field that takes the focus away is out of Tab's reach, as are the hidden controls.
    for (const platform::Control* c : {&form->Edit3, &form->Button5, &form->controlpptx})
        EXPECT_FALSE(c->appearance.tabStop) << c->name();
}

TEST_F(MainWindowTest, TheKeyboardStartsInTheWidthField) {
    start();
    EXPECT_EQ(sim.host().focused(), &form->Edit1);
}

// Screen readers take a field's name from its label; the label goes just before the field, so
// it must not cover a sibling that would then be drawn under it.
TEST_F(MainWindowTest, EachFieldHasItsLabelAndTheLabelsCoverNoSibling) {
    start();
    const std::pair<const platform::Control*, const platform::Control*> named[] = {
        {&form->Label3, &form->HotKey1},
        {&form->Label4, &form->HotKey2},
        {&form->Label5, &form->Edit1},
        {&form->Label6, &form->Edit2},
    };
    for (const auto& [label, field] : named) {
        EXPECT_EQ(label->labelFor, field) << label->name();
        EXPECT_EQ(label->parent(), field->parent()) << label->name();
        const platform::Rect a = label->appearance.bounds;
        for (const platform::Control* sibling : label->parent()->children()) {
            if (sibling == label) continue;
            const platform::Rect b = sibling->appearance.bounds;
            const bool overlap =
                a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
            EXPECT_FALSE(overlap) << label->name() << " covers " << sibling->name();
        }
    }
}

TEST_F(MainWindowTest, EditsAndHotkeyChangesShowTheirSavePictures) {
    start();
    form->HotKey2.userPress('Q', platform::FieldModifiers::Alt);
    EXPECT_TRUE(form->Image1.visible());
    EXPECT_FALSE(form->Image2.visible());
    form->Edit2.userType(U'1');
    EXPECT_TRUE(form->Image2.visible());
    EXPECT_TRUE(form->Button5.enabled());
}

TEST_F(MainWindowTest, TheTrayRoundTrips) {
    startPowerPoint();
    start();
    form->SRColorButton2.userClick();
    form->SRColorButton2Click();
    EXPECT_TRUE(form->inTray());
    EXPECT_TRUE(sim.tray().iconShown());
    EXPECT_EQ(sim.tray().addIconCalls(), 1);
    EXPECT_EQ(sim.tray().tip(), "Calvetta V2.4");
    EXPECT_FALSE(sim.tray().mainWindowVisible());

    // Timers and hotkeys keep working in the tray; focus cannot go to a hidden window.
    sim.clock().advance(1000);
    EXPECT_EQ(form->Label7.caption(), "Keynote.pptx (12 slides)");
    EXPECT_TRUE(sim.hotkeys().press(
        platform::RegistrationModifiers::Ctrl | platform::RegistrationModifiers::Alt, 'N'));
    form->goaway();

    ASSERT_TRUE(sim.tray().rightClick({900, 700}));
    ASSERT_EQ(sim.tray().menus().size(), 1u);
    EXPECT_EQ(sim.tray().menus()[0].captions,
              (std::vector<std::string>{
                  "&Restore", "Rightsize now!", "&Auto resize is ON", "-", "E&xit"}));
    EXPECT_EQ(sim.tray().menus()[0].at.x, 900);

    ASSERT_TRUE(sim.tray().chooseMenuItem("N1"));
    EXPECT_EQ(form->Button3.caption(), "Auto resize is OFF");
    sim.tray().rightClick({0, 0});
    EXPECT_EQ(sim.tray().menus().back().captions[2], "&Auto resize is OFF");

    sim.tray().rightClick({0, 0});
    ASSERT_TRUE(sim.tray().chooseMenuItem("Restore1"));
    EXPECT_FALSE(form->inTray());
    EXPECT_FALSE(sim.tray().iconShown());
    EXPECT_TRUE(sim.tray().mainWindowVisible());
    EXPECT_TRUE(sim.tray().foreground());
    form->Restore1Click();  // not in the tray: nothing
    EXPECT_FALSE(sim.tray().iconShown());

    form->SRColorButton2.userClick();
    sim.tray().doubleClick();
    EXPECT_FALSE(form->inTray());

    form->SRColorButton2.userClick();
    sim.windows().setRect(sim.powerPointWindow(), {100, 80, 500, 500});
    sim.tray().rightClick({0, 0});
    ASSERT_TRUE(sim.tray().chooseMenuItem("Rightsizenow1"));
    EXPECT_EQ(frame(), (platform::Rect{100, 80, 1288, 800}));
    EXPECT_FALSE(form->inTray());
    EXPECT_TRUE(sim.tray().mainWindowVisible());
}

// With no notification area to take the icon, the window stays where the user can reach it;
// once the shell is back, the icon is added and the window goes to the tray as asked.
TEST_F(MainWindowTest, ARefusedIconLeavesTheWindowOnScreenUntilTheShellIsBack) {
    start();
    sim.tray().refuseNextIcon();
    form->SRColorButton2.userClick();
    EXPECT_FALSE(form->inTray());
    EXPECT_FALSE(sim.tray().iconShown());
    EXPECT_TRUE(sim.tray().mainWindowVisible());

    sim.tray().restartShell();
    EXPECT_TRUE(form->inTray());
    EXPECT_TRUE(sim.tray().iconShown());
    EXPECT_FALSE(sim.tray().mainWindowVisible());

    // In the tray already, a later restart of the shell leaves it there.
    sim.tray().restartShell();
    EXPECT_TRUE(form->inTray());
    EXPECT_FALSE(sim.tray().mainWindowVisible());
    EXPECT_EQ(sim.tray().addIconCalls(), 3);
}

TEST_F(MainWindowTest, ExitInTheTrayEndsTheProgramAndRemovesTheIcon) {
    start();
    form->SRColorButton2.userClick();
    sim.tray().rightClick({0, 0});
    ASSERT_TRUE(sim.tray().chooseMenuItem("Excit1"));
    EXPECT_TRUE(sim.application().terminated());
    form.reset();
    EXPECT_FALSE(sim.tray().iconShown());
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(PowerPointApp, nullptr);
    EXPECT_EQ(IniName, "");
}

}  // namespace

namespace {

TEST_F(MainWindowTest, AnotherStartBringsTheWindowBackFromTheTray) {
    start();
    form->SRColorButton2.userClick();
    sim.application().onShowRequest();
    EXPECT_FALSE(form->inTray());
    EXPECT_FALSE(sim.tray().iconShown());
    EXPECT_TRUE(sim.tray().mainWindowVisible());
    EXPECT_TRUE(sim.tray().foreground());
}

}  // namespace
