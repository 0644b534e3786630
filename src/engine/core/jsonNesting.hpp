#pragma once
// Whether JSON text nests arrays and objects no deeper than `limit`, found
// without parsing. Files the app reads are flat; one nested thousands deep
// is damage (or hostility) and is refused before a parser walks it.
#include <string_view>

namespace engine {

bool jsonNestingWithin(std::string_view text, int limit);

}  // namespace engine
