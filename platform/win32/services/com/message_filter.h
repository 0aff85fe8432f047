#pragma once
#include <atomic>

#include <windows.h>
#include <objidl.h>
#include <wrl/client.h>

namespace win32::com {

// What every message filter of this program shares: a COM object that is an IMessageFilter and
// nothing else, counted as any COM object is. Made with new and one reference; the last
// Release deletes it.
class MessageFilter : public IMessageFilter {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) final;
    ULONG STDMETHODCALLTYPE AddRef() final { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() final;

protected:
    virtual ~MessageFilter() = default;

private:
    std::atomic<ULONG> references_{1};
};

// A message filter installed on this thread's apartment while this object lives; the one it
// replaced comes back at the end.
class MessageFilterInstall {
public:
    explicit MessageFilterInstall(Microsoft::WRL::ComPtr<IMessageFilter> filter);
    ~MessageFilterInstall();
    MessageFilterInstall(const MessageFilterInstall&) = delete;
    MessageFilterInstall& operator=(const MessageFilterInstall&) = delete;

private:
    Microsoft::WRL::ComPtr<IMessageFilter> previous_;
};

}  // namespace win32::com
