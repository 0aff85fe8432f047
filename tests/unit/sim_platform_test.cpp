#include "testing/standin/sim_world.h"

#include <gtest/gtest.h>

namespace {

using platform::Rect;

TEST(SimPlatform, PowerPointComesAndGoesWithItsWindowAndAttach) {
    standin::SimWorld sim;
    auto& automation = sim.platform().automation;
    EXPECT_EQ(automation.findActiveObject("PowerPoint.Application"), nullptr);
    EXPECT_EQ(automation.findActiveObject("Nope.Application"), nullptr);

    standin::PowerPointModel& ppt = sim.startPowerPoint();
    const auto frame = sim.platform().windows.findTopLevelWindow("pptFrameClass");
    EXPECT_EQ(frame, sim.powerPointWindow());
    EXPECT_EQ(sim.platform().windows.windowRect(frame), (Rect{100, 80, 1380, 880}));
    auto app = automation.findActiveObject("powerpoint.application");
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->get("Version").asText(), "16.0");
    EXPECT_EQ(automation.findActiveObject("PowerPoint.Application"), app);
    EXPECT_EQ(sim.powerPoint(), &ppt);

    sim.stopPowerPoint();
    EXPECT_EQ(sim.powerPoint(), nullptr);
    EXPECT_EQ(sim.platform().windows.findTopLevelWindow("pptFrameClass"), 0u);
    EXPECT_THROW(app->get("Version"), platform::AutomationError);
    EXPECT_EQ(automation.findActiveObject("PowerPoint.Application"), nullptr);
}

TEST(SimPlatform, MinimisedWindowReportsTheIconPlaceAndMovesOnlyItsRestoredRect) {
    standin::SimWorld sim;
    sim.startPowerPoint({10, 20, 810, 620});
    auto& windows = sim.windows();
    const auto frame = sim.powerPointWindow();
    windows.minimise(frame);
    EXPECT_TRUE(windows.isMinimised(frame));
    EXPECT_EQ(windows.windowRect(frame), (Rect{-32000, -32000, -31840, -31969}));
    windows.moveWindow(frame, 10, 20, 1188, 720, true);
    EXPECT_EQ(windows.windowRect(frame), sim::SimWindowSystem::minimisedRect);
    windows.restore(frame);
    EXPECT_EQ(windows.windowRect(frame), (Rect{10, 20, 1198, 740}));
    EXPECT_EQ(windows.moveCount(), 1);
    const std::string h = std::to_string(frame);
    EXPECT_EQ(windows.log(),
              (std::vector<std::string>{"minimised " + h,
                                        "rect " + h,
                                        "move " + h + " 10 20 1188 720 repaint",
                                        "rect " + h,
                                        "rect " + h}));
}

TEST(SimPlatform, ProfileWritesNeedAWritableFolderAndFile) {
    standin::SimWorld sim;
    auto& profile = sim.platform().profile;
    const std::string folder = sim.shell().documentsFolder() + "\\Vantrel";
    const std::string ini = folder + "\\Vantrel.ini";

    EXPECT_FALSE(profile.writeString(ini, "PowerPoint", "key1", "78"));  // no folder yet
    ASSERT_TRUE(sim.platform().shell.createDirectories(folder));
    EXPECT_TRUE(sim.files().folderExists("c:/users/presenter/DOCUMENTS"));
    EXPECT_TRUE(profile.writeString(ini, "PowerPoint", "key1", "78"));
    EXPECT_EQ(profile.readString(ini, "powerpoint", "KEY1", "0"), "78");
    EXPECT_EQ(profile.readString(ini, "PowerPoint", "width", "1188"), "1188");

    sim.files().setReadOnly(ini, true);
    EXPECT_FALSE(profile.writeString(ini, "PowerPoint", "key1", "80"));
    sim.files().setReadOnly(ini, false);
    sim.files().setReadOnly(folder, true);
    EXPECT_FALSE(profile.writeString(ini, "PowerPoint", "key1", "80"));
    EXPECT_FALSE(sim.platform().shell.createDirectories(folder + "\\Sub"));
    EXPECT_EQ(sim.files().readFile(ini), "[PowerPoint]\r\nkey1=78\r\n");
}

}  // namespace
