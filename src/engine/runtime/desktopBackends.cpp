// The desktop build's sets: a window, or none, on SDL, libcurl and a folder
// of files.
#include "engine/core/log.hpp"
#include "engine/device/sdlDevice.hpp"
#include "engine/net/curlHttp.hpp"
#include "engine/runtime/backendParts.hpp"
#include "engine/runtime/backends.hpp"
#include "engine/runtime/runtimeOptions.hpp"
#include "engine/storage/folderStorage.hpp"
#include "engine/storage/prefPath.hpp"

namespace engine {

namespace {
// The documents folder: the one asked for, or the platform's preference
// folder for the app.
std::unique_ptr<Storage> documentsFolder(BackendContext& context) {
    const RuntimeOptions& options = context.options;
    return std::make_unique<FolderStorage>(options.docsDir.empty() ? defaultDocumentsFolder(options.identity.preferenceFolder)
                                                                   : options.docsDir);
}

std::unique_ptr<Device> sdlDevice(BackendContext& context) {
    return std::make_unique<SdlDevice>(context.deviceSettings);
}

std::unique_ptr<Http> curlHttp(BackendContext& context) {
    CurlHttpOptions options;
    Log& log = context.log;
    options.log = [&log](std::string_view line) { log.line(line); };
    return std::make_unique<CurlHttp>(std::move(options));
}
}  // namespace

Backends desktopBackends() {
    return Backends{"desktop", Video::window, Clock::real,
                    BackendFactories{documentsFolder, mixerAudio, sdlDevice, curlHttp, platformStore, filesBeside, sdlRenderer}, {}};
}

Backends headlessBackends() {
    return Backends{"headless", Video::offscreen, Clock::virtual_,
                    BackendFactories{documentsFolder, timedSilence, headlessDevice, curlHttp, platformStore, filesBeside, sdlRenderer}, {}};
}

Backends nullBackends() {
    Backends backends = headlessBackends();
    backends.name = "null";
    backends.video = Video::none;
    return backends;
}

}  // namespace engine
