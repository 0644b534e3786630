// The browser build's set: the page's canvas through SDL, the navigator's
// device services, emscripten_fetch, and a folder the page keeps in
// IndexedDB.
#include "engine/core/log.hpp"
#include "engine/device/browserDevice.hpp"
#include "engine/net/fetchHttp.hpp"
#include "engine/runtime/backendParts.hpp"
#include "engine/runtime/backends.hpp"
#include "engine/runtime/runtimeOptions.hpp"
#include "engine/storage/browserStorage.hpp"

namespace engine {

namespace {
// Where the page mounts IndexedDB (web/terco.js).
constexpr const char* browserDocumentsFolder = "/documents";

std::unique_ptr<Storage> indexedDbFolder(BackendContext& context) {
    const std::string& asked = context.options.docsDir;
    return std::make_unique<BrowserStorage>(asked.empty() ? browserDocumentsFolder : asked, context.log);
}

std::unique_ptr<Device> browserDevice(BackendContext& context) {
    return std::make_unique<BrowserDevice>(context.deviceSettings);
}

std::unique_ptr<Http> fetchHttp(BackendContext& context) {
    FetchHttpOptions options;
    Log& log = context.log;
    options.log = [&log](std::string_view line) { log.line(line); };
    return std::make_unique<FetchHttp>(std::move(options));
}
}  // namespace

Backends browserBackends() {
    return Backends{"browser", Video::window, Clock::real,
                    BackendFactories{indexedDbFolder, mixerAudio, browserDevice, fetchHttp, platformStore}, {}};
}

}  // namespace engine
