#pragma once
#include <filesystem>
#include <string>

namespace fieldcheck {

// The folder of its own beside the check where its reports go.
constexpr const wchar_t* ReportFolder = L"VantrelFieldCheck reports";

// Saves the report as "field-check-YYYYMMDD-HHMMSS.md" (the time in UTC) in that folder beside
// the check, made if need be; the file's path. Raises platform::Error when it cannot be written.
std::filesystem::path saveReport(const std::filesystem::path& checkFolder, const std::string& text);

}  // namespace fieldcheck
