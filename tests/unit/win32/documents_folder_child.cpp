// A test program with the test main of the program tests and one test that needs the user's
// Documents folder to be the run's own: the tests of the Documents folder's rules run it as a
// child and watch what it does to the folder.
#include <gtest/gtest.h>

#include "platform/win32/services/win32_shell.h"
#include "testing/probe/documents_folder.h"
#include "testing/probe/scratch.h"
#include "testing/probe/throwaway_machine.h"

namespace {

TEST(RedirectedDocuments, LeadIntoTheScratchFolder) {
    if (!probe::DocumentsFolderOverride::active()) GTEST_SKIP() << probe::notThrowawayReason();
    EXPECT_TRUE(
        probe::insideScratch(std::filesystem::u8path(win32::Win32Shell().documentsFolder())));
}

}  // namespace
