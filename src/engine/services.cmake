# Service backends: audio, device, storage, log, HTTP. Headless halves and
# parsers are pure code; the SDL_mixer, SDL and libcurl halves need the
# libraries that terco_engine links.
list(APPEND ENGINE_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/core/decimal.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core/jsonNesting.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core/log.cpp
    ${CMAKE_CURRENT_LIST_DIR}/core/logText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/storage/storage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/storage/fileCalls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/storage/folderStorage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/storage/folderLock.cpp
    ${CMAKE_CURRENT_LIST_DIR}/storage/linkTarget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/storage/memoryStorage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/device/localTime.cpp
    ${CMAKE_CURRENT_LIST_DIR}/device/deviceSettings.cpp
    ${CMAKE_CURRENT_LIST_DIR}/device/platformNames.cpp
    ${CMAKE_CURRENT_LIST_DIR}/device/basicDevice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/audio/mp3Duration.cpp
    ${CMAKE_CURRENT_LIST_DIR}/audio/wavDuration.cpp
    ${CMAKE_CURRENT_LIST_DIR}/audio/soundDuration.cpp
    ${CMAKE_CURRENT_LIST_DIR}/audio/headlessAudio.cpp
    ${CMAKE_CURRENT_LIST_DIR}/net/fakeHttp.cpp
)
list(APPEND ENGINE_SDL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/storage/prefPath.cpp
    ${CMAKE_CURRENT_LIST_DIR}/device/sdlDevice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/audio/mixerFinishedEvents.cpp
    ${CMAKE_CURRENT_LIST_DIR}/audio/alsaMessages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/audio/sdlAudio.cpp
    ${CMAKE_CURRENT_LIST_DIR}/audio/audioFactory.cpp
    ${CMAKE_CURRENT_LIST_DIR}/net/addressRule.cpp
    ${CMAKE_CURRENT_LIST_DIR}/net/curlUrlParts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/net/curlHttp.cpp
)
