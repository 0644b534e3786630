# Logging, decimals and JSON nesting: pure code.
list(APPEND ENGINE_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/decimal.cpp
    ${CMAKE_CURRENT_LIST_DIR}/jsonNesting.cpp
    ${CMAKE_CURRENT_LIST_DIR}/log.cpp
    ${CMAKE_CURRENT_LIST_DIR}/logText.cpp
)
