# What every target that includes <windows.h> is built with: the wide-character API, no min and
# max macros, and the headers of Windows 10.
add_library(vt_windows_defaults INTERFACE)
if(WIN32)
  target_compile_definitions(vt_windows_defaults INTERFACE
    UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0A00 WINVER=0x0A00)
endif()
