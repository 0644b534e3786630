list(APPEND ENGINE_SDL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/widget/button.cpp
    ${CMAKE_CURRENT_LIST_DIR}/widget/switch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/widget/scrollView.cpp
)
