/*
 * Finds a prayer scene's record by scanning the table for its tipoTerco.
 */
#include "prayer/chapletScene.hpp"

namespace terco {

const ChapletScene* findChapletScene(int tipoTerco) {
    for (const ChapletScene* scene : chapletScenes::all)
        if (scene->tipoTerco == tipoTerco) return scene;
    return nullptr;
}

}  // namespace terco
