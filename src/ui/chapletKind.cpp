/*
 * Looks a kind up by its number; callers must handle nullptr for unknown numbers.
 */
#include "ui/chapletKind.hpp"

namespace terco {

const ChapletKind* findChapletKind(int tipoTerco) {
    for (const ChapletKind* kind : chapletKinds::all)
        if (kind->tipoTerco == tipoTerco) return kind;
    return nullptr;
}

}  // namespace terco
