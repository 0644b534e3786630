#pragma once
// Where the program finds its asset tree, seen from its own folder: next to
// it in the build tree (build/release/terco and build/release/assets), or in
// the data folder of the prefix it was installed into (bin/terco and
// share/terco/assets). Neither holding one: the program's folder, so the
// log names what is missing there.
#include <string>

namespace terco {

std::string assetsRootFor(const std::string& programFolder);

}  // namespace terco
