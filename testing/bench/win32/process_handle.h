#pragma once
#include <stdexcept>
#include <string>

#include <windows.h>

namespace bench {

// Another process opened with the rights asked for, closed when it goes; raises if it cannot
// be opened.
class ProcessHandle {
public:
    ProcessHandle(unsigned long id, DWORD rights) : handle_(OpenProcess(rights, FALSE, id)) {
        if (!handle_) throw std::runtime_error("cannot open process " + std::to_string(id));
    }
    ~ProcessHandle() { CloseHandle(handle_); }
    ProcessHandle(const ProcessHandle&) = delete;
    ProcessHandle& operator=(const ProcessHandle&) = delete;
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

}  // namespace bench
