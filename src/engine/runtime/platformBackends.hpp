#pragma once
// The real backends of the platform this program is built for, each made in
// one place: the desktop set (SDL device, libcurl, a folder of files) or the
// browser set (navigator's device services, emscripten_fetch, a folder kept
// in IndexedDB). The build links one of the two definitions
// (desktopBackends.cpp or browserBackends.cpp); the runtime picks between
// these, the headless ones and a test's own.
#include <memory>
#include <string>

#include "engine/device/deviceSettings.hpp"

namespace engine {

class Device;
class Http;
class Log;
class Storage;

std::unique_ptr<Device> createPlatformDevice(DeviceSettings settings);
std::unique_ptr<Http> createPlatformHttp(Log& log);
// The documents folder: `folder`, or the platform's own for the app named
// `appName` when empty.
std::unique_ptr<Storage> createDocumentsStorage(const std::string& folder, const std::string& appName, Log& log);

}  // namespace engine
