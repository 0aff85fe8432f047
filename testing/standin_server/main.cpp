// PowerPointStandIn.exe: offers the stand-in PowerPoint model to other processes as the
// running "PowerPoint.Application", with a frame window of class "pptFrameClass". Its options
// come from its command line and, after them, from VANTREL_STANDIN_OPTIONS: a program that
// starts it as its user starts PowerPoint, without arguments (the field check), is given them so.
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

// The arguments of a command line after the program's name.
std::vector<std::string> argumentsOf(const std::wstring& commandLine) {
    int count = 0;
    const win32::LocalMemory<wchar_t*> arguments(CommandLineToArgvW(commandLine.c_str(), &count));
    std::vector<std::string> utf8;
    for (int i = 1; arguments && i < count; ++i) utf8.push_back(win32::narrow(arguments.get()[i]));
    return utf8;
}

std::vector<std::string> givenOptions() {
    std::vector<std::string> all = argumentsOf(GetCommandLineW());
    std::wstring more(32767, L'\0');
    more.resize(GetEnvironmentVariableW(
        L"VANTREL_STANDIN_OPTIONS", more.data(), static_cast<DWORD>(more.size())));
    if (!more.empty()) {
        const std::vector<std::string> extra = argumentsOf(L"PowerPointStandIn.exe " + more);
        all.insert(all.end(), extra.begin(), extra.end());
    }
    return all;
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
        const standin::ServerOptions options = standin::parseServerOptions(givenOptions());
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
