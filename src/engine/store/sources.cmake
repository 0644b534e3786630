# The store backends: pure code on the runtime's timers, no device needed.
list(APPEND ENGINE_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/basicStore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/scriptedStore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/desktopStoreSimulator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/storeChoice.cpp
)
