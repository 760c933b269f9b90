# The Qt and GoogleTest headers that most files of a big target include,
# compiled once per target instead of once per file. Only headers from outside
# the project: its own headers change too often to be worth it, and a header
# named by an absolute path would tie the compiler cache to one checkout.
#   tavik_precompile_headers(TARGET SET... [PLAIN FILE...])
#     SET: GUI WIDGETS GTEST QTEST
#     PLAIN: the target's files of plain C++, which include no Qt header and
#     are compiled without them. (GCC 12 also takes std::string code inlined
#     from a precompiled header for the file's own and warns falsely about
#     array bounds in such a file.)

# Drawing: the card library and everything above it.
set(TAVIK_PCH_GUI <QImage> <QPainter> <QPainterPath> <QString>
                  <array> <functional> <memory> <string> <vector>)
# Windows and dialogs.
set(TAVIK_PCH_WIDGETS ${TAVIK_PCH_GUI}
                      <QApplication> <QDialog> <QLabel> <QPushButton> <QTimer> <QWidget>)
set(TAVIK_PCH_GTEST <gtest/gtest.h>)
# Qt's helpers for sending keys and clicks in widget tests.
set(TAVIK_PCH_QTEST <QTest>)

function(tavik_precompile_headers target)
  cmake_parse_arguments(arg "" "" "PLAIN" ${ARGN})
  set(headers)
  foreach(set IN LISTS arg_UNPARSED_ARGUMENTS)
    if(NOT DEFINED TAVIK_PCH_${set})
      message(FATAL_ERROR "tavik_precompile_headers: no header set ${set}")
    endif()
    list(APPEND headers ${TAVIK_PCH_${set}})
  endforeach()
  list(REMOVE_DUPLICATES headers)
  target_precompile_headers(${target} PRIVATE ${headers})
  # Clang writes the time into a precompiled header, which would make every
  # file that includes it a miss in the compiler cache.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
  if(arg_PLAIN)
    set_source_files_properties(${arg_PLAIN} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()
