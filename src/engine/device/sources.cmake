# The device: its settings and the headless half are pure code, the SDL half needs SDL.
list(APPEND ENGINE_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/localTime.cpp
    ${CMAKE_CURRENT_LIST_DIR}/deviceSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platformNames.cpp
    ${CMAKE_CURRENT_LIST_DIR}/basicDevice.cpp
)
list(APPEND ENGINE_SDL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/sdlDevice.cpp
)
