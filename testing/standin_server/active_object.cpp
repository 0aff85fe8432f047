#include "testing/standin_server/active_object.h"

#include <oleauto.h>

#include "platform/win32/services/com/com_error.h"

namespace standin {

ActiveObject::ActiveObject(IUnknown* object, const CLSID& classId) {
    const HRESULT hr = RegisterActiveObject(object, classId, ACTIVEOBJECT_STRONG, &cookie_);
    if (FAILED(hr)) win32::com::raise("RegisterActiveObject failed", hr);
}

void ActiveObject::revoke() {
    if (cookie_) RevokeActiveObject(cookie_, nullptr);
    cookie_ = 0;
}

}  // namespace standin
