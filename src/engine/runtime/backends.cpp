/*
 * Holds the factories that several sets share and puts together the set a run uses.
 * chooseBackends() takes the set the build can make from builtSet(), then lays the run's own
 * factories over it entry by entry. No service is made during that choice: only the factories are
 * copied, to be called later with a context.
 */
#include "engine/runtime/backends.hpp"

#include "engine/audio/audioFactory.hpp"
#include "engine/audio/headlessAudio.hpp"
#include "engine/device/headlessDevice.hpp"
#include "engine/net/localFiles.hpp"
#include "engine/render/sdlRenderer.hpp"
#include "engine/runtime/backendParts.hpp"
#include "engine/runtime/runtimeOptions.hpp"
#include "engine/store/storeChoice.hpp"

namespace engine {

std::unique_ptr<Audio> mixerAudio(BackendContext& context) {
    return createAudio(context.log, context.options.assetsRoot, context.appClockMs);
}

std::unique_ptr<Audio> timedSilence(BackendContext& context) {
    auto audio = std::make_unique<HeadlessAudio>(context.log, context.options.assetsRoot, context.appClockMs);
    audio->setRecording(!context.options.endsProcess);  // no test reads the app's own run
    return audio;
}

std::unique_ptr<Device> headlessDevice(BackendContext& context) {
    return std::make_unique<HeadlessDevice>(context.deviceSettings);
}

// Needs context.platformName, which is filled in once the device exists, so the device has to be
// made before this is called.
std::unique_ptr<Store> platformStore(BackendContext& context) {
    return createStore(context.options.store, context.platformName, context.timers, context.options.storeProducts);
}

std::unique_ptr<AssetFiles> filesBeside(BackendContext& context) {
    return std::make_unique<LocalFiles>(context.options.assetsRoot);
}

std::unique_ptr<Renderer> sdlRenderer(RendererContext& context) {
    return std::make_unique<SdlRenderer>(context.target, context.viewport, context.assets, context.text, &context.log);
}

namespace {
// An empty std::function tests false and leaves the set's entry alone. One that is set replaces
// it, even if it will return null when called.
template <class Factory>
void keepOrReplace(Factory& own, const Factory& given) {
    if (given) own = given;
}

// The sets a build can make. The browser build's page runs on the browser's
// alone (its device, fetch and IndexedDB folder compile only there); the
// desktop build has every other, and a run that asks it for the browser's
// does not start.
Backends builtSet(Backend backend) {
#ifdef __EMSCRIPTEN__
    static_cast<void>(backend);
    return browserBackends();
#else
    switch (backend) {
        case Backend::window: return desktopBackends();
        case Backend::headless: return headlessBackends();
        case Backend::null: return nullBackends();
        // Leaves the switch for the absent set below, as a value with no case would.
        case Backend::browser: break;
    }
    // Starting from the null set gives the caller complete factories and no video, while the
    // non-empty `missing` marks the set as one that can't run.
    Backends absent = nullBackends();
    absent.name = "browser";
    absent.missing = "this program is built for a desktop: the browser's backends are the browser build's";
    return absent;
#endif
}
}  // namespace

// Only factories are replaced: name, video, clock and `missing` stay the chosen set's. A headless
// run given its own audio still has the headless clock and video, and given factories don't clear
// `missing`.
Backends chooseBackends(const RuntimeOptions& options) {
    Backends chosen = builtSet(options.backend);
    const BackendFactories& given = options.backends;
    keepOrReplace(chosen.make.storage, given.storage);
    keepOrReplace(chosen.make.audio, given.audio);
    keepOrReplace(chosen.make.device, given.device);
    keepOrReplace(chosen.make.http, given.http);
    keepOrReplace(chosen.make.store, given.store);
    keepOrReplace(chosen.make.files, given.files);
    keepOrReplace(chosen.make.renderer, given.renderer);
    return chosen;
}

}  // namespace engine
