// Points the user's Documents folder into its scratch folder, says so on its standard output and
// waits to be killed: a test run that dies while it has the folder, for the tests of the cleanup.
#include <windows.h>

#include <cstdio>

#include "testing/probe/documents_folder.h"
#include "testing/probe/scratch.h"

int main() {
    const probe::DocumentsFolderOverride documents(probe::scratchFolder() / "held");
    std::printf("holding\n");
    std::fflush(stdout);
    Sleep(INFINITE);
}
