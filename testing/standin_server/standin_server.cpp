#include "testing/standin_server/standin_server.h"

#include <utility>

#include "platform/win32/services/com/dispatch_object.h"
#include "testing/standin_server/dispatch_adapter.h"
#include "testing/standin_server/fault_codes.h"
#include "testing/standin_server/modal_dialog.h"
#include "testing/standin_server/model_setup.h"
#include "testing/standin_server/standin_clsid.h"

namespace standin {
namespace {

constexpr UINT refreshIntervalMs = 100;

// The server's loop ends (a timer's procedure, where a quit takes its time).
void CALLBACK endNow(HWND, UINT, UINT_PTR timer, DWORD) {
    if (timer) KillTimer(nullptr, timer);
    PostThreadMessageW(GetCurrentThreadId(), FrameWindow::quitMessage, 0, 0);
}

Microsoft::WRL::ComPtr<IMessageFilter> busyFilter(standin::PowerPointModel& model) {
    Microsoft::WRL::ComPtr<IMessageFilter> filter;
    filter.Attach(new BusyMessageFilter(model));
    return filter;
}

}  // namespace

StandInServer::StandInServer(const ServerOptions& options) : busyFilter_(busyFilter(model_)) {
    setUpModel(model_, options);
    // A show's window goes at the first call after its show ended, as a refresh may be later.
    model_.onCall = [this](const std::string& entry) {
        stamps_.stamp(entry);
        shows_.keepOnly(model_.showWindows());
    };
    model_.setModalDialog(&showModalDialog);
    model_.setShowWindows(
        [this](Presentation& p) {
            if (p.showType == WindowShowType)
                p.showWindow = reinterpret_cast<std::int64_t>(shows_.open(p.name));
        },
        [this](const Presentation& p) { return shows_.boundsOf(p.showWindow); });
    // Made inside the call, on this thread: the answer goes back before the loop sees it.
    model_.onQuit = [this, takes = options.quitTakes] {
        if (takes.count() == 0) {
            endNow(nullptr, 0, 0, 0);
            return;
        }
        // Its windows go, and its entry in the table, at once; the process after a while.
        quitting_ = true;
        shows_.keepOnly({});
        shown_.visible = false;
        frame_->show(shown_);
        if (running_) running_->revoke();
        SetTimer(nullptr, 0, static_cast<UINT>(takes.count()), &endNow);
    };
    application_ = DispatchAdapter::create(
        makeServerApplication(model_.application(), stamps_, *this),
        hresultForFault,
        gate(),
        [this](unsigned long connections) { connectionsChanged(connections); });
    const auto application = std::make_shared<win32::com::DispatchObject>(application_);
    documentWindow_ = DispatchAdapter::create(
        makeServerDocumentWindow(model_.documentWindow(), application), hresultForFault, gate());
    failingDocumentWindow_ = DispatchAdapter::create(
        makeServerDocumentWindow(model_.failingDocumentWindow(), application),
        hresultForFault,
        gate());
    shown_ = frameViewOf(model_);
    frame_ = std::make_unique<FrameWindow>(
        options,
        shown_,
        GetCurrentThreadId(),
        NativeObjectAnswers::marshal(documentWindow_.Get(), failingDocumentWindow_.Get()));
    if (!options.lateTableEntry) enterTable();
}

// A lookup hang armed by the control object blocks this thread, the server's only COM thread,
// before the busy gate is asked.
CallGate StandInServer::gate() {
    return [this, busy = busyGate(model_)](
               const platform::AutomationObject& target, CallStage stage, const std::string& call) {
        if (stage == CallStage::Lookup && lookupHang_.count() > 0 && !isControlObject(target))
            Sleep(static_cast<DWORD>(std::exchange(lookupHang_, {}).count()));
        return busy(target, stage, call);
    };
}

StandInServer::~StandInServer() {
    model_.shutDown();
    if (running_) running_->revoke();
    frame_.reset();
    CoDisconnectObject(documentWindow_.Get(), 0);
    CoDisconnectObject(failingDocumentWindow_.Get(), 0);
    CoDisconnectObject(application_.Get(), 0);
}

void StandInServer::enterTable() {
    if (!running_ && !closedByUser_)
        running_ = std::make_unique<ActiveObject>(application_.Get(), standInClassId);
}

void StandInServer::run() {
    // The model changes on this thread only; the frame is handed what it should show.
    const UINT_PTR refresh = SetTimer(nullptr, 0, refreshIntervalMs, nullptr);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!message.hwnd) {
            if (message.message == FrameWindow::quitMessage) break;
            if (message.message == FrameWindow::userClosedMessage) closeByUser();
            if (message.message == FrameWindow::leftMessage) enterTable();
            if (message.message == WM_TIMER && message.wParam == refresh) refreshFrame();
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    KillTimer(nullptr, refresh);
}

void StandInServer::closeByUser() {
    model_.closeByUser();
    refreshFrame();
    closedByUser_ = true;
    if (running_) running_->revoke();
    endOnceLetGo();
}

void StandInServer::hangFrame(std::chrono::milliseconds duration) { frame_->hang(duration); }
void StandInServer::hangLookup(std::chrono::milliseconds duration) { lookupHang_ = duration; }
void StandInServer::maximiseFrame() { frame_->maximise(); }
void StandInServer::restoreFrame() { frame_->restore(); }

// COM tells this inside the call that releases the connection: the loop ends after it.
void StandInServer::connectionsChanged(unsigned long connections) {
    connections_ = connections;
    endOnceLetGo();
}

void StandInServer::endOnceLetGo() {
    if (closedByUser_ && connections_ == 0) PostQuitMessage(0);
}

void StandInServer::refreshFrame() {
    if (quitting_) return;
    shows_.keepOnly(model_.showWindows());
    const FrameView view = frameViewOf(model_);
    if (view == shown_) return;
    shown_ = view;
    frame_->show(view);
}

}  // namespace standin
