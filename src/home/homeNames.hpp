#pragma once
// Which picture or scene the home screen uses for a chaplet kind (1 rosary of
// Our Lady, 2 Divine Mercy, 3 Little Crown, 4 rosary of Liberation) or a
// language (1 Portuguese, 2 Spanish, 3 English, 4 Italian). Any other value
// gets a picture that exists, never a made-up file name.
#include <functional>
#include <string>

namespace terco {

std::string kindBackgroundPath(int tipoTerco);
std::string chapletPicturePath(int tipoTerco);
// Italian shares the Spanish title picture.
std::string titleImagePath(int language);
// The text key naming a mystery set on the mystery chooser: "m1" .. "m4".
std::string mysteryCaptionKey(int misterio);
// The prayer scene of a chaplet kind; every unknown kind prays the rosary.
std::string prayerSceneFor(int tipoTerco);
// The scene to open for a kind: its own when `exists` says so, else the
// rosary's, so a chaplet whose scene is not in the app yet is still prayed.
std::string openablePrayerScene(int tipoTerco, const std::function<bool(const std::string&)>& exists);

}  // namespace terco
