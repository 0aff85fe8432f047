#pragma once
#include <filesystem>
#include <memory>

namespace probe {

// Points the user's Documents folder (Personal under HKCU's User Shell Folders and Shell
// Folders, which SHGetKnownFolderPath reads) at a folder inside the scratch folder (scratch.h)
// while it lives, so that the programs a test starts keep their settings there.
//
// Only on a throwaway machine (throwaway_machine.h); elsewhere it raises platform::Error and
// changes nothing, as it does for a folder outside the scratch folder. The first one in a
// process saves the user's two values, with their types, under HKCU\Software\Vantrel Tests
// before it changes them: outside the build tree, so that deleting the build tree never takes
// the way back with it. It puts them back at its end; one made while another lives only changes
// the folder for its own lifetime. Runs in other processes wait for the first one to end.
class DocumentsFolderOverride {
public:
    explicit DocumentsFolderOverride(const std::filesystem::path& folder);
    ~DocumentsFolderOverride();
    DocumentsFolderOverride(const DocumentsFolderOverride&) = delete;
    DocumentsFolderOverride& operator=(const DocumentsFolderOverride&) = delete;

    // Whether one lives in this process: the user's Documents folder is the run's now.
    static bool active();

private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

// Puts back the user's Documents folder that a killed run left pointing into its scratch
// folder, from the values it saved, and removes the saved copy; also when that run's build tree
// is gone. False when there was nothing to put back. Only a value that still leads into that
// scratch folder is put back: one that leads elsewhere (the user chose another folder since)
// stays as it is.
bool restoreDocumentsFolder();

}  // namespace probe
