#include "testing/probe/closed_mutex.h"

#include "platform/errors.h"
#include "platform/win32/system_error.h"

namespace probe {

win32::KernelHandle closedMutex(const wchar_t* name) {
    SECURITY_DESCRIPTOR security{};
    ACL nothingGranted{};
    if (!InitializeSecurityDescriptor(&security, SECURITY_DESCRIPTOR_REVISION) ||
        !InitializeAcl(&nothingGranted, sizeof nothingGranted, ACL_REVISION) ||
        !SetSecurityDescriptorDacl(&security, TRUE, &nothingGranted, FALSE))
        throw platform::Error(win32::lastErrorText("An empty access list"));
    SECURITY_ATTRIBUTES attributes{sizeof attributes, &security, FALSE};
    win32::KernelHandle mutex(CreateMutexW(&attributes, FALSE, name));
    if (!mutex) throw platform::Error(win32::lastErrorText("A new mutex nobody may open"));
    // One made before, with the security of its maker, would not be closed to anyone.
    if (GetLastError() == ERROR_ALREADY_EXISTS)
        throw platform::Error("A mutex of that name is there already");
    return mutex;
}

}  // namespace probe
