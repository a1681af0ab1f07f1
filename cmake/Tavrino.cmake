# Helpers shared by every folder's CMakeLists.txt.

# One precompiled header serves every Qt library and test; it is built once (tavrino_pch)
# and reused, so each translation unit skips parsing Qt and the standard library.
add_library(tavrino_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/pch_anchor.cpp)
target_link_libraries(tavrino_pch PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
target_precompile_headers(tavrino_pch PUBLIC
  <algorithm> <cstdint> <functional> <map> <memory> <optional> <string> <string_view> <vector>
  <QtCore> <QtGui> <QtWidgets>)
set_target_properties(tavrino_pch PROPERTIES AUTOMOC OFF)

# tavrino_library(NAME [QT] SOURCES ... [LIBS ...])
# A static library of one source folder. QT marks a library that uses Qt (it reuses the shared
# precompiled header and compiles the designer forms, .ui, of its windows); libraries without QT
# must not include any Qt header.
function(tavrino_library name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  # A window's layout is a designer form (Name.ui beside Name.cpp), compiled into ui_Name.h.
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOUIC ON)
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  if(ARG_QT)
    target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
    target_precompile_headers(${name} REUSE_FROM tavrino_pch)
  else()
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  endif()
endfunction()

# tavrino_test(NAME SOURCES ... LIBS ...)
# One GoogleTest program per folder, run by CTest headless.
function(tavrino_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE tavrino_testsupport ${ARG_LIBS} GTest::gtest GTest::gmock)
  target_precompile_headers(${name} REUSE_FROM tavrino_pch)
  # Tests copy the base files of a new organization: build them first.
  if(TARGET tavrino_basefiles)
    add_dependencies(${name} tavrino_basefiles)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TAVRINO_BASEFILES=${CMAKE_BINARY_DIR}/Tavrino-BaseFiles"
               TIMEOUT 300)
endfunction()
