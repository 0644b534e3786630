# The physics world over Box2D (box2d::box2d is linked by terco_engine).
list(APPEND ENGINE_SDL_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/convexSplit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/fixtureBuilder.cpp
    ${CMAKE_CURRENT_LIST_DIR}/physicsCore.cpp
    ${CMAKE_CURRENT_LIST_DIR}/restRule.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bodyReach.cpp
    ${CMAKE_CURRENT_LIST_DIR}/body.cpp
    ${CMAKE_CURRENT_LIST_DIR}/joint.cpp
    ${CMAKE_CURRENT_LIST_DIR}/physicsWorld.cpp
)
