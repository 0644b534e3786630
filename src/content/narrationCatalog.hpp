#pragma once
// Every recording the app can play, with the text it must speak, in every
// language. The asset generator reads this list (through terco-content
// --narration), so the narrator says exactly what the screen shows. Texts are
// the bare prayers: the "1. " numbering of a decade's steps is not spoken.
#include <string>
#include <vector>

namespace terco::content {

struct Narration {
    std::string audio;
    std::string text;
    int language = 1;  // 1..4: the voice that speaks it
};

// Each path once: the languages in index order, and within each the order in
// which the chaplets first use the recordings.
std::vector<Narration> narrationCatalog();

// The recordings of one language 1..4.
std::vector<Narration> narrationCatalog(int language);

}  // namespace terco::content
