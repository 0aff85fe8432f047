#pragma once
#include <string>

namespace standin {

// How the stand-in becomes "PowerPoint.Application" for automation clients, without ever
// touching another program's registration.
//
// It writes its program identifier and class under the user's own classes, where Windows reads
// them first. An elevated process's COM reads the machine's classes only, and so does Wine's: then
// it writes there instead. The identifier is a parameter so that its rules can be tried on a
// made-up name that no real program uses.

// What automation clients look for.
constexpr const wchar_t* powerPointProgId = L"PowerPoint.Application";

// Registers the stand-in's class with this executable as its local server, under the
// identifier. Raises platform::Error, naming it, when another class is registered for the
// identifier, for the user or the machine; nothing is written then.
void registerStandIn(const std::wstring& progId, const std::wstring& exePath);

// Removes the stand-in's class, and the identifier where it names that class; an identifier that
// names another class is left as it is.
void unregisterStandIn(const std::wstring& progId);

// Whether anything but the stand-in is registered under the identifier, for the user or the
// machine.
bool registeredToAnother(const std::wstring& progId);

// The exit code of a stand-in that refused to register.
constexpr int refusedRegistrationExitCode = 3;

}  // namespace standin
