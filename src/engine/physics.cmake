# The physics world over Box2D (box2d::box2d is linked by terco_engine).
list(APPEND ENGINE_SDL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/physics/convexSplit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/physics/fixtureBuilder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/physics/physicsCore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/physics/restRule.cpp
    ${CMAKE_CURRENT_LIST_DIR}/physics/body.cpp
    ${CMAKE_CURRENT_LIST_DIR}/physics/joint.cpp
    ${CMAKE_CURRENT_LIST_DIR}/physics/physicsWorld.cpp
)
