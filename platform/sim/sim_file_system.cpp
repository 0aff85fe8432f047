#include "platform/sim/sim_file_system.h"

#include "platform/ascii_case.h"

namespace sim {

std::string SimFileSystem::normalised(const std::string& path) {
    std::string p = path;
    for (char& c : p)
        if (c == '/') c = '\\';
    while (p.size() > 1 && p.back() == '\\' && !(p.size() == 3 && p[1] == ':')) p.pop_back();
    if (p.size() == 3 && p[1] == ':') p.pop_back();  // "C:\" is the drive "C:"
    return p;
}

std::string SimFileSystem::keyOf(const std::string& path) {
    return platform::lowerAscii(normalised(path));
}

bool SimFileSystem::isRoot(const std::string& p) {
    return p.empty() || p == "\\" || (p.size() == 2 && p[1] == ':');
}

std::string SimFileSystem::parentOf(const std::string& path) {
    const std::string p = normalised(path);
    const auto slash = p.rfind('\\');
    if (slash == std::string::npos) return {};
    return p.substr(0, slash);
}

const SimFileSystem::Entry* SimFileSystem::find(const std::string& path) const {
    auto it = entries_.find(keyOf(path));
    return it == entries_.end() ? nullptr : &it->second;
}

void SimFileSystem::putFolder(const std::string& path) {
    const std::string p = normalised(path);
    if (isRoot(p) || folderExists(p)) return;
    putFolder(parentOf(p));
    entries_[keyOf(p)] = Entry{p, true, false, {}};
}

void SimFileSystem::putFile(const std::string& path, const std::string& bytes) {
    const std::string p = normalised(path);
    putFolder(parentOf(p));
    Entry& e = entries_[keyOf(p)];
    if (e.path.empty()) e.path = p;
    e.folder = false;
    e.bytes = bytes;
}

std::optional<std::string> SimFileSystem::readFile(const std::string& path) const {
    const Entry* e = find(path);
    if (!e || e->folder) return std::nullopt;
    return e->bytes;
}

bool SimFileSystem::fileExists(const std::string& path) const {
    const Entry* e = find(path);
    return e && !e->folder;
}

bool SimFileSystem::folderExists(const std::string& path) const {
    if (isRoot(normalised(path))) return true;
    const Entry* e = find(path);
    return e && e->folder;
}

void SimFileSystem::remove(const std::string& path) { entries_.erase(keyOf(path)); }

void SimFileSystem::setReadOnly(const std::string& path, bool readOnly) {
    auto it = entries_.find(keyOf(path));
    if (it != entries_.end()) it->second.readOnly = readOnly;
}

bool SimFileSystem::writableFolder(const std::string& path) const {
    if (isRoot(normalised(path))) return true;
    const Entry* e = find(path);
    return e && e->folder && !e->readOnly;
}

bool SimFileSystem::writeFile(const std::string& path, const std::string& bytes) {
    const std::string p = normalised(path);
    if (isRoot(p) || !writableFolder(parentOf(p))) return false;
    const Entry* existing = find(p);
    if (existing && (existing->folder || existing->readOnly)) return false;
    putFile(p, bytes);
    return true;
}

bool SimFileSystem::createFolder(const std::string& path) {
    const std::string p = normalised(path);
    if (folderExists(p)) return true;
    if (find(p) || !writableFolder(parentOf(p))) return false;
    entries_[keyOf(p)] = Entry{p, true, false, {}};
    return true;
}

}  // namespace sim
