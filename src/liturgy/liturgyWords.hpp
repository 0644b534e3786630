#pragma once
// The panel's own words in the four languages (language index 1 to 4; any
// other reads as Portuguese): what happened to a request, the way back to
// today, the day's date. The readings themselves stay the service's
// Portuguese.
#include <string>

#include "engine/device/localTime.hpp"

namespace terco {

struct liturgyWords {
    const char* noConnection;  // no reply came
    const char* noLiturgy;     // a reply without readings for the day
    const char* tryAgain;      // after either: a touch on the line asks again
    const char* backToToday;   // beside a day that is not the first one
    const char* kept;          // offline, before the date a reply was kept on
    const char* onlyPortuguese;  // outside Portuguese, where the panel stands
    const char* showAnyway;
};

const liturgyWords& wordsFor(int idioma);

// "Domingo, 20 de abril", "Sunday, 20 April".
std::string longDate(const engine::LocalTime& day, int idioma);
// "18/04", "04/18" in English.
std::string shortDate(const engine::LocalTime& day, int idioma);

}  // namespace terco
