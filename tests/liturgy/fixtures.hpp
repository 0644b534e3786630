#pragma once
// The liturgy service's replies written for the tests (fixtures/): an
// ordinary day, a day of several forms and extras, and the answer for a day
// without liturgy.
#include <fstream>
#include <sstream>
#include <string>

namespace terco::testing {

inline std::string liturgyFixture(const std::string& name) {
    std::ifstream in(std::string(TERCO_LITURGY_FIXTURES) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The service's address for a day of December 2026, as the app asks for it.
inline std::string decemberUrl(int day) {
    return "https://liturgia.up.railway.app/v2/?dia=" + std::to_string(day) + "&mes=12&ano=2026";
}

}  // namespace terco::testing
