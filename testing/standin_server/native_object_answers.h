#pragma once
#include <windows.h>
#include <oaidl.h>
#include <objidl.h>
#include <wrl/client.h>

#include "testing/standin/document_windows.h"

namespace standin {

// The stand-in's answers to WM_GETOBJECT with OBJID_NATIVEOM, made as Windows documents it: by
// LresultFromObject, on the window's thread, while the window handles the message. The frame's
// thread runs a COM apartment of its own and what it hands out lives there, so that making an
// answer calls no other thread, however long the server's thread is hung or busy: the
// DocumentWindow handed out passes each call on, as it is, to the server's DocumentWindow,
// marshalled into that apartment ahead of time, and only those calls wait for the server.
class NativeObjectAnswers {
public:
    // The server's DocumentWindow objects on their way to the frame's thread.
    struct Marshalled {
        Microsoft::WRL::ComPtr<IStream> documentWindow;
        Microsoft::WRL::ComPtr<IStream> failingDocumentWindow;  // its Application fails
    };
    // On the server's thread, with its objects; raises platform::AutomationError when COM will
    // not marshal them.
    static Marshalled marshal(IDispatch* documentWindow, IDispatch* failingDocumentWindow);

    // On the frame's thread, in its apartment, before it handles any message: takes the objects
    // in. An object that cannot be taken in is not handed out.
    explicit NativeObjectAnswers(Marshalled objects);

    // On the frame's thread, handling WM_GETOBJECT: what LresultFromObject made of the object
    // of that kind, or 0 for none.
    LRESULT answer(NativeAnswer kind, WPARAM wParam) const;

private:
    Microsoft::WRL::ComPtr<IDispatch> documentWindow_;
    Microsoft::WRL::ComPtr<IDispatch> failingDocumentWindow_;
    Microsoft::WRL::ComPtr<IUnknown> noAutomation_;
};

}  // namespace standin
