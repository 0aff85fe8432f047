#pragma once
#include <filesystem>

namespace probe {

// The run's own folder for files, made on first use: "scratch" beside the running test program,
// or under Wine a folder in the prefix. Tests put their files here, never in the user's folders.
std::filesystem::path scratchFolder();

}  // namespace probe
