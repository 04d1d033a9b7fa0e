# Cross-building for 64-bit Windows with Debian's (or Ubuntu's) mingw-w64, the packages
# g++-mingw-w64-x86-64 and its -posix compilers:
#
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=/path/to/wavorin/cmake/mingw-w64-x86_64.cmake \
#     -DCMAKE_PREFIX_PATH="/path/to/wavorin/build-windows;/path/to/wavorin/build-windows/deps"
#
# both as absolute paths. CMAKE_PREFIX_PATH names the folders that hold the Windows builds of the
# dependencies (freeglut's include/ and lib/, the toolkit's lib/cmake/glui); only they and
# mingw-w64's own folder are searched, never the build machine's /usr, whose Linux headers and
# libraries would not link.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TARGET x86_64-w64-mingw32)
# mingw-w64's thread model: posix (std::thread and std::mutex work, as GoogleTest needs; the C++
# runtime then needs libwinpthread-1.dll) or win32 (neither, one DLL less).
set(MINGW_THREADS posix CACHE STRING "mingw-w64 thread model of the compilers: posix or win32")
set(CMAKE_C_COMPILER ${MINGW_TARGET}-gcc-${MINGW_THREADS})
set(CMAKE_CXX_COMPILER ${MINGW_TARGET}-g++-${MINGW_THREADS})
set(CMAKE_RC_COMPILER ${MINGW_TARGET}-windres)

# Headers, libraries and packages from the target's folders only; programs from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TARGET} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
