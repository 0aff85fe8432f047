// Test main for tests that start the real program: a COM apartment for the whole run, and, on a
// throwaway machine, the user's Documents folder pointed into the run's scratch folder, so that
// the program's settings file is the test's and never the user's. Elsewhere nothing is
// redirected and the tests that need it skip, saying why. Listing the tests (as CTest does
// before it runs them) redirects nothing either.
//   --restore-documents-folder   puts back a Documents folder that a killed run left pointing
//                                into its scratch folder, and ends (the test's cleanup fixture)
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <optional>

#include "platform/win32/services/com/com_apartment.h"
#include "testing/probe/documents_folder.h"
#include "testing/probe/scratch.h"
#include "testing/probe/throwaway_machine.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--restore-documents-folder") == 0) {
        if (probe::restoreDocumentsFolder())
            std::printf("The Documents folder that a killed test left was put back.\n");
        return 0;
    }
    testing::InitGoogleTest(&argc, argv);
    win32::com::ComApartment apartment;
    std::optional<probe::DocumentsFolderOverride> documents;
    if (!GTEST_FLAG_GET(list_tests) && probe::throwawayMachine())
        documents.emplace(probe::scratchFolder() / "Documents");
    return RUN_ALL_TESTS();
}
