#pragma once
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <windows.h>

#include "platform/win32/handles.h"
#include "testing/standin/powerpoint_model.h"
#include "testing/standin_server/native_object_answers.h"
#include "testing/standin_server/server_options.h"

namespace standin {

// What the frame shows of the model: the title after the active presentation, the current slide
// in large digits (so that screenshots tell where the show is), and whether it is on the screen.
struct FrameView {
    std::wstring title;
    std::wstring slide;
    bool visible = true;

    bool operator==(const FrameView& other) const {
        return title == other.title && slide == other.slide && visible == other.visible;
    }
    bool operator!=(const FrameView& other) const { return !(*this == other); }
};

// Read on the model's thread: the window hides once its user closed it, until Visible is set.
FrameView frameViewOf(standin::PowerPointModel& model);

// The stand-in's top-level window of class "pptFrameClass", on a thread of its own, so that the
// window can stop answering while the automation objects go on, and the other way round. Inside
// it, filling it, its document windows nested as PowerPoint's (document_windows.h): the pane
// shows the slide, and each hands out its object to a client that asks it for its object model
// (WM_GETOBJECT with OBJID_NATIVEOM), as the options say. Other threads hand it views and
// commands by posted messages only. What the server must act on is posted to the server's thread
// as a thread message: userClosedMessage when its user closes it, quitMessage when the launcher
// asks the stand-in to end (standInQuitMessage), leftMessage the first time the frame loses the
// activation.
//
// Its thread is a COM apartment of its own, in which the answers live (NativeObjectAnswers); the
// calls made to them wait for the server's thread, and so does the end of the apartment, which
// lets go of the server's objects.
class FrameWindow {
public:
    static constexpr UINT userClosedMessage = WM_APP + 1;
    static constexpr UINT quitMessage = WM_APP + 2;
    static constexpr UINT leftMessage = WM_APP + 3;

    // On the server's thread, with its DocumentWindow objects marshalled for the frame's thread.
    // Returns once the window is on the screen; raises when it cannot be made.
    FrameWindow(const ServerOptions& options, const FrameView& view, DWORD serverThread,
                NativeObjectAnswers::Marshalled objects);
    // Destroys the window on its thread and waits for the thread to end, meanwhile taking the
    // calls its apartment makes to this one.
    ~FrameWindow();
    FrameWindow(const FrameWindow&) = delete;
    FrameWindow& operator=(const FrameWindow&) = delete;

    HWND handle() const { return window_; }

    // From any thread; the window shows it when its thread next runs.
    void show(const FrameView& view);
    // The window's thread stops delivering messages this long, as a program whose window thread
    // is busy: a message sent to the window from elsewhere waits meanwhile. Returns once the
    // thread has begun the hang, so that nothing sent to the window after the call comes first.
    void hang(std::chrono::milliseconds duration);
    void maximise();
    void restore();

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK documentProcedure(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleDocument(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void create(const ServerOptions& options);
    HWND createChild(const wchar_t* className, HWND parent, void* parameter);
    void apply();
    void paint();

    const DWORD serverThread_;
    const DocumentWindowAnswers answerKinds_;
    // The window's thread's own: its windows, and the answers, made once the frame is up.
    HWND window_ = nullptr;
    HWND client_ = nullptr;
    HWND document_ = nullptr;
    HWND pane_ = nullptr;
    std::unique_ptr<NativeObjectAnswers> answers_;
    bool left_ = false;
    win32::KernelHandle ended_;  // set once the window's thread has ended its apartment
    win32::KernelHandle hangBegun_{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
    std::thread thread_;

    std::mutex viewLock_;
    FrameView pending_;  // the last view handed over, under viewLock_
    FrameView shown_;    // the window's thread's own
};

}  // namespace standin
