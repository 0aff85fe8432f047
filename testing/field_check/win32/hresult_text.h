#pragma once
#include <string>

#include <windows.h>

namespace fieldcheck {

// "0x8001010A RPC_E_SERVERCALL_RETRYLATER (The message filter indicated that the application is
// busy.)": the code, its name where it is one a caller of PowerPoint meets, and the system's text.
std::string hresultText(HRESULT hr);

}  // namespace fieldcheck
