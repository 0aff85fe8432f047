#pragma once
#include <string>

// What a built program carries in its resources, read from its file without running it.
namespace probe {

// The text of the application manifest (RT_MANIFEST, id 1); empty if there is none.
std::string embeddedManifest(const std::string& exePath);

// A string of the version resource ("ProductName", "FileVersion", ...) in its first
// translation; empty if there is no such string.
std::string versionString(const std::string& exePath, const std::string& name);

}  // namespace probe
