# Cross-build for 32-bit Windows with MinGW-w64; programs built here run under Wine.
# The programs use the win32 thread model (only long-standing kernel32 imports);
# the test build sets VOXT_THREADS=posix, which GoogleTest's mutexes need.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VOXT_THREADS)
if(NOT DEFINED VOXT_THREADS)
  set(VOXT_THREADS win32)
endif()
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-${VOXT_THREADS})
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-${VOXT_THREADS})
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR wine)
