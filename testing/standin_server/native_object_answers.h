#pragma once
#include <mutex>

#include <windows.h>
#include <oaidl.h>
#include <wrl/client.h>

namespace standin {

// The stand-in's answers to WM_GETOBJECT with OBJID_NATIVEOM: a reference to its DocumentWindow
// object, as LresultFromObject makes it. The document window runs on the frame's thread and the
// object on the server's, which may be hung in a call or busy: so the server's thread makes each
// answer ahead, in the object's own apartment (marshalling it there needs no call), and the
// frame's thread hands it out at the next request, without COM of its own, then asks for the
// next. Each answer is handed out once, as LresultFromObject's reference must be; a request that
// comes before the next one is made gets none.
class NativeObjectAnswers {
public:
    // Posted to the server's thread when an answer was handed out.
    static constexpr UINT takenMessage = WM_APP + 4;

    // On the server's thread, with its DocumentWindow; makes the first answer.
    NativeObjectAnswers(Microsoft::WRL::ComPtr<IDispatch> object, DWORD serverThread);
    // On the server's thread: an answer that was never handed out is taken back, so that the
    // object's reference goes.
    ~NativeObjectAnswers();
    NativeObjectAnswers(const NativeObjectAnswers&) = delete;
    NativeObjectAnswers& operator=(const NativeObjectAnswers&) = delete;

    // On the server's thread: makes the next answer, unless one is ready.
    void prepare();
    // On the frame's thread: the ready answer, or 0 when there is none.
    LRESULT take();

private:
    Microsoft::WRL::ComPtr<IDispatch> object_;
    const DWORD serverThread_;
    std::mutex lock_;
    LRESULT ready_ = 0;  // under lock_
};

}  // namespace standin
