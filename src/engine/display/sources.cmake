# The display tree, text and images, and the asset lookups.
list(APPEND ENGINE_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/pngSize.cpp
)
list(APPEND ENGINE_SDL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/displayObject.cpp
    ${CMAKE_CURRENT_LIST_DIR}/group.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sprite.cpp
    ${CMAKE_CURRENT_LIST_DIR}/text.cpp
    ${CMAKE_CURRENT_LIST_DIR}/assetDescriptions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/assets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ttfTextLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/display.cpp
)
