# The browser build: its libraries and the page around the game.
#
# The libraries of the browser build, from the prefix scripts/web fills with Debian's
# sources built by emscripten (VELTRAX_WEB_DEPS). The targets carry the names the
# desktop build gets from pkg-config, so the layers link the same way on both.
if(NOT VELTRAX_WEB_DEPS OR NOT EXISTS ${VELTRAX_WEB_DEPS}/.complete)
  message(FATAL_ERROR "VELTRAX_WEB_DEPS must name the libraries scripts/web built")
endif()

function(veltrax_web_library name)
  add_library(PkgConfig::${name} INTERFACE IMPORTED GLOBAL)
  set(files)
  foreach(lib ${ARGN})
    list(APPEND files ${VELTRAX_WEB_DEPS}/lib/lib${lib}.a)
  endforeach()
  target_include_directories(PkgConfig::${name} INTERFACE ${VELTRAX_WEB_DEPS}/include ${VELTRAX_WEB_DEPS}/include/SDL2)
  target_link_libraries(PkgConfig::${name} INTERFACE ${files})
endfunction()

veltrax_web_library(SDL2 SDL2)
veltrax_web_library(SDL2_TTF SDL2_ttf freetype png16 z)
veltrax_web_library(SDL2_IMAGE SDL2_image png16 z)
veltrax_web_library(SDL2_MIXER SDL2_mixer)
veltrax_web_library(BOX2D box2d)
veltrax_web_library(SQLITE3 sqlite3)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${VELTRAX_WEB_DEPS}/include)

# Exceptions are part of the game's error handling (a locked or damaged store, bad
# documents); emscripten leaves them out unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Its C++ library keeps coroutines under std::experimental; the compat folder gives
# them their standard names, and the compiler's note that the experimental names
# will go away is about a later LLVM than this one.
include_directories(BEFORE SYSTEM ${VELTRAX_SRC}/platform/web/compat)
add_compile_options(-Wno-deprecated-experimental-coroutine)
# A coroutine that resumes another hands over with a tail call (symmetric transfer);
# every browser the page targets runs WebAssembly tail calls.
add_compile_options(-mtail-call)
add_link_options(-mtail-call)

# veltrax_web_page(TARGET): links the game as veltrax.js + veltrax.wasm + veltrax.data
# (the assets and the font) and puts the page beside them.
set(VELTRAX_WEB_OUT ${CMAKE_BINARY_DIR}/page CACHE PATH "Where the page and the module go")
function(veltrax_web_page target)
  set(font /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
  set(page ${VELTRAX_SRC}/platform/web/page)
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
    -sFETCH=1 -lidbfs.js -lGL -sMAX_WEBGL_VERSION=2
    -sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency,UTF8ToString
    # What the page calls (web/StoreSync.cpp, web/SavedValues.cpp).
    -sEXPORTED_FUNCTIONS=_main,_veltrax_save_now,_veltrax_saved_values
    --js-library ${page}/runtime.js -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=veltrax_sdl_runtime
    # The font sits where the desktop build finds Debian's copy of it.
    "SHELL:--preload-file ${VELTRAX_ASSETS}@/assets" "SHELL:--preload-file ${font}@${font}")
  file(GLOB assets CONFIGURE_DEPENDS ${VELTRAX_ASSETS}/*)
  list(JOIN assets ";" packed)
  set_target_properties(${target} PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${VELTRAX_WEB_OUT}
    LINK_DEPENDS "${font};${packed};${page}/runtime.js")
  foreach(file index.html page.js)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page}/${file} $<TARGET_FILE_DIR:${target}>/${file})
  endforeach()
endfunction()
