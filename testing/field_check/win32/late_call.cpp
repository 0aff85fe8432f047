#include "testing/field_check/win32/late_call.h"

#include <chrono>

#include "platform/errors.h"
#include "platform/win32/services/com/bstr.h"
#include "platform/win32/services/com/call_waker.h"
#include "platform/win32/services/com/dispatch_object.h"
#include "platform/win32/services/com/scoped_variant.h"
#include "platform/win32/services/com/variant_conversion.h"
#include "testing/field_check/report/figures.h"
#include "testing/probe/elapsed.h"
#include "testing/field_check/win32/hresult_text.h"

namespace fieldcheck {
namespace {

WORD flagsOf(CallKind kind) {
    switch (kind) {
        case CallKind::Get: return DISPATCH_METHOD | DISPATCH_PROPERTYGET;
        case CallKind::Put: return DISPATCH_PROPERTYPUT;
        case CallKind::Method: return DISPATCH_METHOD;
    }
    return DISPATCH_METHOD;
}

}  // namespace

std::string CallOutcome::text() const {
    if (ok()) return "answered in " + milliseconds(ms);
    std::string what = std::string(lookedUp ? "Invoke" : "GetIDsOfNames") + ": " + hresultText(hr);
    if (!description.empty()) what += ", \"" + description + "\"";
    return what + " after " + milliseconds(ms);
}

CallOutcome lateCall(IDispatch* object, const std::string& name, CallKind kind,
                     const std::vector<platform::Variant>& args) {
    CallOutcome outcome;
    const auto start = std::chrono::steady_clock::now();
    const auto done = [&] {
        outcome.ms = probe::msSince(start);
        return outcome;
    };
    // The arguments in the reversed order IDispatch expects.
    std::vector<win32::com::ScopedVariant> values(args.size());
    for (std::size_t i = 0; i < args.size(); ++i)
        win32::com::toVariant(args[i], *values[args.size() - 1 - i].get());
    const win32::com::CallWaker::Waiting waiting;
    win32::com::Bstr wideName(name);
    LPOLESTR names[] = {wideName.get()};
    DISPID id = DISPID_UNKNOWN;
    outcome.hr = object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(outcome.hr)) return done();
    outcome.lookedUp = true;
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params = {values.empty() ? nullptr : values.front().get(),
                         kind == CallKind::Put ? &named : nullptr,
                         static_cast<UINT>(values.size()),
                         kind == CallKind::Put ? 1U : 0U};
    win32::com::ScopedVariant result;
    EXCEPINFO exception{};
    UINT argumentError = 0;
    outcome.hr = object->Invoke(id,
                                IID_NULL,
                                LOCALE_USER_DEFAULT,
                                flagsOf(kind),
                                &params,
                                kind == CallKind::Put ? nullptr : result.get(),
                                &exception,
                                &argumentError);
    if (outcome.hr == DISP_E_EXCEPTION) {
        if (exception.pfnDeferredFillIn) exception.pfnDeferredFillIn(&exception);
        outcome.description = win32::com::utf8FromBstr(exception.bstrDescription);
    }
    for (BSTR text : {exception.bstrSource, exception.bstrDescription, exception.bstrHelpFile})
        win32::com::Bstr::adopt(text);
    done();
    if (outcome.ok() && kind != CallKind::Put) outcome.value = win32::com::fromVariant(*result);
    return outcome;
}

IDispatch* dispatchOf(const platform::AutomationRef& object) {
    const auto* remote = dynamic_cast<const win32::com::DispatchObject*>(object.get());
    if (!remote) throw platform::AutomationError("not an object of another program");
    return remote->dispatch();
}

}  // namespace fieldcheck
