#include "testing/bench/win32/programs.h"

#include "testing/probe/vantrel_exe.h"

namespace bench {
namespace {

// Vantrel's default target size: the frame never needs moving, for either client.
constexpr const char* TargetWidth = "1188";
constexpr const char* TargetHeight = "720";

}  // namespace

Client vantrel() { return {"Vantrel", probe::vantrelExe(), {}, "TForm1"}; }

Client bareClient() { return {"bare client", VT_BARE_CLIENT_EXE, {TargetWidth, TargetHeight}, ""}; }

Client minimalWindow() { return {"minimal program", VT_MINIMAL_WINDOW_EXE, {}, "MinimalWindow"}; }

Client minimalWithCommonControls() {
    return {"minimal program with the common controls",
            VT_MINIMAL_COMMON_CONTROLS_EXE,
            {},
            "MinimalWindow"};
}

Client minimalWithLibraries() {
    return {"minimal program with libraries", VT_MINIMAL_LIBRARIES_EXE, {}, "MinimalWindow"};
}

Client minimalWithWindowTree(const std::string& treeFile) {
    return {"minimal program with Vantrel's window tree",
            VT_MINIMAL_LIBRARIES_EXE,
            {"--tree", treeFile},
            "MinimalWindow"};
}

std::string standInExe() { return VT_STANDIN_EXE; }

std::string busyLoopExe() { return VT_BUSY_LOOP_EXE; }

std::vector<std::string> standInArgs() {
    return {"--name",
            "Microsoft PowerPoint",
            "--version",
            "16.0",
            "--build",
            "17328",
            "--presentation",
            "Bench.pptx:100000",
            "--show",
            "--rect",
            std::string("60,40,") + TargetWidth + "," + TargetHeight};
}

}  // namespace bench
