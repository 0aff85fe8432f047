#pragma once
#include <map>
#include <optional>
#include <string>

namespace sim {

// Files and folders in memory under Windows-style paths: backslashes (slashes are taken as
// backslashes), compared without case. Drive roots and the root of the current drive exist.
class SimFileSystem {
public:
    // What a test sets up; creates the missing parent folders, ignores read-only marks.
    void putFile(const std::string& path, const std::string& bytes);
    void putFolder(const std::string& path);

    std::optional<std::string> readFile(const std::string& path) const;
    bool fileExists(const std::string& path) const;
    bool folderExists(const std::string& path) const;
    void remove(const std::string& path);

    // A read-only file refuses writes; a read-only folder refuses new files, writes and folders.
    void setReadOnly(const std::string& path, bool readOnly);

    // What the program does: false if refused (read-only, or the parent folder is missing).
    bool writeFile(const std::string& path, const std::string& bytes);
    bool createFolder(const std::string& path);

    static std::string parentOf(const std::string& path);

private:
    struct Entry {
        std::string path;  // as first written
        bool folder = false;
        bool readOnly = false;
        std::string bytes;
    };
    static std::string normalised(const std::string& path);
    static std::string keyOf(const std::string& path);
    static bool isRoot(const std::string& normalisedPath);
    const Entry* find(const std::string& path) const;
    bool writableFolder(const std::string& path) const;

    std::map<std::string, Entry> entries_;  // by case-folded normalised path
};

}  // namespace sim
