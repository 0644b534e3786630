# The browser build's libraries, from the prefix that scripts/webLibraries.sh
# builds (TERCO_WEB_PREFIX), under the names the desktop build finds them by,
# so that every module links the same targets in both builds. The archives
# are named by path: emscripten reads -lSDL2_mixer as a request for its own
# port of the library.
if(NOT TERCO_WEB_PREFIX)
  message(FATAL_ERROR "The browser build needs -DTERCO_WEB_PREFIX=<prefix of scripts/webLibraries.sh>")
endif()

function(terco_web_library target archive)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${target} INTERFACE ${TERCO_WEB_PREFIX}/include ${TERCO_WEB_PREFIX}/include/SDL2)
  target_link_libraries(${target} INTERFACE ${TERCO_WEB_PREFIX}/lib/${archive} ${ARGN})
endfunction()

terco_web_library(PkgConfig::SDL2 libSDL2.a)
terco_web_library(PkgConfig::SDL2_IMAGE libSDL2_image.a PkgConfig::SDL2)
terco_web_library(PkgConfig::SDL2_TTF libSDL2_ttf.a ${TERCO_WEB_PREFIX}/lib/libfreetype.a PkgConfig::SDL2)
terco_web_library(PkgConfig::SDL2_MIXER libSDL2_mixer.a PkgConfig::SDL2)
terco_web_library(box2d::box2d libbox2d.a)

# The sysroot holds the headers of emscripten's own SDL port: ours only.
add_compile_options(-sUSE_SDL=0)
# Bad input is caught as exceptions (JSON decoding): they must be caught in
# the browser too, where emscripten's default is to abort on a throw.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# nlohmann-json is header-only: the host's copy, seen through a folder of its
# own so that no other host header can shadow the sysroot's.
find_path(TERCO_NLOHMANN_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(terco_json_include ${CMAKE_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${terco_json_include})
file(CREATE_LINK ${TERCO_NLOHMANN_INCLUDE}/nlohmann ${terco_json_include}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${terco_json_include})

# The browser does HTTP itself (emscripten_fetch): nothing to link for it.
add_library(CURL::libcurl INTERFACE IMPORTED GLOBAL)
