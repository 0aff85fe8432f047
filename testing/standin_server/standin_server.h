#pragma once
#include <chrono>
#include <memory>

#include <windows.h>
#include <wrl/client.h>

#include "testing/standin/powerpoint_model.h"
#include "testing/standin_server/active_object.h"
#include "testing/standin_server/busy_gate.h"
#include "testing/standin_server/call_stamps.h"
#include "testing/standin_server/frame_window.h"
#include "testing/standin_server/server_objects.h"
#include "testing/standin_server/server_options.h"
#include "testing/standin_server/show_windows.h"

namespace standin {

// The stand-in PowerPoint on the thread that makes it, which needs a win32::com::ComApartment: the
// model behind the application object in the running-object table, and the frame window, on a
// thread of its own, following the model, whose document windows hand out the DocumentWindow object
// (or what the options say instead). With --late-table-entry the application enters the table
// only when the frame first loses the activation, as Office's does.
//
// Closed by its user (WM_CLOSE on the frame, or the control object's CloseByUser) it does what an
// office program does while automation clients hold it: every presentation closes, the frame
// hides and the application leaves the running-object table, but the process lives on until the
// last strong connection that another process holds to the application object goes. Setting
// Visible to true meanwhile shows its empty window again. With no such connection it ends at
// once. Connections to the other objects (a presentation held on its own) are not counted.
//
// Application.Quit ends it as its quit command does, whoever still holds its objects; while
// FileDialog(...).Show has its modal dialog open (modal_dialog.h), PowerPoint's other calls are
// turned away as while it is busy. A show run in a window has a window of its own
// (show_windows.h); a full-screen show has none.
class StandInServer final : public ServerCommands {
public:
    explicit StandInServer(const ServerOptions& options);
    // Clients that still hold objects get ServerGone from then on, then lose the connection.
    ~StandInServer() override;
    StandInServer(const StandInServer&) = delete;
    StandInServer& operator=(const StandInServer&) = delete;

    // Delivers this thread's messages, and with them the incoming calls, until the server ends:
    // closed by its user and let go, asked to quit through the frame, or by Application.Quit.
    void run();

    void closeByUser() override;
    void hangFrame(std::chrono::milliseconds duration) override;
    void hangLookup(std::chrono::milliseconds duration) override;
    void maximiseFrame() override;
    void restoreFrame() override;

private:
    CallGate gate();
    void enterTable();
    void connectionsChanged(unsigned long connections);
    void endOnceLetGo();
    void refreshFrame();

    CallStamps stamps_;
    standin::PowerPointModel model_;
    win32::com::MessageFilterInstall busyFilter_;
    Microsoft::WRL::ComPtr<IDispatch> application_;
    Microsoft::WRL::ComPtr<IDispatch> documentWindow_;
    Microsoft::WRL::ComPtr<IDispatch> failingDocumentWindow_;  // its Application fails
    std::unique_ptr<FrameWindow> frame_;
    FrameView shown_;
    ShowWindows shows_;
    std::unique_ptr<ActiveObject> running_;
    std::chrono::milliseconds lookupHang_{0};
    unsigned long connections_ = 0;
    bool closedByUser_ = false;
    bool quitting_ = false;  // asked to quit, and taking its time (--quit-takes)
};

}  // namespace standin
