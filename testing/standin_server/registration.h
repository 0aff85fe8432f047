#pragma once
#include <string>

namespace win32 {

// Registers "PowerPoint.Application" as the stand-in's class with this executable as its
// local server, for the current user and machine-wide (where Wine looks). A root that refuses
// the write (machine-wide without rights) is skipped. False when neither accepted it.
bool registerStandIn(const std::wstring& exePath);

// Removes what registerStandIn wrote; a program identifier that names another class (a real
// PowerPoint) is left alone.
void unregisterStandIn();

}  // namespace win32
