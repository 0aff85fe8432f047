# Cross build for 64-bit Windows with clang, on the headers and libraries of mingw-w64's GCC
# (posix threads), linked by lld.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET x86_64-w64-windows-gnu)
set(CMAKE_CXX_COMPILER_TARGET x86_64-w64-windows-gnu)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# Archives need a symbol table lld understands: the COFF binutils make it.
set(CMAKE_AR x86_64-w64-mingw32-ar CACHE FILEPATH "")
set(CMAKE_RANLIB x86_64-w64-mingw32-ranlib CACHE FILEPATH "")
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Clang does not find GCC's own folder ("12-posix" is no version number to it): ask GCC.
execute_process(COMMAND x86_64-w64-mingw32-gcc-posix -print-libgcc-file-name
                OUTPUT_VARIABLE vt_libgcc OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE vt_libgcc_result)
if(NOT vt_libgcc_result EQUAL 0 OR NOT EXISTS "${vt_libgcc}")
  message(FATAL_ERROR "x86_64-w64-mingw32-gcc-posix is needed for its libraries and C++ headers")
endif()
get_filename_component(VT_MINGW_GCC_DIR "${vt_libgcc}" DIRECTORY)
set(vt_cxx_headers "${VT_MINGW_GCC_DIR}/include/c++")

set(CMAKE_CXX_FLAGS_INIT
    "-isystem ${vt_cxx_headers} -isystem ${vt_cxx_headers}/x86_64-w64-mingw32 -isystem ${vt_cxx_headers}/backward")
# -pthread brings winpthread, which the posix libstdc++ is built on.
set(vt_link_flags "-fuse-ld=lld -L${VT_MINGW_GCC_DIR} -pthread -static -static-libgcc -static-libstdc++")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${vt_link_flags}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${vt_link_flags}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${vt_link_flags}")
