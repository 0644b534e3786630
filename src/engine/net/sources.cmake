# HTTP: the canned client is pure code; libcurl's needs curl.
list(APPEND ENGINE_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/fakeHttp.cpp
    ${CMAKE_CURRENT_LIST_DIR}/localFiles.cpp
)
list(APPEND ENGINE_SDL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/addressRule.cpp
    ${CMAKE_CURRENT_LIST_DIR}/curlUrlParts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/curlHttp.cpp
)
