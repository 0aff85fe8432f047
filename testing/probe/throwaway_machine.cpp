#include "testing/probe/throwaway_machine.h"

#include <windows.h>

#include "platform/ascii_case.h"
#include "testing/probe/host.h"
#include "testing/probe/skip_reasons.h"

namespace probe {

using testsupport::environmentVariable;

HostFacts currentHost() {
    HostFacts host;
    host.underWine =
        testsupport::underWine() && environmentVariable(L"VANTREL_TESTS_AS_WINDOWS_HOST") != "1";
    host.ci = environmentVariable(L"CI");
    host.optIn = environmentVariable(L"VANTREL_TESTS_REDIRECT_DOCUMENTS");
    host.runnerEnvironment = environmentVariable(L"RUNNER_ENVIRONMENT");
    return host;
}

bool throwawayMachine(const HostFacts& host) {
    const bool hostedRunner =
        platform::equalsIgnoringCase(host.ci, "true") && host.runnerEnvironment == "github-hosted";
    return host.underWine || hostedRunner || host.optIn == "1";
}

bool throwawayMachine() { return throwawayMachine(currentHost()); }

std::string notThrowawayReason() {
    return std::string(skip::ThrowawayMachine) +
           "this test points the user's Documents folder into the build tree while it runs, "
           "which is done only under Wine, on a GitHub-hosted runner (CI=true with "
           "RUNNER_ENVIRONMENT=github-hosted; a self-hosted runner may be a person's own PC) "
           "or by choice: run the tests as a throwaway local user with "
           "VANTREL_TESTS_REDIRECT_DOCUMENTS=1";
}

}  // namespace probe
