#pragma once
#include "platform/application.h"
#include "platform/automation.h"
#include "platform/form_host.h"
#include "platform/hotkey_registrar.h"
#include "platform/keyboard_layout.h"
#include "platform/profile_file.h"
#include "platform/shell.h"
#include "platform/clock.h"
#include "platform/trace.h"
#include "platform/tray.h"
#include "platform/window_automation.h"
#include "platform/window_message_filter.h"
#include "platform/window_system.h"

namespace platform {

// Every service the program uses, provided by one backend.
struct Platform {
    Application& application;
    WindowSystem& windows;
    Shell& shell;
    ProfileFile& profile;
    Automation& automation;
    WindowAutomation& windowAutomation;
    HotkeyRegistrar& hotkeys;
    Clock& clock;
    Tray& tray;
    FormHost& host;
    Trace& trace;
    WindowMessageFilter& messageFilter;
    KeyboardLayout& keyboard;
};

}  // namespace platform
