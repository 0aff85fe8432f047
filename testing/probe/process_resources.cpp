#include "testing/probe/process_resources.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/errors.h"
#include "platform/win32/handles.h"

namespace probe {
namespace {

// ntdll's process and system queries, declared here as mingw's headers lack the parts used.
using NtStatus = LONG;
constexpr NtStatus InfoLengthMismatch = static_cast<NtStatus>(0xC0000004);
constexpr ULONG ProcessBasicInformationClass = 0;
constexpr ULONG SystemHandleInformationClass = 16;

struct BasicInformation {
    NtStatus exitStatus;
    void* pebBaseAddress;
    ULONG_PTR affinityMask;
    LONG basePriority;
    ULONG_PTR uniqueProcessId;
    ULONG_PTR inheritedFromUniqueProcessId;
};

struct SystemHandleEntry {
    ULONG ownerPid;
    BYTE objectType;
    BYTE handleFlags;
    USHORT handleValue;
    void* objectPointer;
    ULONG accessMask;
};

struct SystemHandles {
    ULONG count;
    SystemHandleEntry handles[1];
};

// One entry of the GDI handle table that the PEB points to (the same layout on Windows and Wine).
struct GdiHandleEntry {
    std::uint64_t object;
    std::uint32_t owner;
    std::uint16_t unique;
    std::uint8_t extType;
    std::uint8_t generation;
    std::uint64_t userPointer;
};
static_assert(sizeof(GdiHandleEntry) == 24, "GDI handle table entries are 24 bytes");
constexpr std::size_t GdiTableEntries = 0x10000;
// Where the PEB of a 64-bit process keeps the table's address.
constexpr std::size_t PebGdiSharedHandleTable = 0xF8;

template <class Function>
Function ntdll(const char* name) {
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), name)));
}

unsigned long gdiTableCount(HANDLE process) {
    using Query = NtStatus(WINAPI*)(HANDLE, ULONG, void*, ULONG, ULONG*);
    BasicInformation basic{};
    if (ntdll<Query>("NtQueryInformationProcess")(
            process, ProcessBasicInformationClass, &basic, sizeof basic, nullptr) != 0)
        throw platform::Error("cannot query the process");
    std::uint64_t table = 0;
    SIZE_T read = 0;
    if (!ReadProcessMemory(process,
                           static_cast<char*>(basic.pebBaseAddress) + PebGdiSharedHandleTable,
                           &table,
                           sizeof table,
                           &read) ||
        !table)
        throw platform::Error("the process has no GDI handle table");
    std::vector<GdiHandleEntry> entries(GdiTableEntries);
    if (!ReadProcessMemory(process,
                           reinterpret_cast<void*>(static_cast<std::uintptr_t>(table)),
                           entries.data(),
                           entries.size() * sizeof(GdiHandleEntry),
                           &read))
        throw platform::Error("cannot read the GDI handle table");
    unsigned long count = 0;
    for (const GdiHandleEntry& e : entries)
        if (e.object) ++count;
    return count;
}

unsigned long systemHandleCount(unsigned long processId) {
    using Query = NtStatus(WINAPI*)(ULONG, void*, ULONG, ULONG*);
    const Query query = ntdll<Query>("NtQuerySystemInformation");
    std::vector<char> buffer(1 << 20);
    NtStatus status;
    ULONG needed = 0;
    while ((status = query(SystemHandleInformationClass,
                           buffer.data(),
                           static_cast<ULONG>(buffer.size()),
                           &needed)) == InfoLengthMismatch)
        buffer.resize(std::max<std::size_t>(buffer.size() * 2, needed + 4096));
    if (status != 0) throw platform::Error("cannot list the system's handles");
    const auto* list = reinterpret_cast<const SystemHandles*>(buffer.data());
    unsigned long count = 0;
    for (ULONG i = 0; i < list->count; ++i)
        if (list->handles[i].ownerPid == processId) ++count;
    return count;
}

struct WindowTally {
    DWORD processId;
    unsigned long count;
};

BOOL CALLBACK countChild(HWND, LPARAM tally) {
    ++reinterpret_cast<WindowTally*>(tally)->count;
    return TRUE;
}

BOOL CALLBACK countTopLevel(HWND window, LPARAM tally) {
    auto* t = reinterpret_cast<WindowTally*>(tally);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != t->processId) return TRUE;
    ++t->count;
    EnumChildWindows(window, countChild, tally);
    return TRUE;
}

}  // namespace

ResourceCounts resourceCounts(unsigned long processId) {
    const win32::KernelHandle process(
        OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId));
    if (!process) throw platform::Error("cannot open process " + std::to_string(processId));
    ResourceCounts counts;
    counts.gdiObjects = GetGuiResources(process.get(), GR_GDIOBJECTS);
    if (counts.gdiObjects == 0) counts.gdiObjects = gdiTableCount(process.get());
    counts.userObjects = GetGuiResources(process.get(), GR_USEROBJECTS);
    if (counts.userObjects == 0) counts.userObjects = windowCount(processId);
    DWORD handles = 0;
    counts.kernelHandles = GetProcessHandleCount(process.get(), &handles) && handles
                               ? handles
                               : systemHandleCount(processId);
    return counts;
}

unsigned long windowCount(unsigned long processId) {
    WindowTally tally{processId, 0};
    EnumWindows(countTopLevel, reinterpret_cast<LPARAM>(&tally));
    return tally.count;
}

}  // namespace probe
