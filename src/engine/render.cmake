# Drawing: the SDL renderer, text layout over SDL_ttf and asset lookups.
list(APPEND ENGINE_SDL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/display/assetDescriptions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/display/assets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/display/ttfTextLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render/letterbox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render/scaledCopies.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render/sdlRenderer.cpp
)
