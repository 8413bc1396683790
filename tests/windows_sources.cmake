# Compiles every _win.cpp of the tree, and the shared files that only a
# Windows build picks, with the MinGW-w64 compiler, syntax only, so that the
# Windows code compiles although no Windows build is made here. Fails naming
# each file that does not compile.
#   cmake -DROOT=<source folder> -P tests/windows_sources.cmake
cmake_minimum_required(VERSION 3.25)

# The _win.cpp files that include Qt, relative to ROOT: there is no Qt for
# Windows here to compile them against. None so far.
set(needs_qt "")

find_program(compiler x86_64-w64-mingw32-g++-posix)
if(NOT compiler)
  message(FATAL_ERROR
    "x86_64-w64-mingw32-g++-posix is missing: tools/install-deps installs it (g++-mingw-w64-x86-64-posix)")
endif()

set(flags -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror "-I${ROOT}")

# Files that only a Windows build picks though their names are shared: the
# display text's memory on the heap.
set(windows_also pane_model/text_buffer_heap.cpp)

# Every folder of the tree but the hidden ones and build trees.
set(sources "")
file(GLOB entries RELATIVE "${ROOT}" "${ROOT}/*")
foreach(entry ${entries})
  if(IS_DIRECTORY "${ROOT}/${entry}" AND NOT entry MATCHES "^\\." AND NOT EXISTS "${ROOT}/${entry}/CMakeCache.txt")
    file(GLOB_RECURSE found RELATIVE "${ROOT}" "${ROOT}/${entry}/*_win.cpp")
    list(APPEND sources ${found})
  endif()
endforeach()
list(APPEND sources ${windows_also})
list(SORT sources)
if(NOT sources)
  message(FATAL_ERROR "No _win.cpp under ${ROOT}")
endif()

# The compiler's messages hold semicolons: the faults are one text, not a list.
set(faults "")
foreach(listed ${needs_qt})
  if(NOT listed IN_LIST sources)
    string(APPEND faults "${listed}: listed as needing Qt, but there is no such _win.cpp\n")
  endif()
endforeach()

set(compiled 0)
foreach(source ${sources})
  if(source IN_LIST needs_qt)
    continue()
  endif()
  execute_process(COMMAND "${compiler}" ${flags} "${ROOT}/${source}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    string(APPEND faults "${source} does not compile for Windows:\n${output}")
  endif()
  math(EXPR compiled "${compiled} + 1")
endforeach()

if(faults)
  message(FATAL_ERROR "${faults}(A _win.cpp that needs Qt is listed in needs_qt in tests/windows_sources.cmake.)")
endif()
list(LENGTH needs_qt skipped)
message(STATUS "${compiled} Windows sources compile; ${skipped} _win.cpp files need Qt.")
