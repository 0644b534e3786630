#include "engine/device/browserDevice.hpp"

#include <emscripten.h>

#include <cstdlib>

namespace engine {

namespace {

EM_JS(void, browserVibrate, (int ms), {
    if (navigator.vibrate) navigator.vibrate(ms);
});

// The page holds the lock (web/terco.js): the browser drops it whenever the
// tab is hidden, and the page takes it again on return while it is wanted.
EM_JS(void, browserKeepScreenOn, (int on), {
    if (Module["tercoWakeLock"]) Module["tercoWakeLock"](!!on);
});

EM_JS(char*, browserLanguage, (), {
    const text = (navigator.language || "").replace("-", "_");
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

EM_JS(void, browserLeavePage, (), {
    if (Module["tercoLeave"]) Module["tercoLeave"]();
});

// The length of the desktop's rumble: one short buzz per bead.
constexpr int vibrationMs = 300;

}  // namespace

BrowserDevice::BrowserDevice(DeviceSettings settings) : BasicDevice(std::move(settings)) {}

void BrowserDevice::quit() { browserLeavePage(); }

void BrowserDevice::platformVibrate() { browserVibrate(vibrationMs); }

void BrowserDevice::platformSetIdleTimer(bool enabled) { browserKeepScreenOn(enabled ? 0 : 1); }

std::string BrowserDevice::platformLocale() const {
    char* raw = browserLanguage();
    std::string id = raw ? raw : "";
    std::free(raw);
    return id;
}

}  // namespace engine
