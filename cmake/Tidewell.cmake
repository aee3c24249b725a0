# Shared build settings and the two helpers every folder uses.

add_library(tw_options INTERFACE)
target_compile_options(tw_options INTERFACE -Wall -Wextra -Wpedantic)
if(TIDEWELL_WERROR)
  target_compile_options(tw_options INTERFACE -Werror)
endif()
target_include_directories(tw_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(CMAKE_UNITY_BUILD)
  # In a unity batch every source but the first counts as a header to GCC,
  # which then warns about coroutine frames holding file-local types.
  target_compile_options(tw_options INTERFACE -Wno-subobject-linkage)
endif()
if(TIDEWELL_SANITIZE)
  # Line tables are all a sanitizer report needs; full debug info made every
  # test executable several times larger and slower to link.
  target_compile_options(tw_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=undefined
                                              -fno-omit-frame-pointer -g1)
  target_link_options(tw_options INTERFACE -fsanitize=address,undefined)
endif()

# Shared libraries (scripts/test turns them on) make the ~90 test executables
# small and quick to link; by default the libraries are static and tidewell is
# one executable.
include(GNUInstallDirs)
if(TIDEWELL_SHARED_LIBS)
  set(TIDEWELL_LIBRARY_TYPE SHARED)
  # An installed tidewell finds its libraries beside it.
  set(CMAKE_INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
else()
  set(TIDEWELL_LIBRARY_TYPE STATIC)
endif()

# Without ahead-of-time compilation the QML files are compiled when loaded;
# that skips some eighty generated C++ files in the test tree.
if(TIDEWELL_QML_CACHEGEN)
  set(TIDEWELL_QML_MODULE_OPTIONS "")
else()
  set(TIDEWELL_QML_MODULE_OPTIONS NO_CACHEGEN)
endif()

# One precompiled header for the tests: QtTest pulls in all of QtCore and
# QtGui (and the view tests Qt Quick), parsed once here instead of once a test.
# It is built with tw_platform's Qt modules, which every tw_ library brings; a
# test that links no tw_ library compiles without it. A test's link line is
# the one it declares, with the header or without, so a module it misses
# fails in every tree.
if(TIDEWELL_TESTS AND TIDEWELL_TEST_PCH)
  add_library(tw_test_pch STATIC ${PROJECT_SOURCE_DIR}/tests/pch.cpp)
  target_link_libraries(tw_test_pch PUBLIC Qt6::Test tw_platform)
  target_precompile_headers(tw_test_pch PRIVATE ${PROJECT_SOURCE_DIR}/tests/pch.h)
  # Qt's test module defines each test's own folders (for QFINDTESTDATA, which
  # no test uses); the compiler refuses a header built with other values.
  target_compile_options(tw_test_pch PRIVATE -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
  # The sound and bus libraries' flags define it for the tests that link them.
  target_compile_definitions(tw_test_pch PRIVATE _REENTRANT)
endif()

# tw_finish_library(TARGET): what every tw_ library needs beyond its sources.
function(tw_finish_library target)
  # No <target>_EXPORTS macro (nothing reads it): a file then compiles with
  # the same command in static and shared trees, and ccache serves both.
  set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
  if(TIDEWELL_SHARED_LIBS)
    install(TARGETS ${target} LIBRARY)
  endif()
endfunction()

# tw_unity_exclusions(SOURCES ...): in a unity build, keeps out of the batches
# the sources with a file-local tr() (each names its own context, and two in
# one batch would clash); everything else is batched.
function(tw_unity_exclusions)
  foreach(source IN LISTS ARGN)
    if(source MATCHES "\\.cpp$")
      file(STRINGS ${source} local_tr REGEX "^QString tr\\(const char")
      if(local_tr)
        set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endif()
  endforeach()
endfunction()

# tw_library(NAME [DEPS ...]) makes the library tw_NAME from the .cpp and .h
# files of the calling folder (not its subfolders).
function(tw_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  tw_unity_exclusions(${sources})
  add_library(tw_${name} ${TIDEWELL_LIBRARY_TYPE} ${sources})
  target_link_libraries(tw_${name} PUBLIC tw_options ${ARG_DEPS})
  tw_finish_library(tw_${name})
endfunction()

# Moc as automoc runs it follows every include of a test (some 800 headers,
# 10 s a file). A file whose one class is its test class (slots without
# arguments, moc's own macros) gives the same output when moc reads it alone,
# in 0.1 s (cmake/TestMoc.cmake, which falls back to the headers where moc
# alone finds no class). Other classes may take argument types that moc
# registers only when it has seen their declarations: automoc keeps those.
# The compiler's predefined macros are written once, as automoc passes them.
if(TIDEWELL_TESTS)
  set(TIDEWELL_MOC_PREDEFS ${PROJECT_BINARY_DIR}/tw_test_moc_predefs.h)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dM -E -x c++ /dev/null OUTPUT_FILE ${TIDEWELL_MOC_PREDEFS}
                  COMMAND_ERROR_IS_FATAL ANY)
endif()

# tw_test_moc(TARGET SOURCES ...): the .moc file of each source that includes
# its own, made by moc on that file alone (see above) instead of by automoc.
function(tw_test_moc target)
  foreach(source IN LISTS ARGN)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(path ${source} ABSOLUTE)
    get_filename_component(stem ${source} NAME_WE)
    file(STRINGS ${path} own_moc REGEX "^#include \"${stem}\\.moc\"")
    file(STRINGS ${path} moc_classes REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
    list(LENGTH moc_classes moc_class_count)
    if(NOT own_moc OR NOT moc_class_count EQUAL 1)
      continue()
    endif()
    set(moc_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
    add_custom_command(
      OUTPUT ${moc_dir}/${stem}.moc
      COMMAND
        ${CMAKE_COMMAND} -DMOC=$<TARGET_FILE:Qt6::moc> -DPREDEFS=${TIDEWELL_MOC_PREDEFS} -DSOURCE=${path}
        -DOUTPUT=${moc_dir}/${stem}.moc "-DINCLUDES=$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>"
        "-DDEFINES=$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>" -P ${PROJECT_SOURCE_DIR}/cmake/TestMoc.cmake
      DEPENDS ${path} Qt6::moc ${PROJECT_SOURCE_DIR}/cmake/TestMoc.cmake
      DEPFILE ${moc_dir}/${stem}.moc.d
      COMMENT "Moc ${stem}.cpp alone"
      VERBATIM)
    target_sources(${target} PRIVATE ${moc_dir}/${stem}.moc)
    target_include_directories(${target} PRIVATE ${moc_dir})
    set_source_files_properties(${path} PROPERTIES SKIP_AUTOMOC ON)
  endforeach()
endfunction()

# tw_brings_platform(OUT LIBRARIES ...): whether tw_platform, and so the
# precompiled header's Qt modules, comes with these libraries' usage.
function(tw_brings_platform out)
  set(queue ${ARGN})
  set(seen "")
  while(queue)
    list(POP_FRONT queue library)
    if(library STREQUAL "tw_platform")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(NOT TARGET ${library} OR library IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${library})
    get_target_property(imported ${library} IMPORTED)
    if(NOT imported)
      get_target_property(usage ${library} INTERFACE_LINK_LIBRARIES)
      if(usage)
        list(APPEND queue ${usage})
      endif()
    endif()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# Which tests a tree builds and runs: "unit" (the rest), "views" (a test
# labelled views: it renders QML) and "x11" (labelled x11: a desk of its own).
# scripts/test builds the unit tests in the sanitizer tree and the views and
# X tests in the optimised one. A test of another kind stays out of the build
# and is listed as disabled.
set(TIDEWELL_TEST_KINDS "unit;views;x11" CACHE STRING "The kinds of tests this tree builds and runs")

# tw_test_kind(KIND [TARGETS ...] [TESTS ...]): leaves out of this tree the
# targets (a test's executable, a helper only its tests use) and the tests of
# a kind it does not build.
function(tw_test_kind kind)
  cmake_parse_arguments(ARG "" "" "TARGETS;TESTS" ${ARGN})
  if(NOT kind IN_LIST TIDEWELL_TEST_KINDS)
    if(ARG_TARGETS)
      set_target_properties(${ARG_TARGETS} PROPERTIES EXCLUDE_FROM_ALL ON)
    endif()
    if(ARG_TESTS)
      set_tests_properties(${ARG_TESTS} PROPERTIES DISABLED ON)
    endif()
  endif()
endfunction()

# tw_test(NAME SOURCES ... [DEPS ...] [LABELS ...]) makes one QtTest
# executable and registers it with ctest, run headless.
function(tw_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE tw_options Qt6::Test ${ARG_DEPS})
  tw_test_moc(${name} ${ARG_SOURCES})
  tw_brings_platform(with_platform ${ARG_DEPS})
  if(TARGET tw_test_pch AND with_platform)
    target_compile_options(${name} PRIVATE -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
    target_compile_definitions(${name} PRIVATE _REENTRANT)
    target_precompile_headers(${name} REUSE_FROM tw_test_pch)
    # Its moc file is near empty (each test includes its own .moc); loading
    # the header would cost more than the file.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
                                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  # The test processes draw offscreen with the software renderer; the tidewell
  # they start is given neither (tidewellEnvironment) and picks its own.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
                                          "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;QT_XCB_GL_INTEGRATION=none")
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
  if("x11" IN_LIST ARG_LABELS)
    tw_test_kind(x11 TARGETS ${name} TESTS ${name})
  elseif("views" IN_LIST ARG_LABELS)
    tw_test_kind(views TARGETS ${name} TESTS ${name})
  else()
    tw_test_kind(unit TARGETS ${name} TESTS ${name})
  endif()
  # An X test whose desk cannot start at all has tested nothing: ctest reports
  # it as skipped, not passed (the reasons XvfbDesk and its users give).
  if("x11" IN_LIST ARG_LABELS)
    set_tests_properties(
      ${name} PROPERTIES SKIP_REGULAR_EXPRESSION
                         "SKIP   : [^\n]*(no free display|Xvfb could not be started|openbox did not come up|no X server)")
    # Qt's watchdog ends a test after 5 minutes; an X test on a loaded
    # machine takes longer, and its own waits are bounded.
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=900000")
  endif()
endfunction()
