# GoogleTest from the system: the installed package natively, its sources for a cross build.
# Without either, the program builds and the tests are left out.
if(CMAKE_CROSSCOMPILING)
  set(VT_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for the cross build")
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(${VT_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  set(VT_TESTS ON)
else()
  find_package(GTest QUIET)
  set(VT_TESTS ${GTest_FOUND})
endif()
if(VT_TESTS)
  include(GoogleTest)
else()
  message(STATUS "GoogleTest not found: building the program without its tests")
endif()

# Registers a GoogleTest executable. GTEST_FILTER leaves cases out (a --gtest_filter pattern);
# FIXTURE names the CTest fixture whose cleanup puts back what a killed case could leave behind
# (tests/CMakeLists.txt defines them); LABELS go on every CTest test it makes (vantrel_exe: the
# tests that start or read Vantrel.exe, which CI runs again against the release's).
# Natively (Linux, or a Windows host) each test case is its own CTest test. Under Wine the
# executable runs once, as every start of a Windows program there costs far more than a case;
# GROUPS (--gtest_filter patterns) run as entries of their own, each with its own time limit,
# and the rest as one more.
function(vt_add_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 vt "" "GTEST_FILTER;FIXTURE" "GROUPS;LABELS")
  if(CMAKE_CROSSCOMPILING)
    set(fixtures wine_environment ${vt_FIXTURE})
    set(tests)
    set(rest ${vt_GTEST_FILTER})
    foreach(group IN LISTS vt_GROUPS)
      string(REGEX REPLACE "[^A-Za-z0-9]+" "" name "${group}")
      add_test(NAME ${target}.${name} COMMAND ${target} --gtest_filter=${group})
      list(APPEND tests ${target}.${name})
      if(rest MATCHES "-")
        set(rest "${rest}:${group}")
      else()
        set(rest "${rest}-${group}")
      endif()
    endforeach()
    set(filter)
    if(rest)
      set(filter --gtest_filter=${rest})
    endif()
    add_test(NAME ${target} COMMAND ${target} ${filter})
    set_tests_properties(${target} ${tests} PROPERTIES FIXTURES_REQUIRED "${fixtures}"
                         LABELS "${vt_LABELS}")
  else()
    set(properties)
    if(vt_FIXTURE)
      list(APPEND properties FIXTURES_REQUIRED ${vt_FIXTURE})
    endif()
    if(vt_LABELS)
      list(APPEND properties LABELS ${vt_LABELS})
    endif()
    # A parameterised case is named by its generator; without NO_PRETTY_VALUES CMake would add
    # gtest's printout of the parameter to the name. Listing runs the test program's main, which
    # starts COM first; CTest's 5 s for it is short on a loaded machine.
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         TEST_FILTER ${vt_GTEST_FILTER} PROPERTIES ${properties})
  endif()
endfunction()

# Under Wine: one prefix and display for the whole run, made first and ended last.
if(VT_TESTS AND CMAKE_CROSSCOMPILING AND WIN32)
  add_test(NAME wine_environment_start COMMAND ${PROJECT_SOURCE_DIR}/tools/wine-env run ${VT_WINE_ROOT} cmd /c exit)
  add_test(NAME wine_environment_stop COMMAND ${PROJECT_SOURCE_DIR}/tools/wine-env stop ${VT_WINE_ROOT})
  set_tests_properties(wine_environment_start PROPERTIES FIXTURES_SETUP wine_environment)
  set_tests_properties(wine_environment_stop PROPERTIES FIXTURES_CLEANUP wine_environment)
endif()
