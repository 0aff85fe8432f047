#include "testing/bench/win32/window_tree_capture.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <commctrl.h>

#include "platform/win32/text.h"
#include "testing/bench/win32/process_handle.h"
#include "testing/probe/ui_probe.h"

namespace bench {
namespace {

HWND hwnd(probe::Window window) { return reinterpret_cast<HWND>(window); }
probe::Window handle(HWND window) { return reinterpret_cast<probe::Window>(window); }

// Memory in another process, for a message whose answer the other process writes through a
// pointer (the system passes such pointers between processes unchanged).
class RemoteMemory {
public:
    RemoteMemory(HANDLE process, SIZE_T bytes)
        : process_(process),
          address_(
              VirtualAllocEx(process, nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)) {
        if (!address_) throw std::runtime_error("cannot allocate memory in another process");
    }
    ~RemoteMemory() { VirtualFreeEx(process_, address_, 0, MEM_RELEASE); }
    RemoteMemory(const RemoteMemory&) = delete;
    RemoteMemory& operator=(const RemoteMemory&) = delete;

    char* at(SIZE_T offset) const { return static_cast<char*>(address_) + offset; }
    void write(SIZE_T offset, const void* data, SIZE_T bytes) const {
        if (!WriteProcessMemory(process_, at(offset), data, bytes, nullptr))
            throw std::runtime_error("cannot write to another process");
    }
    void read(SIZE_T offset, void* data, SIZE_T bytes) const {
        if (!ReadProcessMemory(process_, at(offset), data, bytes, nullptr))
            throw std::runtime_error("cannot read from another process");
    }

private:
    HANDLE process_;
    void* address_;
};

struct Tool {
    HWND window;
    UINT flags;
    std::string text;
};

// The tools of a tooltip window of another process, read one by one into memory in that
// process.
std::vector<Tool> toolsOf(HWND tooltip, HANDLE process) {
    constexpr SIZE_T textOffset = sizeof(TOOLINFOW);
    const RemoteMemory remote(process, textOffset + INFOTIPSIZE * sizeof(wchar_t));
    std::vector<Tool> tools;
    const LRESULT count = SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        TOOLINFOW info{};
        info.cbSize = TTTOOLINFOW_V2_SIZE;
        info.lpszText = reinterpret_cast<wchar_t*>(remote.at(textOffset));
        const wchar_t none = L'\0';
        remote.write(0, &info, sizeof info);
        remote.write(textOffset, &none, sizeof none);
        if (!SendMessageW(tooltip, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(remote.at(0))))
            throw std::runtime_error("a tooltip window does not give its tool " +
                                     std::to_string(i));
        remote.read(0, &info, sizeof info);
        std::wstring text(INFOTIPSIZE, L'\0');
        remote.read(textOffset, text.data(), text.size() * sizeof(wchar_t));
        if (!(info.uFlags & TTF_IDISHWND))
            throw std::runtime_error("a tool on a rectangle, which the yardstick does not build");
        text.resize(text.find(L'\0'));
        tools.push_back({reinterpret_cast<HWND>(info.uId), info.uFlags, win32::narrow(text)});
    }
    return tools;
}

struct Owned {
    HWND owner;
    std::vector<HWND> tooltips;
};

BOOL CALLBACK collectTooltip(HWND window, LPARAM found) {
    auto& owned = *reinterpret_cast<Owned*>(found);
    if (GetWindow(window, GW_OWNER) == owned.owner &&
        probe::className(handle(window)) == win32::narrow(TOOLTIPS_CLASSW))
        owned.tooltips.push_back(window);
    return TRUE;
}

TreeWindow describe(HWND window, int parent) {
    TreeWindow w;
    w.parent = parent;
    w.className = probe::className(handle(window));
    w.style = probe::styleOf(handle(window));
    w.exStyle = static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    w.text = probe::windowText(handle(window));
    if (w.style & WS_CHILD) {
        const platform::Rect place = probe::rectInParent(handle(window));
        w.left = place.left;
        w.top = place.top;
        w.width = place.width();
        w.height = place.height();
    }
    return w;
}

}  // namespace

WindowTree captureWindowTree(HWND mainWindow) {
    DWORD processId = 0;
    const DWORD thread = GetWindowThreadProcessId(mainWindow, &processId);
    WindowTree tree = {describe(mainWindow, -1)};
    const platform::Point client = probe::clientSize(handle(mainWindow));
    tree[0].width = client.x;
    tree[0].height = client.y;
    std::map<HWND, int> index = {{mainWindow, 0}};
    const auto add = [&](HWND window, int parent) {
        index[window] = static_cast<int>(tree.size());
        tree.push_back(describe(window, parent));
    };

    Owned owned{mainWindow, {}};
    EnumThreadWindows(thread, collectTooltip, reinterpret_cast<LPARAM>(&owned));
    for (HWND tooltip : owned.tooltips) add(tooltip, 0);
    for (probe::Window child : probe::childWindows(handle(mainWindow))) {
        const auto parent = index.find(GetAncestor(hwnd(child), GA_PARENT));
        if (parent == index.end()) throw std::runtime_error("a child window before its parent");
        add(hwnd(child), parent->second);
    }

    const win32::KernelHandle process =
        openProcess(processId, PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE);
    for (HWND tooltip : owned.tooltips) {
        for (const Tool& tool : toolsOf(tooltip, process.get())) {
            const auto window = index.find(tool.window);
            if (window == index.end())
                throw std::runtime_error("a tool on a window outside the main window's tree");
            TreeWindow& w = tree[window->second];
            w.tooltip = index.at(tooltip);
            w.toolFlags = tool.flags;
            w.toolText = tool.text;
        }
    }
    return tree;
}

}  // namespace bench
