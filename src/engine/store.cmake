# The store backends: pure code on the runtime's timers, no device needed.
list(APPEND ENGINE_CORE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/store/basicStore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/store/scriptedStore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/store/desktopStoreSimulator.cpp
    ${CMAKE_CURRENT_LIST_DIR}/store/storeChoice.cpp
)
