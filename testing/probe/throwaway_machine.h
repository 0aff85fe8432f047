#pragma once
#include <string>

namespace probe {

// What says that a machine's user settings are the run's to change: the tests that start the
// real program point the user's Documents folder into their scratch folder while they run, and
// every program the user starts meanwhile would see that folder as Documents.
struct HostFacts {
    bool underWine = false;  // the prefix is the run's own
    std::string ci;          // CI: "true" on a CI runner (GitHub sets it on every runner)
    std::string optIn;       // VANTREL_TESTS_REDIRECT_DOCUMENTS: "1" where the user chose it
    // RUNNER_ENVIRONMENT: "github-hosted" on a runner GitHub provides, a machine of its own;
    // "self-hosted" on one its owner registered, which may be a person's own PC.
    std::string runnerEnvironment;
};

// The facts of this process. VANTREL_TESTS_AS_WINDOWS_HOST=1 makes a run under Wine judge
// itself as one on Windows, for the tests of this rule; it can only take a reason away.
HostFacts currentHost();

// Under Wine, on a GitHub-hosted runner (CI alone is not enough: a self-hosted runner sets it
// too), or where the user opted in.
bool throwawayMachine(const HostFacts& host);
bool throwawayMachine();

// The line a test that needs the redirect skips with elsewhere: why, and how to run it.
std::string notThrowawayReason();

}  // namespace probe
