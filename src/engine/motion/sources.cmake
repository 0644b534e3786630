# Timers are pure code; transitions, easing and frame listeners work on display objects.
list(APPEND ENGINE_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/timers.cpp
)
list(APPEND ENGINE_SDL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/easing.cpp
    ${CMAKE_CURRENT_LIST_DIR}/transitions.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frameListeners.cpp
)
