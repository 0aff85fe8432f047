#pragma once
#include <exception>

#include <windows.h>

namespace standin {

// The HRESULT a real server would return for a stand-in fault; S_OK for every other failure,
// which then travels as DISP_E_EXCEPTION with its message.
HRESULT hresultForFault(const std::exception& failure);

}  // namespace standin
