/*
 * Maps a language number to a fixed title; 1 and unlisted numbers give "Terço".
 */
#include "shell/windowTitle.hpp"

namespace terco {

std::string windowTitleFor(int language) {
    switch (language) {
        case 2: return "Rosario";
        case 3: return "Rosary";
        case 4: return "Rosario";
        default: return "Terço";
    }
}

}  // namespace terco
