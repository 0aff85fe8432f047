#include "testing/standin_server/standin_server.h"

#include "testing/standin_server/dispatch_adapter.h"
#include "testing/standin_server/fault_codes.h"
#include "testing/standin_server/modal_dialog.h"
#include "testing/standin_server/model_setup.h"
#include "testing/standin_server/standin_clsid.h"

namespace standin {
namespace {

constexpr UINT refreshIntervalMs = 100;

Microsoft::WRL::ComPtr<IMessageFilter> busyFilter(standin::PowerPointModel& model) {
    Microsoft::WRL::ComPtr<IMessageFilter> filter;
    filter.Attach(new BusyMessageFilter(model));
    return filter;
}

}  // namespace

StandInServer::StandInServer(const ServerOptions& options) : busyFilter_(busyFilter(model_)) {
    setUpModel(model_, options);
    model_.onCall = [this](const std::string& entry) { stamps_.stamp(entry); };
    model_.setModalDialog(&showModalDialog);
    // Made inside the call, on this thread: the answer goes back before the loop sees it.
    model_.onQuit = [] {
        PostThreadMessageW(GetCurrentThreadId(), FrameWindow::quitMessage, 0, 0);
    };
    application_ = DispatchAdapter::create(
        makeServerApplication(model_.application(), stamps_, *this),
        hresultForFault,
        busyGate(model_),
        [this](unsigned long connections) { connectionsChanged(connections); });
    shown_ = frameViewOf(model_);
    frame_ = std::make_unique<FrameWindow>(options, shown_, GetCurrentThreadId());
    running_ = std::make_unique<ActiveObject>(application_.Get(), standInClassId);
}

StandInServer::~StandInServer() {
    model_.shutDown();
    running_->revoke();
    CoDisconnectObject(application_.Get(), 0);
    frame_.reset();
}

void StandInServer::run() {
    // The model changes on this thread only; the frame is handed what it should show.
    const UINT_PTR refresh = SetTimer(nullptr, 0, refreshIntervalMs, nullptr);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!message.hwnd) {
            if (message.message == FrameWindow::quitMessage) break;
            if (message.message == FrameWindow::userClosedMessage) closeByUser();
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
    running_->revoke();
    endOnceLetGo();
}

void StandInServer::hangFrame(std::chrono::milliseconds duration) { frame_->hang(duration); }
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
    const FrameView view = frameViewOf(model_);
    if (view == shown_) return;
    shown_ = view;
    frame_->show(view);
}

}  // namespace standin
