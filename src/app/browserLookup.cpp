#include "app/browserLookup.hpp"

#include <emscripten.h>

#include <cstdio>
#include <string>

#include "engine/runtime/objectOnWindow.hpp"
#include "engine/runtime/runtime.hpp"
#include "prayer/mainTerco.hpp"

namespace {
engine::Runtime* asked = nullptr;
}  // namespace

namespace terco {

void answerPageLookups(engine::Runtime& runtime) { asked = &runtime; }

}  // namespace terco

// The drawn box of the object with this id, as fractions of the canvas, in
// JSON: {"x":..,"y":..,"w":..,"h":..,"shown":true}; null when no object has
// the id. The page multiplies by the canvas's box to get CSS pixels.
extern "C" EMSCRIPTEN_KEEPALIVE const char* terco_object_box(const char* id) {
    static std::string reply;
    reply = "null";
    if (!asked || !id) return reply.c_str();
    const std::optional<engine::WindowBox> box =
        engine::windowBoxOf(asked->stage().root(), asked->renderer().viewport(), id);
    if (!box) return reply.c_str();
    char text[160];
    std::snprintf(text, sizeof text, "{\"x\":%.6f,\"y\":%.6f,\"w\":%.6f,\"h\":%.6f,\"shown\":%s}", box->x, box->y,
                  box->w, box->h, box->shown ? "true" : "false");
    reply = text;
    return reply.c_str();
}

// Bodies of the shown prayer scene's chain that are awake (moving); -1 when
// no prayer scene is shown. The page's measurements tell a swinging chain
// from one at rest by it.
extern "C" EMSCRIPTEN_KEEPALIVE int terco_awake_bodies() {
    if (!asked) return -1;
    engine::SceneManager& scenes = asked->scenes();
    auto* prayer = dynamic_cast<terco::mainTerco*>(scenes.find(scenes.currentName()));
    return prayer ? static_cast<int>(prayer->world().awakeBodyCount()) : -1;
}
