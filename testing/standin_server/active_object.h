#pragma once
#include <windows.h>
#include <oaidl.h>

namespace standin {

// An entry of the running-object table, so that GetActiveObject finds the object; revoked
// at the end.
class ActiveObject {
public:
    ActiveObject(IUnknown* object, const CLSID& classId);
    ~ActiveObject() { revoke(); }
    ActiveObject(const ActiveObject&) = delete;
    ActiveObject& operator=(const ActiveObject&) = delete;

    void revoke();

private:
    DWORD cookie_ = 0;
};

}  // namespace standin
