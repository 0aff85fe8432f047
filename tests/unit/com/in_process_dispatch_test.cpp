// VARIANT conversion and the IDispatch adapter, in one process: an adapter over a small
// object, called through a DispatchObject, behaves like the object itself.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/win32/services/com/bstr.h"
#include "testing/standin_server/dispatch_adapter.h"
#include "platform/win32/services/com/dispatch_object.h"
#include "platform/win32/services/com/scoped_variant.h"
#include "platform/win32/services/com/variant_conversion.h"

namespace {

using platform::AutomationError;
using platform::Variant;
using win32::com::fromVariant;

TEST(VariantConversion, AutomationTypesBecomeTheirPortableKind) {
    struct Case {
        VARTYPE type;
        void (*fill)(VARIANT&);
        Variant expected;
    };
    const Case cases[] = {
        {VT_EMPTY, [](VARIANT&) {}, Variant()},
        {VT_NULL, [](VARIANT&) {}, Variant()},
        {VT_BOOL, [](VARIANT& v) { v.boolVal = VARIANT_TRUE; }, Variant::boolean(true)},
        {VT_I1, [](VARIANT& v) { v.cVal = -5; }, Variant::integer(-5)},
        {VT_UI1, [](VARIANT& v) { v.bVal = 200; }, Variant::integer(200)},
        {VT_I2, [](VARIANT& v) { v.iVal = -30000; }, Variant::integer(-30000)},
        {VT_UI2, [](VARIANT& v) { v.uiVal = 60000; }, Variant::integer(60000)},
        {VT_I4, [](VARIANT& v) { v.lVal = -2000000000; }, Variant::integer(-2000000000)},
        {VT_UI4, [](VARIANT& v) { v.ulVal = 4000000000u; }, Variant::integer(4000000000LL)},
        {VT_INT, [](VARIANT& v) { v.intVal = -7; }, Variant::integer(-7)},
        {VT_UINT, [](VARIANT& v) { v.uintVal = 7; }, Variant::integer(7)},
        {VT_I8,
         [](VARIANT& v) { v.llVal = std::numeric_limits<LONGLONG>::min(); },
         Variant::integer(std::numeric_limits<std::int64_t>::min())},
        {VT_UI8,
         [](VARIANT& v) { v.ullVal = 9223372036854775807ULL; },
         Variant::integer(9223372036854775807LL)},
        {VT_R4, [](VARIANT& v) { v.fltVal = 1.5f; }, Variant::real(1.5)},
        {VT_R8, [](VARIANT& v) { v.dblVal = -0.25; }, Variant::real(-0.25)},
        {VT_CY, [](VARIANT& v) { v.cyVal.int64 = 125000; }, Variant::text("12.5")},  // through text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        win32::com::ScopedVariant value;
        c.fill(*value.get());
        value.get()->vt = c.type;
        EXPECT_EQ(fromVariant(*value), c.expected);
    }
}

TEST(VariantConversion, ReferencesAreFollowed) {
    LONG number = 42;
    VARIANT byRef;
    VariantInit(&byRef);
    byRef.vt = VT_BYREF | VT_I4;
    byRef.plVal = &number;
    EXPECT_EQ(fromVariant(byRef), Variant::integer(42));
}

TEST(VariantConversion, ValuesWithoutAPortableKindRaise) {
    win32::com::ScopedVariant tooBig;
    tooBig.get()->vt = VT_UI8;
    tooBig.get()->ullVal = std::numeric_limits<ULONGLONG>::max();
    EXPECT_THROW(fromVariant(*tooBig), AutomationError);

    win32::com::ScopedVariant error;
    error.get()->vt = VT_ERROR;
    error.get()->scode = E_FAIL;
    EXPECT_THROW(fromVariant(*error), AutomationError);
}

TEST(VariantConversion, PortableValuesSurviveTheTripThroughVariant) {
    const Variant values[] = {
        Variant(),
        Variant::boolean(false),
        Variant::integer(-1),
        Variant::integer(1LL << 40),
        Variant::real(3.25),
        Variant::text("\xC3\xBC" + std::string(1, '\0') + "x"),
    };
    for (const Variant& value : values) {
        win32::com::ScopedVariant converted;
        win32::com::toVariant(value, *converted.get());
        EXPECT_EQ(fromVariant(*converted), value);
    }
}

// Records each call and answers with what it was given.
class Recorder : public platform::AutomationObject {
public:
    std::vector<std::string> calls;
    Variant get(const std::string& name) override {
        calls.push_back("get " + name);
        if (name == "Fail") throw AutomationError("it failed");
        if (name == "Special") throw std::runtime_error("special");
        if (name == "Child") return Variant::object(std::make_shared<Recorder>());
        return Variant::text(name);
    }
    void put(const std::string& name, const Variant& value) override {
        calls.push_back("put " + name + "=" + value.toText());
    }
    Variant call(const std::string& name, const std::vector<Variant>& args) override {
        std::string joined;
        for (const Variant& arg : args) joined += arg.toText() + ";";
        calls.push_back("call " + name + "(" + joined + ")");
        return Variant::text(joined);
    }
};

class AdapterTest : public testing::Test {
protected:
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    Microsoft::WRL::ComPtr<IDispatch> adapter =
        standin::DispatchAdapter::create(recorder, [](const std::exception& e) {
            return std::string(e.what()) == "special" ? RPC_E_CALL_REJECTED : S_OK;
        });
    win32::com::DispatchObject object{adapter};
};

TEST_F(AdapterTest, GetPutAndCallReachTheObjectWithArgumentsInOrder) {
    EXPECT_EQ(object.get("Version"), Variant::text("Version"));
    object.put("Visible", Variant::boolean(true));
    EXPECT_EQ(object.call("Join", {Variant::integer(1), Variant::text("two"), Variant::real(3.5)}),
              Variant::text("1;two;3.5;"));
    object.call("next", {});
    const std::vector<std::string> expected = {
        "get Version", "put Visible=True", "call Join(1;two;3.5;)", "call next()"};
    EXPECT_EQ(recorder->calls, expected);
}

TEST_F(AdapterTest, NamesKeepOneIdWhateverTheirCase) {
    DISPID ids[3];
    const wchar_t* spellings[] = {L"SlideShowWindow", L"slideshowwindow", L"Other"};
    for (int i = 0; i < 3; ++i) {
        LPOLESTR name = const_cast<LPOLESTR>(spellings[i]);
        ASSERT_EQ(adapter->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &ids[i]), S_OK);
    }
    EXPECT_EQ(ids[0], ids[1]);
    EXPECT_NE(ids[0], ids[2]);
}

