#pragma once
#include <string>

#include <windows.h>
#include <oleauto.h>

namespace win32::com {

// Owns one BSTR. Lengths are explicit, so embedded NUL characters survive.
class Bstr {
public:
    Bstr() = default;
    explicit Bstr(const std::string& utf8);
    // Takes over a BSTR that someone else allocated, e.g. one a server put in an EXCEPINFO.
    static Bstr adopt(BSTR owned) { return Bstr(owned); }
    ~Bstr() { SysFreeString(value_); }
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;

    BSTR get() const { return value_; }
    // Hands the string over, e.g. into a VARIANT or EXCEPINFO that frees it.
    BSTR release();

private:
    explicit Bstr(BSTR owned) : value_(owned) {}
    BSTR value_ = nullptr;
};

// A BSTR's full length, embedded NULs included; a null BSTR is the empty text.
std::string utf8FromBstr(BSTR text);

}  // namespace win32::com
