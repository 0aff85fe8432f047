#pragma once
#include <string>

#include <windows.h>

namespace fieldcheck {

// "10.0 build 22631.3447 (23H2)": the kernel's own version (RtlGetVersion, which no
// compatibility setting changes), with the update revision from the registry's CurrentBuild and
// UBR; and ", under Wine 8.0" where it is Wine.
std::string windowsVersion();

// "150 % (144 DPI)" for a DPI.
std::string scalingText(int dpi);

// The file version of a program's version resource ("16.0.17328.20162"); empty without one.
std::string fileVersionOf(const std::wstring& program);

}  // namespace fieldcheck
