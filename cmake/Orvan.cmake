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

# orvan_test(NAME [WINDOWS] SOURCES src... [LIBS lib...])
# One GoogleTest executable per library or program, run once by ctest through Wine.
# WINDOWS: the tests depend on focus, activation and the foreground window. Every process of a
# Wine prefix shares one desktop, so such a program runs alone, never beside another test.
function(orvan_test name)
  cmake_parse_arguments(T "WINDOWS" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 WORKING_DIRECTORY ${ORVAN_BIN})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix;ORVAN_SOURCE=${CMAKE_SOURCE_DIR}"
    TIMEOUT 900)
  if(T_WINDOWS)
    set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
  endif()
endfunction()
