#include "engine/core/log.hpp"
#include "engine/device/sdlDevice.hpp"
#include "engine/net/curlHttp.hpp"
#include "engine/runtime/platformBackends.hpp"
#include "engine/storage/folderStorage.hpp"
#include "engine/storage/prefPath.hpp"

namespace engine {

std::unique_ptr<Device> createPlatformDevice(DeviceSettings settings) {
    return std::make_unique<SdlDevice>(std::move(settings));
}

std::unique_ptr<Http> createPlatformHttp(Log& log) {
    CurlHttpOptions options;
    options.log = [&log](std::string_view line) { log.line(line); };
    return std::make_unique<CurlHttp>(std::move(options));
}

std::unique_ptr<Storage> createDocumentsStorage(const std::string& folder, const std::string& appName, Log&) {
    return std::make_unique<FolderStorage>(folder.empty() ? defaultDocumentsFolder(appName) : folder);
}

}  // namespace engine
