#pragma once
#include <memory>
#include <string>

// Making a file hard to write, as another program or the user would.
namespace probe {

// Sets or clears the file's read-only attribute; raises platform::Error if the file has none.
void setReadOnly(const std::string& path, bool readOnly);

// Whether this process may open the file for writing now (Wine run as root, for one, writes
// files whose read-only attribute is set).
bool canOpenForWriting(const std::string& path);

// Holds the file open with no sharing, so nobody else can open it while this object lives.
class ExclusiveFileHold {
public:
    explicit ExclusiveFileHold(const std::string& path);
    ~ExclusiveFileHold();
    ExclusiveFileHold(const ExclusiveFileHold&) = delete;
    ExclusiveFileHold& operator=(const ExclusiveFileHold&) = delete;

private:
    struct File;
    std::unique_ptr<File> file_;
};

}  // namespace probe
