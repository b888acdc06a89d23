# Cross-builds for 64-bit Windows with Debian's MinGW-w64 (the posix thread model,
# which std::thread and Qt need). Used both for Qt itself and for the program:
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DCMAKE_PREFIX_PATH=<Qt for Windows> -DQT_HOST_PATH=/usr ...
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(LESSON_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${LESSON_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LESSON_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${LESSON_MINGW_TRIPLE}-windres)

# Libraries, headers and CMake packages come from the MinGW sysroot and from the
# prefixes named on the command line (the Windows Qt), never from the Linux system;
# programs (moc, rcc, uic) run on the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${LESSON_MINGW_TRIPLE} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
