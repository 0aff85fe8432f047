// PowerPointStandIn.exe: offers the stand-in PowerPoint model to other processes as the
// running "PowerPoint.Application", with a frame window of class "pptFrameClass".
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include <windows.h>
#include <shellapi.h>

#include "platform/errors.h"
#include "platform/win32/services/com/com_apartment.h"
#include "platform/win32/handles.h"
#include "platform/win32/text.h"
#include "testing/standin_server/registration.h"
#include "testing/standin_server/server_options.h"
#include "testing/standin_server/standin_server.h"

namespace {

std::vector<std::string> commandLineArguments() {
    int count = 0;
    const win32::LocalMemory<wchar_t*> arguments(CommandLineToArgvW(GetCommandLineW(), &count));
    std::vector<std::string> utf8;
    for (int i = 1; arguments && i < count; ++i) utf8.push_back(win32::narrow(arguments.get()[i]));
    return utf8;
}

std::wstring executablePath() {
    std::wstring path(32768, L'\0');
    path.resize(GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size())));
    return path;
}

int serve(const standin::ServerOptions& options) {
    win32::com::ComApartment apartment;
    standin::StandInServer server(options);
    server.run();
    return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    try {
        const standin::ServerOptions options = standin::parseServerOptions(commandLineArguments());
        const std::wstring progId =
            options.progId.empty() ? standin::powerPointProgId : win32::widen(options.progId);
        if (options.unregister) {
            standin::unregisterStandIn(progId);
            return 0;
        }
        if (!options.skipRegistration) {
            try {
                standin::registerStandIn(progId, executablePath());
            } catch (const platform::Error& refused) {
                std::fprintf(stderr, "PowerPointStandIn: %s\n", refused.what());
                return standin::refusedRegistrationExitCode;
            }
        }
        // What it wrote goes when it ends; a killed stand-in leaves it to its launcher.
        const int code = serve(options);
        if (!options.skipRegistration) standin::unregisterStandIn(progId);
        return code;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "PowerPointStandIn: %s\n", failure.what());
        return 2;
    }
}
