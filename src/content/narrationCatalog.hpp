#pragma once
// Every recording the app can play, with the Portuguese text it must speak.
// The asset generator reads this list (through terco-content --narration),
// so the narrator says exactly what the screen shows. Texts are the bare
// prayers: the "1. " numbering of a decade's steps is not spoken.
#include <string>
#include <vector>

namespace terco::content {

struct Narration {
    std::string audio;
    std::string text;
};

// Each path once, in the order the chaplets first use them.
std::vector<Narration> narrationCatalog();

}  // namespace terco::content
