#include "testing/standin_server/native_object_answers.h"

#include <atomic>

#include <oleacc.h>

#include "platform/win32/services/com/com_error.h"

namespace standin {
namespace {

// An object of the frame's apartment: it counts its references and is IUnknown and whatever
// else offers() says.
template <class Interface>
class LocalObject : public Interface {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        *out = iid == IID_IUnknown || offers(iid) ? static_cast<Interface*>(this) : nullptr;
        if (!*out) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

protected:
    virtual ~LocalObject() = default;
    virtual bool offers(REFIID iid) const = 0;

private:
    std::atomic<ULONG> references_{1};
};

// An object of the frame's apartment that passes each call on to the server's object as it is:
// what that returns, objects included, goes back to the caller unchanged.
class PassedOn final : public LocalObject<IDispatch> {
public:
    explicit PassedOn(Microsoft::WRL::ComPtr<IDispatch> target) : target_(std::move(target)) {}

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return target_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return target_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return target_->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                     DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argumentError) override {
        return target_->Invoke(id, iid, locale, flags, params, result, exception, argumentError);
    }

private:
    bool offers(REFIID iid) const override { return iid == IID_IDispatch; }

    Microsoft::WRL::ComPtr<IDispatch> target_;
};

// What a window whose answer is of no use hands out: an object that is no automation object, so
// that ObjectFromLresult, asked for IDispatch, fails.
class NoAutomation final : public LocalObject<IUnknown> {
private:
    bool offers(REFIID) const override { return false; }
};

Microsoft::WRL::ComPtr<IStream> marshalled(IDispatch* object) {
    Microsoft::WRL::ComPtr<IStream> stream;
    const HRESULT hr = CoMarshalInterThreadInterfaceInStream(IID_IDispatch, object, &stream);
    if (FAILED(hr)) win32::com::raise("Marshalling the DocumentWindow for the frame failed", hr);
    return stream;
}

// Unmarshalling a reference marshalled this way needs no call to the server's thread.
Microsoft::WRL::ComPtr<IDispatch> passedOn(Microsoft::WRL::ComPtr<IStream> stream) {
    Microsoft::WRL::ComPtr<IDispatch> target;
    if (!stream ||
        FAILED(CoGetInterfaceAndReleaseStream(
            stream.Detach(), IID_IDispatch, reinterpret_cast<void**>(target.GetAddressOf()))))
        return nullptr;
    Microsoft::WRL::ComPtr<IDispatch> object;
    object.Attach(new PassedOn(std::move(target)));
    return object;
}

LRESULT handOut(REFIID iid, WPARAM wParam, IUnknown* object) {
    return object ? LresultFromObject(iid, wParam, object) : 0;
}

}  // namespace

NativeObjectAnswers::Marshalled NativeObjectAnswers::marshal(IDispatch* documentWindow,
                                                             IDispatch* failingDocumentWindow) {
    return {marshalled(documentWindow), marshalled(failingDocumentWindow)};
}

NativeObjectAnswers::NativeObjectAnswers(Marshalled objects)
    : documentWindow_(passedOn(std::move(objects.documentWindow))),
      failingDocumentWindow_(passedOn(std::move(objects.failingDocumentWindow))) {
    noAutomation_.Attach(new NoAutomation);
}

LRESULT NativeObjectAnswers::answer(NativeAnswer kind, WPARAM wParam) const {
    switch (kind) {
        case NativeAnswer::DocumentWindow:
            return handOut(IID_IDispatch, wParam, documentWindow_.Get());
        case NativeAnswer::FailingApplication:
            return handOut(IID_IDispatch, wParam, failingDocumentWindow_.Get());
        case NativeAnswer::Unusable: return handOut(IID_IUnknown, wParam, noAutomation_.Get());
        case NativeAnswer::Nothing: return 0;
    }
    return 0;
}

}  // namespace standin
