# Drawing the display tree with SDL's renderer.
list(APPEND ENGINE_SDL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/letterbox.cpp
    ${CMAKE_CURRENT_LIST_DIR}/clipWindows.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dirtyRegion.cpp
    ${CMAKE_CURRENT_LIST_DIR}/drawList.cpp
    ${CMAKE_CURRENT_LIST_DIR}/exactTurns.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frameChanges.cpp
    ${CMAKE_CURRENT_LIST_DIR}/heldItems.cpp
    ${CMAKE_CURRENT_LIST_DIR}/listPainter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/modulatedCopies.cpp
    ${CMAKE_CURRENT_LIST_DIR}/partialRedraw.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pictureCache.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pngFile.cpp
    ${CMAKE_CURRENT_LIST_DIR}/quadPath.cpp
    ${CMAKE_CURRENT_LIST_DIR}/rendererChoice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scaledCopies.cpp
    ${CMAKE_CURRENT_LIST_DIR}/softwareQuads.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sourcePixels.cpp
    ${CMAKE_CURRENT_LIST_DIR}/textCache.cpp
    ${CMAKE_CURRENT_LIST_DIR}/textureFormat.cpp
    ${CMAKE_CURRENT_LIST_DIR}/turnedCopies.cpp
    ${CMAKE_CURRENT_LIST_DIR}/visibleArea.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sdlRenderer.cpp
)
