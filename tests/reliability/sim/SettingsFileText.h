#pragma once
#include <string>

// Helpers for checking what Save did to a settings file.

// The text with the lines of the six settings in the first [PowerPoint] section taken out,
// each with its line end; every other byte stays.
std::string withoutTheSixSettings(const std::string& text);

// True if `after` keeps every byte of `before` apart from the six settings' lines. A last line
// without a line end may have gained one, as a line written after it needs it, and a file
// without the section may have gained it at the end.
bool keepsEverythingElse(const std::string& before, const std::string& after);
