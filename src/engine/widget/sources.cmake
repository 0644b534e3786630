# Buttons, switches and scroll views.
list(APPEND ENGINE_SDL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/button.cpp
    ${CMAKE_CURRENT_LIST_DIR}/switch.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scrollView.cpp
)