TEST_F(AdapterTest, FailuresBecomeExceptionsOrTheMappedCode) {
    try {
        object.get("Fail");
        FAIL() << "no failure";
    } catch (const AutomationError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("it failed"), std::string::npos) << message;
        EXPECT_NE(message.find("0x80020009"), std::string::npos) << message;
    }
    try {
        object.get("Special");
        FAIL() << "no failure";
    } catch (const AutomationError& e) {
        EXPECT_NE(std::string(e.what()).find("0x80010001"), std::string::npos) << e.what();
    }
}

TEST_F(AdapterTest, ReturnedObjectsAreAdaptedToo) {
    const Variant child = object.get("Child");
    ASSERT_EQ(child.type(), Variant::Type::Object);
    EXPECT_EQ(child.asObject()->get("Name"), Variant::text("Name"));
}

// A gate that turns away what it is told to, and remembers what it was asked, a lookup as
// "lookup <name>".
struct TestGate {
    std::vector<std::string> asked;
    std::string refused;  // the call it turns away

    standin::CallGate gate() {
        return [this](const platform::AutomationObject&,
                      standin::CallStage stage,
                      const std::string& call) {
            asked.push_back((stage == standin::CallStage::Lookup ? "lookup " : "") + call);
            return call == refused ? RPC_E_SERVERCALL_RETRYLATER : S_OK;
        };
    }
};

