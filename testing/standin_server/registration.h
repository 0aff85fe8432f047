#pragma once
#include <string>

namespace win32 {

// How the stand-in becomes "PowerPoint.Application" for automation clients, without ever
// touching a real PowerPoint's registration.
//
// It writes its program identifier and class under the user's own classes, where Windows reads
// them first; under Wine, which reads class registrations from the machine's classes only, it
// writes there instead (a Wine prefix is a throwaway test machine).

// Registers the stand-in with this executable as its local server. Raises platform::Error,
// naming it, when another class is registered for the identifier, for the user or the machine;
// nothing is written then.
void registerStandIn(const std::wstring& exePath);

// Removes the stand-in's class and an identifier that names it, wherever they are; an
// identifier that names another class is left as it is.
void unregisterStandIn();

// Whether this process runs under Wine, whose registry and window system differ from Windows'
// in places.
bool underWine();

// The exit code of a stand-in that refused to register.
constexpr int refusedRegistrationExitCode = 3;

}  // namespace win32
