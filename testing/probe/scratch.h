#pragma once
#include <filesystem>

namespace probe {

// The run's own folder for files, made on first use: "scratch" beside the running test program,
// or under Wine a folder in the prefix. Tests put their files here, never in the user's folders.
std::filesystem::path scratchFolder();

// Whether the path lies inside the folder (the folder itself is not inside it). Judged on the
// absolute, normalised paths, ignoring case as Windows does; neither needs to exist.
bool insideFolder(const std::filesystem::path& path, const std::filesystem::path& folder);
bool insideScratch(const std::filesystem::path& path);

// Raises platform::Error, naming both, unless the path lies inside the scratch folder: the
// guard before a test deletes or rewrites anything.
void requireInsideScratch(const std::filesystem::path& path);

// Removes the file or folder and all it holds, only inside the scratch folder: for any other
// path it raises as requireInsideScratch does and removes nothing.
void removeInsideScratch(const std::filesystem::path& path);

}  // namespace probe
