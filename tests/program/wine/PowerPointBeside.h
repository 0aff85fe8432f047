#pragma once
// The real program and the stand-in PowerPoint server, as the tests of this folder drive them.
#include <string>
#include <vector>

#include "testing/standin_server/standin_process.h"
#include "testing/probe/message_pump.h"
#include "tests/program/wine/VantrelApp.h"

const std::string FoundLine =
    "Found Microsoft PowerPoint - (Version 16.0, build 17328, Office 2016, 2019, 365)";
const std::string NotFound = "Please start PowerPoint!";
const std::string DeckLine = "Keynote.pptx (12 slides)";
constexpr int CtrlAlt = 2 | 1;

inline std::vector<std::string> standInArgs(const std::string& presentation = "Keynote.pptx:12") {
    return {"--name",
            "Microsoft PowerPoint",
            "--version",
            "16.0",
            "--build",
            "17328",
            "--presentation",
            presentation,
            "--rect",
            "60,40,800,600"};
}

// The text of the status line (the header label, the first child that reads "Found ..." or
// "Please start PowerPoint!").
inline std::string statusLine(const VantrelApp& app) {
    for (probe::Window w : probe::childWindows(app.window())) {
        const std::string text = probe::windowText(w);
        if (text.rfind("Found ", 0) == 0 || text == NotFound) return text;
    }
    return {};
}

// The save picture of the size card, once it shows; 0 if it does not within the time.
inline probe::Window sizeSavePicture(const VantrelApp& app,
                                     std::chrono::milliseconds timeout = 3s) {
    probe::Window save = 0;
    probe::waitUntil(
        [&] {
            save = probe::childAt(app.window(), {275, 229});
            return save && probe::rectInParent(save).width() == 18;
        },
        timeout);
    return save && probe::rectInParent(save).width() == 18 ? save : 0;
}

inline std::string waitForMessageBox(VantrelApp& app,
                                     std::chrono::milliseconds timeout = ProgramLimit) {
    std::string text;
    probe::waitUntil(
        [&] { return !(text = probe::messageBoxText(app.process().processId())).empty(); },
        timeout);
    return text;
}

// Presses OK and waits until the box is gone.
inline bool dismissMessageBox(VantrelApp& app) {
    const unsigned long pid = app.process().processId();
    return probe::dismissMessageBox(pid) &&
           probe::waitUntil([&] { return probe::messageBoxText(pid).empty(); }, ProgramLimit);
}
