# The documents folder: files are pure code, the platform's folder is asked of SDL.
list(APPEND ENGINE_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/storage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fileCalls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/folderStorage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/folderLock.cpp
    ${CMAKE_CURRENT_LIST_DIR}/linkTarget.cpp
    ${CMAKE_CURRENT_LIST_DIR}/memoryStorage.cpp
)
list(APPEND ENGINE_SDL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/prefPath.cpp
)
