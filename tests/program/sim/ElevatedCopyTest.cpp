// A copy run as administrator: the messages other programs send to its main window are let
// through its message filter.
#include "tests/program/sim/VantrelFixture.h"

namespace {

using platform::OutsideMessage;
using ElevatedCopyTest = VantrelTest;

TEST_F(ElevatedCopyTest, TheShellsAndALaterStartsMessagesAreLetThroughOnceTheWindowExists) {
    start();
    EXPECT_EQ(sim.messageFilter().allowed(),
              (std::vector<OutsideMessage>{OutsideMessage::TaskbarCreated,
                                           OutsideMessage::ShowInstance,
                                           OutsideMessage::TrayCallback}));
    for (const std::string& line : sim.trace().lines())
        EXPECT_EQ(line.find("lower integrity"), std::string::npos) << line;
}

TEST_F(ElevatedCopyTest, ARefusedAllowanceIsTracedNotShownAndTheOthersStillPass) {
    sim.messageFilter().refuse(OutsideMessage::TaskbarCreated);
    start();
    EXPECT_EQ(
        sim.messageFilter().allowed(),
        (std::vector<OutsideMessage>{OutsideMessage::ShowInstance, OutsideMessage::TrayCallback}));
    EXPECT_EQ(countOf(sim.trace().lines(),
                      "Programs of lower integrity cannot reach the main window with Explorer's "
                      "restart (TaskbarCreated): ChangeWindowMessageFilterEx failed: Access is "
                      "denied. (error 5)"),
              1u);
    EXPECT_TRUE(sim.application().boxes().empty());
    EXPECT_FALSE(sim.messageFilter().passes(OutsideMessage::TaskbarCreated));
    EXPECT_TRUE(sim.messageFilter().passes(OutsideMessage::ShowInstance));
}

}  // namespace
