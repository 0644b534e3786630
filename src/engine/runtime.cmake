list(APPEND ENGINE_SDL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/runtime/backends.cpp
    ${CMAKE_CURRENT_LIST_DIR}/runtime/runtime.cpp
    ${CMAKE_CURRENT_LIST_DIR}/runtime/desktopBackends.cpp
    ${CMAKE_CURRENT_LIST_DIR}/runtime/script.cpp
    ${CMAKE_CURRENT_LIST_DIR}/runtime/window.cpp
    ${CMAKE_CURRENT_LIST_DIR}/runtime/windowGeometry.cpp
    ${CMAKE_CURRENT_LIST_DIR}/display/display.cpp
)
