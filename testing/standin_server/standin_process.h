#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "platform/automation.h"
#include "testing/standin_server/standin_launcher.h"

namespace testsupport {

// The path of the PowerPointStandIn.exe built with the tests.
std::string standInPath();

// A PowerPointStandIn.exe for one test: started with the arguments, gone at the end.
// application() is the attached PowerPoint.Application, control() its StandIn object.
class StandInProcess : public standin::StandInLauncher {
public:
    explicit StandInProcess(const std::vector<std::string>& args = {});

    // The model's call log, oldest first: names as called, puts as "put <name>".
    std::vector<std::string> callLog() const;
    void clearLog() const;
    // The same calls with the moment each reached the server, on counterMs()'s clock.
    struct StampedCall {
        std::string entry;
        double ms;
    };
    std::vector<StampedCall> callStamps() const;
    // The performance counter in milliseconds: the clock of the stamps, the same in every
    // process of the machine.
    static double counterMs();

    // PowerPoint's bad days, through the control object. The next call blocks this long
    // without the server delivering any message (no other call, the control object's included,
    // is taken meanwhile).
    void hang(std::chrono::milliseconds duration) const;
    // For this long PowerPoint's calls are turned away as by an open modal dialog.
    void beBusy(std::chrono::milliseconds duration) const;
    // The frame's thread stops delivering its messages this long, from before the call returns;
    // the calls go on.
    void hangFrame(std::chrono::milliseconds duration) const;
    // The next lookup of a name (GetIDsOfNames) blocks this long, as hang() does the call.
    void hangLookup(std::chrono::milliseconds duration) const;
    void maximiseFrame() const;
    void restoreFrame() const;
};

// "a\nb" -> {"a", "b"}; the empty text has no lines.
std::vector<std::string> splitLines(const std::string& text);

}  // namespace testsupport