TEST(AdapterGate, AnswersInsteadOfTheObjectAtTheLookupOrTheCall) {
    auto recorder = std::make_shared<Recorder>();
    TestGate gate;
    win32::com::DispatchObject object{standin::DispatchAdapter::create(recorder, {}, gate.gate())};

    gate.refused = "Version";  // turned away at the lookup, which knows only the name
    try {
        object.get("Version");
        ADD_FAILURE() << "not turned away";
    } catch (const AutomationError& e) {
        EXPECT_TRUE(e.busy()) << e.what();
        EXPECT_NE(std::string(e.what()).find("0x8001010A"), std::string::npos) << e.what();
    }
    gate.refused = "put Visible";  // the lookup passes, the assignment does not
    EXPECT_THROW(object.put("Visible", Variant::boolean(true)), AutomationError);
    gate.refused.clear();
    EXPECT_EQ(object.get("Child").asObject()->get("Name"), Variant::text("Name"));

    EXPECT_EQ(recorder->calls, std::vector<std::string>{"get Child"});
    // The object handed out is behind the same gate.
    const std::vector<std::string> asked = {"lookup Version",
                                            "lookup Visible",
                                            "put Visible",
                                            "lookup Child",
                                            "Child",
                                            "lookup Name",
                                            "Name"};
    EXPECT_EQ(gate.asked, asked);
}

TEST(AdapterConnections, OnlyTheWatchedAdapterCountsStrongConnections) {
    auto recorder = std::make_shared<Recorder>();
    std::vector<unsigned long> told;
    Microsoft::WRL::ComPtr<IDispatch> watched = standin::DispatchAdapter::create(
        recorder, {}, {}, [&told](unsigned long connections) { told.push_back(connections); });
    Microsoft::WRL::ComPtr<IExternalConnection> connection;
    ASSERT_EQ(watched.As(&connection), S_OK);
    EXPECT_EQ(connection->AddConnection(EXTCONN_STRONG, 0), 1u);
    EXPECT_EQ(connection->AddConnection(EXTCONN_STRONG, 0), 2u);
    EXPECT_EQ(connection->AddConnection(EXTCONN_WEAK, 0), 2u);
    EXPECT_EQ(connection->ReleaseConnection(EXTCONN_STRONG, 0, TRUE), 1u);
    EXPECT_EQ(connection->ReleaseConnection(EXTCONN_STRONG, 0, TRUE), 0u);
    EXPECT_EQ(connection->ReleaseConnection(EXTCONN_STRONG, 0, TRUE), 0u);
    EXPECT_EQ(told, (std::vector<unsigned long>{1, 2, 1, 0}));

    Microsoft::WRL::ComPtr<IDispatch> unwatched = standin::DispatchAdapter::create(recorder);
    Microsoft::WRL::ComPtr<IExternalConnection> none;
    EXPECT_EQ(unwatched.As(&none), E_NOINTERFACE);

    // An object the watched adapter hands out is not watched.
    LPOLESTR name = const_cast<LPOLESTR>(L"Child");
    DISPID id = 0;
    ASSERT_EQ(watched->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id), S_OK);
    DISPPARAMS noArguments = {nullptr, nullptr, 0, 0};
    win32::com::ScopedVariant child;
    ASSERT_EQ(watched->Invoke(id,
                              IID_NULL,
                              LOCALE_USER_DEFAULT,
                              DISPATCH_PROPERTYGET,
                              &noArguments,
                              child.get(),
                              nullptr,
                              nullptr),
              S_OK);
    ASSERT_EQ(child.get()->vt, VT_DISPATCH);
    Microsoft::WRL::ComPtr<IExternalConnection> childConnection;
    EXPECT_EQ(child.get()->pdispVal->QueryInterface(IID_PPV_ARGS(&childConnection)), E_NOINTERFACE);
}

TEST(AdapterIdentity, AnAdapterIsKnownByItsPointerAndNothingElseIs) {
    auto recorder = std::make_shared<Recorder>();
    Microsoft::WRL::ComPtr<IDispatch> adapter = standin::DispatchAdapter::create(recorder);
    const standin::DispatchAdapter* found = standin::DispatchAdapter::of(adapter.Get());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(&found->wrapped(), recorder.get());

    Microsoft::WRL::ComPtr<IStream> stream;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &stream), S_OK);
    EXPECT_EQ(standin::DispatchAdapter::of(stream.Get()), nullptr);
    EXPECT_EQ(standin::DispatchAdapter::of(nullptr), nullptr);
}

}  // namespace
