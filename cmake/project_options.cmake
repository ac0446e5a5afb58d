# Warnings and sanitizers for every target of the project, as one INTERFACE
# target that each of them links privately.
add_library(project_options INTERFACE)

if(MSVC)
  target_compile_options(project_options INTERFACE /W4 /permissive-)
  if(VELMAROC_WERROR)
    target_compile_options(project_options INTERFACE /WX)
  endif()
else()
  target_compile_options(project_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion)
  # GCC 12 reports std::string concatenation inlined at -O3 as overlapping
  # memcpy (GCC bug 105329); the warning stays, but not as an error.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(project_options INTERFACE -Wno-error=restrict)
  endif()
  if(VELMAROC_WERROR)
    target_compile_options(project_options INTERFACE -Werror)
  endif()
endif()

if(VELMAROC_SANITIZE)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${sanitizers})
  add_link_options(${sanitizers})
endif()

# Coverage for libFuzzer in every library; the fuzz targets add the driver.
if(VELMAROC_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# GoogleTest: the source tree that Debian's googletest package installs, built
# with the project's own compiler (the only way for the Windows build), or an
# installed GTest package elsewhere; without either, GTest::gtest_main is not
# defined and the tests are left out.
function(velmaroc_find_gtest)
  if(TARGET GTest::gtest_main)
    return()
  endif()
  find_path(VELMAROC_GTEST_SOURCE NAMES googletest/CMakeLists.txt
    PATHS /usr PATH_SUFFIXES src/googletest NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(VELMAROC_GTEST_SOURCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${VELMAROC_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    if(NOT TARGET GTest::gtest_main)
      add_library(GTest::gtest_main ALIAS gtest_main)
    endif()
  else()
    find_package(GTest)
  endif()
endfunction()

# velmaroc_add_test(NAME source... [LIBS lib...]): one GoogleTest program, run by ctest.
function(velmaroc_add_test name)
  cmake_parse_arguments(arg "" "" "LIBS" ${ARGN})
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${arg_LIBS} GTest::gtest_main project_options)
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()
