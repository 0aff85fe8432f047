#include "testing/probe/debug_output.h"

#include <windows.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/errors.h"
#include "platform/win32/handles.h"

namespace probe {
namespace {

// The shared buffer a writer fills: its process id, then the text.
struct Buffer {
    DWORD processId;
    char text[4096 - sizeof(DWORD)];
};

}  // namespace

struct DebugOutput::Reader {
    win32::KernelHandle bufferReady, dataReady, mapping;
    const Buffer* buffer = nullptr;
    std::atomic<bool> ending{false};
    mutable std::mutex lock;
    std::vector<std::pair<DWORD, std::string>> lines;
    std::thread thread;

    void run() {
        while (!ending) {
            SetEvent(bufferReady.get());
            if (WaitForSingleObject(dataReady.get(), 100) != WAIT_OBJECT_0) continue;
            std::string text(buffer->text, strnlen(buffer->text, sizeof buffer->text));
            const std::lock_guard<std::mutex> hold(lock);
            lines.emplace_back(buffer->processId, std::move(text));
        }
    }
};

DebugOutput::DebugOutput() : reader_(std::make_unique<Reader>()) {
    Reader& r = *reader_;
    r.bufferReady.reset(CreateEventW(nullptr, FALSE, FALSE, L"DBWIN_BUFFER_READY"));
    const bool taken = GetLastError() == ERROR_ALREADY_EXISTS;
    r.dataReady.reset(CreateEventW(nullptr, FALSE, FALSE, L"DBWIN_DATA_READY"));
    r.mapping.reset(CreateFileMappingW(
        INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(Buffer), L"DBWIN_BUFFER"));
    if (taken || !r.bufferReady || !r.dataReady || !r.mapping)
        throw platform::Error("The debug output is held by another reader");
    r.buffer = static_cast<const Buffer*>(
        MapViewOfFile(r.mapping.get(), FILE_MAP_READ, 0, 0, sizeof(Buffer)));
    if (!r.buffer) throw platform::Error("The debug output's buffer cannot be mapped");
    r.thread = std::thread([&r] { r.run(); });
}

DebugOutput::~DebugOutput() {
    reader_->ending = true;
    reader_->thread.join();
    UnmapViewOfFile(reader_->buffer);
}

std::vector<std::string> DebugOutput::linesOf(unsigned long processId) const {
    const std::lock_guard<std::mutex> hold(reader_->lock);
    std::vector<std::string> of;
    for (const auto& [process, text] : reader_->lines)
        if (process == processId) of.push_back(text);
    return of;
}

}  // namespace probe
