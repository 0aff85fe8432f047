#include "testing/probe/vantrel_exe.h"

#include <cstdio>
#include <filesystem>

#include "platform/errors.h"
#include "testing/probe/host.h"

namespace probe {
namespace {

std::string chosenExe() {
    const std::string named = testsupport::environmentVariable(L"VANTREL_TESTS_VANTREL_EXE");
    if (!named.empty() && !std::filesystem::is_regular_file(std::filesystem::u8path(named)))
        throw platform::Error("VANTREL_TESTS_VANTREL_EXE names no file: " + named);
    const std::string exe = named.empty() ? VT_VANTREL_EXE : named;
    std::printf("Vantrel.exe under test: %s (%s)\n",
                exe.c_str(),
                named.empty() ? "this build's" : "from VANTREL_TESTS_VANTREL_EXE");
    std::fflush(stdout);
    return exe;
}

}  // namespace

std::string vantrelExe() {
    static const std::string exe = chosenExe();
    return exe;
}

}  // namespace probe
