# veltrax_test(NAME SOURCES... LIBS...): one GoogleTest binary registered with ctest.
# Tests run from the fixtures folder's parent so fixture paths are stable.
find_package(GTest QUIET)
find_package(benchmark QUIET)

function(veltrax_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    VELTRAX_FIXTURES="${VELTRAX_FIXTURES}" VELTRAX_ASSETS="${VELTRAX_ASSETS}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()

function(veltrax_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE
    VELTRAX_FIXTURES="${VELTRAX_FIXTURES}" VELTRAX_ASSETS="${VELTRAX_ASSETS}")
  set_property(GLOBAL APPEND PROPERTY VELTRAX_BENCHES ${name})
endfunction()

# veltrax_subdirs(): add every direct subfolder that has a CMakeLists.txt, so each
# layer's tests and benchmarks live in their own folder without a shared list.
function(veltrax_subdirs)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
