# Named scenes and their changes.
list(APPEND ENGINE_SDL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/sceneManager.cpp
)
