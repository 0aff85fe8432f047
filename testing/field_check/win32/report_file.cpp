#include "testing/field_check/win32/report_file.h"

#include <fstream>

#include <windows.h>

#include "platform/errors.h"

namespace fieldcheck {
namespace {

std::string twoDigits(WORD value) { return (value < 10 ? "0" : "") + std::to_string(value); }

std::string stamp() {
    SYSTEMTIME now{};
    GetSystemTime(&now);
    return std::to_string(now.wYear) + twoDigits(now.wMonth) + twoDigits(now.wDay) + "-" +
           twoDigits(now.wHour) + twoDigits(now.wMinute) + twoDigits(now.wSecond);
}

}  // namespace

std::filesystem::path saveReport(const std::filesystem::path& checkFolder,
                                 const std::string& text) {
    const std::filesystem::path folder = checkFolder / ReportFolder;
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    const std::filesystem::path file = folder / ("field-check-" + stamp() + ".md");
    std::ofstream out(file, std::ios::binary);
    out << text;
    out.close();
    if (!out)
        throw platform::Error("The report could not be written to " + file.u8string() +
                              (failure ? " (" + failure.message() + ")" : ""));
    return file;
}

}  // namespace fieldcheck
