#include "platform/win32/services/integrity.h"

#include <vector>

#include "platform/win32/handles.h"

namespace win32 {

namespace {

// The mandatory integrity level of a process's token (its RID: medium, high...); 0 when it
// cannot be read.
DWORD integrityLevelOf(HANDLE process) {
    HANDLE raw = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &raw)) return 0;
    const KernelHandle token(raw);
    DWORD size = 0;
    GetTokenInformation(token.get(), TokenIntegrityLevel, nullptr, 0, &size);
    if (size == 0) return 0;
    std::vector<unsigned char> buffer(size);
    if (!GetTokenInformation(token.get(), TokenIntegrityLevel, buffer.data(), size, &size))
        return 0;
    const auto* label = reinterpret_cast<const TOKEN_MANDATORY_LABEL*>(buffer.data());
    const DWORD count = *GetSidSubAuthorityCount(label->Label.Sid);
    return count ? *GetSidSubAuthority(label->Label.Sid, count - 1) : 0;
}

}  // namespace

platform::Integrity integrityOf(HWND window) {
    DWORD processId = 0;
    if (!GetWindowThreadProcessId(window, &processId) || !processId)
        return platform::Integrity::Same;
    const KernelHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    const DWORD theirs = process ? integrityLevelOf(process.get()) : 0;
    const DWORD ours = integrityLevelOf(GetCurrentProcess());
    if (!theirs || !ours || theirs == ours) return platform::Integrity::Same;
    return theirs > ours ? platform::Integrity::Higher : platform::Integrity::Lower;
}

}  // namespace win32
