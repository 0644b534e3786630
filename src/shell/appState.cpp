/*
 * Ties the shared services to one runtime; idioma and music take the same TercoSettings, which is
 * declared before them.
 */
#include "shell/appState.hpp"

#include "engine/runtime/runtime.hpp"

namespace terco {

AppState::AppState(engine::Runtime& runtime)
    : runtime(runtime),
      idioma(TercoSettings, [&runtime] { return runtime.device().localeIdentifier(); }),
      dbObj(runtime.storage(), runtime.log()),
      music(runtime.audio(), TercoSettings) {}

}  // namespace terco
