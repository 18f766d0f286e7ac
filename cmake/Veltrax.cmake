# veltrax_test(NAME SOURCES... LIBS...): one GoogleTest binary per test folder, named
# after the folder below tests/ ("game_session" for tests/game/session) so a failing
# entry points at its folder. Every test case is its own ctest entry, "NAME.Suite.Case"
# (parameterised cases by index: the printed values of table rows are not readable names).
# Shared helpers live in tests/support and are included as "support/...".
find_package(GTest QUIET)
find_package(benchmark QUIET)
include(GoogleTest)

function(veltrax_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" expected "${folder}")
  if(NOT name STREQUAL expected)
    message(FATAL_ERROR "The test binary in tests/${folder} is named ${expected}, not ${name}")
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    VELTRAX_FIXTURES="${VELTRAX_FIXTURES}" VELTRAX_ASSETS="${VELTRAX_ASSETS}")
  # Listed when ctest starts rather than after each link: listing a sanitized binary
  # at build time slows every incremental build.
  gtest_discover_tests(${name}
    TEST_PREFIX "${name}."
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES
    PROPERTIES
      ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy"
      TIMEOUT 600)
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

# Third-party libraries, all from Debian packages (scripts/deps); the browser build
# has its own copies, built from Debian's sources (scripts/web).
if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/Web.cmake)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
  pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
  pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
  pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
  pkg_check_modules(BOX2D REQUIRED IMPORTED_TARGET box2d)
  pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
  pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
  find_package(nlohmann_json 3.11 REQUIRED)
endif()

# veltrax_layer(NAME DEPS... [PRIVATE LIBS...]): a static library of every .cpp under the
# current folder. DEPS are part of the layer's interface (its headers include them);
# PRIVATE libraries are seen by the layer's own sources only, so the layers above cannot
# include their headers (scripts/test also checks that src/game includes none).
function(veltrax_layer name)
  cmake_parse_arguments(L "" "" "PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # A file in a web/ folder replaces the file of the same name in the browser build and
  # is left out of every other build.
  set(web_sources ${sources})
  list(FILTER web_sources INCLUDE REGEX "/web/[^/]+\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "/web/[^/]+\\.cpp$")
  if(EMSCRIPTEN)
    foreach(web_source ${web_sources})
      get_filename_component(replaced ${web_source} NAME)
      list(FILTER sources EXCLUDE REGEX "/${replaced}$")
    endforeach()
    list(APPEND sources ${web_sources})
  endif()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${VELTRAX_SRC})
    target_link_libraries(${name} PUBLIC ${L_UNPARSED_ARGUMENTS} PRIVATE ${L_PRIVATE})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${VELTRAX_SRC})
    target_link_libraries(${name} INTERFACE ${L_UNPARSED_ARGUMENTS})
  endif()
endfunction()
