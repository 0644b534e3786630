#include "engine/core/log.hpp"
#include "engine/device/browserDevice.hpp"
#include "engine/net/fetchHttp.hpp"
#include "engine/runtime/platformBackends.hpp"
#include "engine/storage/browserStorage.hpp"

namespace engine {

namespace {
// Where the page mounts IndexedDB (web/terco.js).
constexpr const char* browserDocumentsFolder = "/documents";
}  // namespace

std::unique_ptr<Device> createPlatformDevice(DeviceSettings settings) {
    return std::make_unique<BrowserDevice>(std::move(settings));
}

std::unique_ptr<Http> createPlatformHttp(Log& log) {
    FetchHttpOptions options;
    options.log = [&log](std::string_view line) { log.line(line); };
    return std::make_unique<FetchHttp>(std::move(options));
}

std::unique_ptr<Storage> createDocumentsStorage(const std::string& folder, const std::string&, Log& log) {
    return std::make_unique<BrowserStorage>(folder.empty() ? browserDocumentsFolder : folder, log);
}

}  // namespace engine
