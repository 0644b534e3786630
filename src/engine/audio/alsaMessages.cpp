#include "engine/audio/alsaMessages.hpp"

#if defined(__linux__)
#include <dlfcn.h>
#endif

namespace engine {

#if defined(__linux__)
namespace {

// ALSA's handler type is variadic; the dropped lines need none of it.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetHandler = int (*)(AlsaErrorHandler);

void dropAlsaLine(const char*, int, const char*, int, const char*, ...) {}

SetHandler setHandlerOf(void* library) {
    return library ? reinterpret_cast<SetHandler>(::dlsym(library, "snd_lib_error_set_handler")) : nullptr;
}

}  // namespace

// RTLD_NOLOAD: only the copy SDL already loaded, never a fresh one.
AlsaMessagesSilenced::AlsaMessagesSilenced() : library_(::dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD)) {
    if (SetHandler set = setHandlerOf(library_)) set(dropAlsaLine);
}

AlsaMessagesSilenced::~AlsaMessagesSilenced() {
    if (!library_) return;
    // ALSA's default handler again, for the errors of a device that did open.
    if (SetHandler set = setHandlerOf(library_)) set(nullptr);
    ::dlclose(library_);
}

#else

AlsaMessagesSilenced::AlsaMessagesSilenced() = default;
AlsaMessagesSilenced::~AlsaMessagesSilenced() = default;

#endif

}  // namespace engine
