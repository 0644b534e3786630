# Audio: the recordings' lengths and the silent backend are pure code; SDL_mixer's half needs SDL.
list(APPEND ENGINE_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/mp3Duration.cpp
    ${CMAKE_CURRENT_LIST_DIR}/wavDuration.cpp
    ${CMAKE_CURRENT_LIST_DIR}/soundDuration.cpp
    ${CMAKE_CURRENT_LIST_DIR}/headlessAudio.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fetchingAudio.cpp
    ${CMAKE_CURRENT_LIST_DIR}/recordingLengths.cpp
)
list(APPEND ENGINE_SDL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/mixerFinishedEvents.cpp
    ${CMAKE_CURRENT_LIST_DIR}/alsaMessages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sdlAudio.cpp
    ${CMAKE_CURRENT_LIST_DIR}/chunkSpeed.cpp
    ${CMAKE_CURRENT_LIST_DIR}/audioFactory.cpp
)
