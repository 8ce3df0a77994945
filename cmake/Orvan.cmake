# Helpers shared by every folder's CMakeLists.

# The GCC runtime is shared by all our modules as DLLs beside them.
function(orvan_copy_runtime)
  file(MAKE_DIRECTORY ${ORVAN_BIN})
  foreach(dll
      /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libstdc++-6.dll
      /usr/lib/gcc/x86_64-w64-mingw32/12-posix/libgcc_s_seh-1.dll
      /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll
      /usr/x86_64-w64-mingw32/lib/zlib1.dll)
    file(COPY ${dll} DESTINATION ${ORVAN_BIN})
  endforeach()
endfunction()

# The resource compiler's includes are not scanned for dependencies: a script that takes in other
# scripts by a quoted relative path names them here, so that a changed dialog template rebuilds
# every resource that carries it.
function(orvan_rc_depends rc)
  get_filename_component(rc ${rc} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(dir ${rc} DIRECTORY)
  file(STRINGS ${rc} lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"[^\"]+\"")
  set(deps)
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*" "\\1" inc "${line}")
    if(EXISTS ${dir}/${inc})
      list(APPEND deps ${dir}/${inc})
    endif()
  endforeach()
  if(deps)
    set_property(SOURCE ${rc} APPEND PROPERTY OBJECT_DEPENDS ${deps})
  endif()
  # A new include line is seen at the next configure.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${rc})
endfunction()

# orvan_test(NAME [WINDOWS] SOURCES src... [LIBS lib...])
# One GoogleTest executable per library or program, run once by ctest through Wine.
# WINDOWS: the tests depend on focus, activation and the foreground window. Every process of a
# Wine prefix shares one desktop, so such a program runs alone, never beside another test.
function(orvan_test name)
  cmake_parse_arguments(T "WINDOWS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  foreach(src ${T_SOURCES})
    if(src MATCHES "\\.rc$")
      orvan_rc_depends(${src})
    endif()
  endforeach()
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_precompile_headers(${name} REUSE_FROM orvan_test_pch)
  target_compile_options(${name} PRIVATE ${ORVAN_TEST_OPTIMIZE})
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 WORKING_DIRECTORY ${ORVAN_BIN})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix;ORVAN_SOURCE=${CMAKE_SOURCE_DIR}"
    TIMEOUT 900)
  if(T_WINDOWS)
    set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
  endif()
endfunction()

# The precompiled headers, one per kind of target: libraries and programs get the Windows API
# with the standard library, test programs add GoogleTest. Each is compiled once, by a target
# of its own with the flags every target shares, and reused by all targets of its kind.
function(orvan_add_pch_owners)
  set(dir ${CMAKE_SOURCE_DIR}/cmake/pch)
  add_library(orvan_pch OBJECT ${dir}/PchOwner.cpp)
  target_precompile_headers(orvan_pch PRIVATE ${dir}/OrvanPch.h)
  add_library(orvan_test_pch OBJECT ${dir}/PchOwner.cpp)
  target_link_libraries(orvan_test_pch PRIVATE GTest::gtest)
  target_compile_options(orvan_test_pch PRIVATE ${ORVAN_TEST_OPTIMIZE})
  target_precompile_headers(orvan_test_pch PRIVATE ${dir}/OrvanTestPch.h)
endfunction()

# Gives every compiled target below DIR that has no precompiled header yet the libraries' one,
# so new folders get it without a line of their own.
function(orvan_use_pch dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${targets})
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$"
        OR t STREQUAL orvan_pch OR t STREQUAL orvan_test_pch)
      continue()
    endif()
    get_target_property(reuse ${t} PRECOMPILE_HEADERS_REUSE_FROM)
    get_target_property(own ${t} PRECOMPILE_HEADERS)
    if(NOT reuse AND NOT own)
      target_precompile_headers(${t} REUSE_FROM orvan_pch)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    if(sub MATCHES "^${CMAKE_SOURCE_DIR}/")
      orvan_use_pch(${sub})
    endif()
  endforeach()
endfunction()
