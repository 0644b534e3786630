#include "engine/runtime/backends.hpp"

#include "engine/audio/audioFactory.hpp"
#include "engine/audio/headlessAudio.hpp"
#include "engine/core/log.hpp"
#include "engine/device/headlessDevice.hpp"
#include "engine/runtime/platformBackends.hpp"
#include "engine/runtime/runtimeOptions.hpp"
#include "engine/store/storeChoice.hpp"

namespace engine {

namespace {
// The platform's own services (the desktop's or the browser's, as the build
// links them: platformBackends.hpp).
std::unique_ptr<Storage> documentsFolder(BackendContext& context) {
    const RuntimeOptions& options = context.options;
    return createDocumentsStorage(options.docsDir, options.identity.preferenceFolder, context.log);
}

std::unique_ptr<Audio> mixerAudio(BackendContext& context) {
    return createAudio(context.log, context.options.assetsRoot, context.appClockMs);
}

std::unique_ptr<Audio> timedSilence(BackendContext& context) {
    auto audio = std::make_unique<HeadlessAudio>(context.log, context.options.assetsRoot, context.appClockMs);
    audio->setRecording(!context.options.endsProcess);  // no test reads the app's own run
    return audio;
}

std::unique_ptr<Device> platformDevice(BackendContext& context) { return createPlatformDevice(context.deviceSettings); }

std::unique_ptr<Device> headlessDevice(BackendContext& context) {
    return std::make_unique<HeadlessDevice>(context.deviceSettings);
}

std::unique_ptr<Http> platformHttp(BackendContext& context) { return createPlatformHttp(context.log); }

std::unique_ptr<Store> platformStore(BackendContext& context) {
    return createStore(context.options.store, context.platformName, context.timers, context.options.storeProducts);
}

template <class Service>
void keepOrReplace(BackendFactory<Service>& own, const BackendFactory<Service>& given) {
    if (given) own = given;
}
}  // namespace

Backends desktopBackends() {
    return Backends{"desktop", Video::window, Clock::real,
                    BackendFactories{documentsFolder, mixerAudio, platformDevice, platformHttp, platformStore}};
}

Backends headlessBackends() {
    return Backends{"headless", Video::offscreen, Clock::virtual_,
                    BackendFactories{documentsFolder, timedSilence, headlessDevice, platformHttp, platformStore}};
}

Backends nullBackends() {
    Backends backends = headlessBackends();
    backends.name = "null";
    backends.video = Video::none;
    return backends;
}

Backends chooseBackends(const RuntimeOptions& options) {
    Backends chosen;
    switch (options.backend) {
        case Backend::window: chosen = desktopBackends(); break;
        case Backend::headless: chosen = headlessBackends(); break;
        case Backend::null: chosen = nullBackends(); break;
    }
    const BackendFactories& given = options.backends;
    keepOrReplace(chosen.make.storage, given.storage);
    keepOrReplace(chosen.make.audio, given.audio);
    keepOrReplace(chosen.make.device, given.device);
    keepOrReplace(chosen.make.http, given.http);
    keepOrReplace(chosen.make.store, given.store);
    return chosen;
}

}  // namespace engine
