#pragma once
// What the browser page may ask the app about its screen (its tests find a
// button where it is drawn, and whether the chain swings): the runtime it
// asks about, set once the app exists.
namespace engine {
class Runtime;
}

namespace terco {

void answerPageLookups(engine::Runtime& runtime);

}  // namespace terco
