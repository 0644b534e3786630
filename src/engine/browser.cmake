# The browser build (emscripten): the browser's backends take the places of
# libcurl's and the desktop's (see runtime/backends.hpp).
if(EMSCRIPTEN)
  list(REMOVE_ITEM ENGINE_SDL_SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/runtime/desktopBackends.cpp
      ${CMAKE_CURRENT_LIST_DIR}/net/curlHttp.cpp
      ${CMAKE_CURRENT_LIST_DIR}/net/curlUrlParts.cpp)
  list(APPEND ENGINE_SDL_SOURCES
      ${CMAKE_CURRENT_LIST_DIR}/runtime/browserBackends.cpp
      ${CMAKE_CURRENT_LIST_DIR}/net/fetchHttp.cpp
      ${CMAKE_CURRENT_LIST_DIR}/net/browserUrlParts.cpp
      ${CMAKE_CURRENT_LIST_DIR}/net/pageFiles.cpp
      ${CMAKE_CURRENT_LIST_DIR}/device/browserDevice.cpp
      ${CMAKE_CURRENT_LIST_DIR}/storage/browserStorage.cpp)
endif()
