#pragma once
#include <string>

namespace probe {

// The Vantrel.exe the tests start and read: the one this build made, or the one that
// VANTREL_TESTS_VANTREL_EXE names (such as the release's, made by another build), so that the
// bytes a presenter gets are the bytes tested. The first call prints which exe it is, so that a
// run's output says what it tested. Raises platform::Error when the named file does not exist.
std::string vantrelExe();

}  // namespace probe
