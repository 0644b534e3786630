# Drawing: the SDL renderer, text layout over SDL_ttf and asset lookups.
list(APPEND ENGINE_SDL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/display/assetDescriptions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/display/assets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/display/ttfTextLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render/letterbox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render/clipWindows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render/pngFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render/dirtyRegion.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render/drawList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render/frameChanges.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render/listPainter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render/partialRedraw.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render/pictureCache.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render/quadPath.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render/rendererChoice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render/scaledCopies.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render/softwareQuads.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render/textCache.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render/turnedCopies.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render/sdlRenderer.cpp
)
