#pragma once
// The devotional texts of one language. Each language lives in its own source
// file (texts_pt.cpp, texts_es.cpp, ...) so a translator can review it alone.
// Narration paths are not here: they belong to the tables that build the
// steps (narrationPaths.hpp).
#include <array>
#include <string>

namespace terco::content {

struct LanguageTexts {
    std::string startPrompt;
    std::string sinalDaCruz;         // sign of the cross, opening form
    std::string emNomeDoPai;         // sign of the cross, closing form
    std::string vindeEspiritoSanto;  // Come, Holy Spirit
    std::string oferecimento;        // offering of the rosary
    std::string credo;
    std::string paiNosso;
    std::string aveMaria;
    std::string gloria;
    std::string meuJesus;            // O my Jesus
    std::string agradecimento;       // thanksgiving prayer
    std::string salveRainha;         // Hail, Holy Queen
    std::string eternoPai;           // Eternal Father (Divine Mercy)
    std::string pelaSuaDolorosa;     // decade prayer of Divine Mercy
    std::string deusSanto;           // Holy God
    std::string tresVezes;           // "(3 times)", after a prayer said three times on one step
    std::string sangueAgua;          // O Blood and Water
    std::string jesusEuConfio;       // Jesus, I trust in You
    std::array<std::string, 5> libertacao;  // the five Liberation invocations
    // The closing word on the paper once a chaplet has been prayed to its
    // end: an Amen, and the Church's thanksgiving under it.
    std::string amem;
    std::string gracasADeus;

    // Announcements, [set - 1][mystery - 1]; sets 1 Joyful, 2 Sorrowful,
    // 3 Glorious, 4 Luminous.
    std::array<std::array<std::string, 5>, 4> misterios;
    std::array<std::string, 18> jaculatorias;  // "V. ...\nR. ..."
    // Entry 1 is the title in capitals; an empty entry has no text in this
    // language and is skipped.
    std::array<std::string, 81> ladainha;
    std::array<std::string, 63> coroinha;  // the Little Crown, in order
};

const LanguageTexts& textsPt();
const LanguageTexts& textsEs();
const LanguageTexts& textsEn();
const LanguageTexts& textsIt();

}  // namespace terco::content
