# Helpers shared by every folder's CMakeLists.txt.

include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

# No precompiled header: with GCC a header of Qt Widgets' size (hundreds of megabytes) is mapped and
# relocated by every compile, which costs more than parsing the few Qt headers a file includes, and it
# holds the build folder's path, so the compiler cache could not share objects between checkouts.
# Each file includes what it uses.

# tavrino_library(NAME [QT | CORE] SOURCES ... [LIBS ...])
# A static library of one source folder, linking only libraries below it in the layers (the
# top CMakeLists.txt checks it after every folder is in). QT marks a window library (Qt Widgets,
# and the designer forms, .ui, of its windows). CORE marks a logic
# library that uses Qt Core and nothing else of Qt; a library with neither includes no Qt header.
# Neither kind can reach a widget: Qt Widgets' headers are not on its include path, and the layer
# check refuses a link that would bring them.
function(tavrino_library name)
  cmake_parse_arguments(ARG "QT;CORE" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  # A window's layout is a designer form (Name.ui beside Name.cpp), compiled into ui_Name.h.
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOUIC ON)
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  if(ARG_QT)
    target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
    tavrino_register_library(${name})
  else()
    if(ARG_CORE)
      target_link_libraries(${name} PUBLIC Qt6::Core)
    endif()
    set_target_properties(${name} PROPERTIES AUTOMOC OFF)
    tavrino_register_library(${name} LOGIC)
  endif()
endfunction()

# tavrino_test(NAME SOURCES ... LIBS ...)
# One GoogleTest program per folder, run by CTest headless.
function(tavrino_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE tavrino_testsupport ${ARG_LIBS} GTest::gtest GTest::gmock)
  # Tests copy the base files of a new organization: build them first.
  add_dependencies(${name} tavrino_basefiles)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TAVRINO_BASEFILES=${CMAKE_BINARY_DIR}/Tavrino-BaseFiles"
               TIMEOUT 300)
endfunction()
