#include "testing/standin_server/native_object_answers.h"

#include <oleacc.h>

namespace standin {

NativeObjectAnswers::NativeObjectAnswers(Microsoft::WRL::ComPtr<IDispatch> object,
                                         DWORD serverThread)
    : object_(std::move(object)), serverThread_(serverThread) {
    prepare();
}

NativeObjectAnswers::~NativeObjectAnswers() {
    const LRESULT left = take();
    Microsoft::WRL::ComPtr<IDispatch> taken;
    if (left > 0)
        ObjectFromLresult(left, IID_IDispatch, 0, reinterpret_cast<void**>(taken.GetAddressOf()));
}

void NativeObjectAnswers::prepare() {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        if (ready_ > 0) return;
    }
    const LRESULT made = LresultFromObject(IID_IDispatch, 0, object_.Get());
    const std::lock_guard<std::mutex> hold(lock_);
    ready_ = made > 0 ? made : 0;
}

LRESULT NativeObjectAnswers::take() {
    LRESULT answer = 0;
    {
        const std::lock_guard<std::mutex> hold(lock_);
        answer = ready_;
        ready_ = 0;
    }
    if (answer > 0 && GetCurrentThreadId() != serverThread_)
        PostThreadMessageW(serverThread_, takenMessage, 0, 0);
    return answer;
}

}  // namespace standin
