#pragma once
#include <filesystem>
#include <vector>

#include "testing/field_check/report/report.h"

namespace fieldcheck {

// The folders the report hides: the check's own, shown as "<check folder>", and the user's
// profile (USERPROFILE), shown as "%USERPROFILE%", each in its long and its short (8.3) form.
std::vector<HiddenFolder> hiddenFolders(const std::filesystem::path& checkFolder);

}  // namespace fieldcheck
