// The browser build's set: the page's canvas through SDL, the navigator's
// device services, emscripten_fetch, a folder the page keeps in IndexedDB,
// and the asset files the page fetches (the recordings' plays wait for them).
#include <fstream>
#include <iterator>

#include "engine/audio/fetchingAudio.hpp"
#include "engine/audio/recordingLengths.hpp"
#include "engine/core/log.hpp"
#include "engine/device/browserDevice.hpp"
#include "engine/net/fetchHttp.hpp"
#include "engine/net/pageFiles.hpp"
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

std::unique_ptr<AssetFiles> pageFiles(BackendContext& context) {
    return std::make_unique<PageFiles>(context.options.assetsRoot, context.log);
}

// The audio list the build writes with the first screen's files
// (scripts/webAssets.py): every recording's path and length.
constexpr const char* audioList = "assets/audio.json";

RecordingLengths readRecordingLengths(const std::string& root, Log& log) {
    std::ifstream in(root.empty() ? std::string(audioList) : root + "/" + audioList, std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    RecordingLengths lengths = recordingLengthsFrom(text);
    if (lengths.empty()) log.line(std::string("audio: no recording lengths in ") + audioList);
    return lengths;
}

// SDL_mixer on WebAudio, its plays waiting for the recordings the page fetches.
std::unique_ptr<Audio> fetchingMixerAudio(BackendContext& context) {
    return std::make_unique<FetchingAudio>(mixerAudio(context), *context.files,
                                           readRecordingLengths(context.options.assetsRoot, context.log), context.log,
                                           context.appClockMs);
}
}  // namespace

Backends browserBackends() {
    return Backends{"browser", Video::window, Clock::real,
                    BackendFactories{indexedDbFolder, fetchingMixerAudio, browserDevice, fetchHttp, platformStore, pageFiles, sdlRenderer},
                    {}};
}

}  // namespace engine
