// The status line's own words fit the header label that shows them: two lines of Tahoma at
// 13 px in its 434 px, as the system draws them (Wine's Tahoma here).
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <string>

#include "app/Unit1.h"
#include "app/Vantrel.h"
#include "platform/win32/form/painting.h"
#include "testing/standin/sim_world.h"

namespace {

using namespace std::chrono_literals;

struct Words {
    const char* state;
    std::function<void(standin::SimWorld&)> arrange;  // before the first tick
};

TEST(StatusWords, EachFitsTwoLinesOfTheHeaderLabel) {
    const Words cases[] = {
        {"PowerPoint as administrator",
         [](standin::SimWorld& s) {
             s.startPowerPointOutsideTheTable();
             s.windows().setIntegrity(s.powerPointWindow(), platform::Integrity::Higher);
         }},
        {"Vantrel as administrator",
         [](standin::SimWorld& s) {
             s.startPowerPointOutsideTheTable();
             s.windows().setIntegrity(s.powerPointWindow(), platform::Integrity::Lower);
         }},
        {"not reachable yet",
         [](standin::SimWorld& s) {
             s.startPowerPointOutsideTheTable(
                 {standin::NativeAnswer::Nothing, standin::NativeAnswer::Nothing});
         }},
        {"busy from the start", [](standin::SimWorld& s) { s.startPowerPoint().beBusy(2000ms); }},
        {"hung from the start", [](standin::SimWorld& s) { s.startPowerPoint().hang(8000ms); }},
    };
    win32::GdiCache gdi;
    const win32::DpiScale scale(96);
    for (const Words& c : cases) {
        SCOPED_TRACE(c.state);
        standin::SimWorld sim;
        c.arrange(sim);
        const std::unique_ptr<TForm1> form = createMainWindow(sim.platform());
        sim.clock().advance(1000);
        const platform::Control& label = form->Label1;
        const int width = label.appearance.bounds.width();
        const SIZE wrapped = win32::measureText(label, width, gdi, scale);
        const SIZE oneLine = win32::measureText(label, 0, gdi, scale);
        std::cout << c.state << ": \"" << label.caption() << "\" " << oneLine.cx
                  << " px on one line, " << wrapped.cy / oneLine.cy << " lines in " << width
                  << " px\n";
        EXPECT_EQ(width, 434);
        EXPECT_LE(wrapped.cy, 2 * oneLine.cy);
    }
}

}  // namespace
