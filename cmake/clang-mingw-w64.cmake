# Cross build for 64-bit Windows with Debian's clang, on the MinGW-w64
# headers and libraries and the C++ library of Debian's MinGW-w64 GCC (posix
# threads), which clang does not find by itself under its "-posix" folder.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(velmaroc_target x86_64-w64-mingw32)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET ${velmaroc_target})
set(CMAKE_CXX_COMPILER_TARGET ${velmaroc_target})
set(CMAKE_RC_COMPILER ${velmaroc_target}-windres)
set(CMAKE_DLLTOOL ${velmaroc_target}-dlltool)
set(CMAKE_SYSROOT /usr/${velmaroc_target})

# The newest GCC of the posix flavour: its C++ headers, its start-up objects
# (crtbegin.o) and its libraries (libstdc++, libgcc).
file(GLOB velmaroc_gcc_folders LIST_DIRECTORIES true /usr/lib/gcc/${velmaroc_target}/*-posix)
list(SORT velmaroc_gcc_folders COMPARE NATURAL ORDER DESCENDING)
list(GET velmaroc_gcc_folders 0 velmaroc_gcc)
set(velmaroc_cxx_headers ${velmaroc_gcc}/include/c++)
set(CMAKE_CXX_FLAGS_INIT
  "-isystem ${velmaroc_cxx_headers} -isystem ${velmaroc_cxx_headers}/${velmaroc_target} -isystem ${velmaroc_cxx_headers}/backward")
# -pthread links winpthreads inside the run-time's group, where libgcc's
# thread-local storage needs it. LLVM's linker, because GNU ld warns of every
# type name that clang and GCC lay out in sections of different sizes.
set(velmaroc_link_flags "-B${velmaroc_gcc} -L${velmaroc_gcc} -pthread -fuse-ld=lld")
set(CMAKE_EXE_LINKER_FLAGS_INIT ${velmaroc_link_flags})
set(CMAKE_SHARED_LINKER_FLAGS_INIT ${velmaroc_link_flags})

set(CMAKE_FIND_ROOT_PATH /usr/${velmaroc_target})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
