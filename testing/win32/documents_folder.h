#pragma once
#include <filesystem>
#include <memory>

namespace probe {

// Points the user's Documents folder (Personal under HKCU's User Shell Folders and Shell
// Folders, which SHGetKnownFolderPath reads) at a folder inside the scratch folder (scratch.h) while it lives,
// so that the programs a test starts keep their settings there. The first one in a process
// saves the user's values, with their types, to a file in the scratch folder before it changes
// them, and puts them back at its end; one made while another lives only changes the folder
// for its own lifetime. Runs in other processes wait for the first one to end. Raises
// platform::Error for a folder outside the scratch folder.
class DocumentsFolderOverride {
public:
    explicit DocumentsFolderOverride(const std::filesystem::path& folder);
    ~DocumentsFolderOverride();
    DocumentsFolderOverride(const DocumentsFolderOverride&) = delete;
    DocumentsFolderOverride& operator=(const DocumentsFolderOverride&) = delete;

private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

// Puts back the user's Documents folder that a killed test left pointing into a scratch folder,
// from the values saved there, and removes the saved copy. False when the Documents folder
// points into no scratch folder (nothing to put back).
bool restoreDocumentsFolder();

}  // namespace probe
