#pragma once
// The Little Crown of the Blessed Virgin, as St Louis de Montfort taught it:
// three crowns (of excellence, of power, of goodness), each an Our Father and
// four stars, each star a Hail Mary, a praise and the "Rejoice, O Virgin
// Mary", each crown closed by a Glory Be; opened by the Dignare me and the
// Creed, closed by the Sub tuum praesidium and Marian prayers of the same
// tradition.
//
// Every language lays its texts out through assembleCoroinha, so entry n is
// the same prayer in all four. The Portuguese texts decide the beads: an
// entry is a bead when it contains "Pai Nosso" (large) or "Ave Maria"
// (small), so no other Portuguese entry may contain either phrase.
#include <array>
#include <cstddef>
#include <string>

namespace terco::content {

struct LanguageTexts;

inline constexpr std::size_t coroinhaEntries = 63;

// The distinct texts of the Little Crown in one language.
struct CoroinhaParts {
    // Opening, entries 1 to 5.
    std::string sinalDaCruz;         // sign of the cross
    std::string vindeEspiritoSanto;  // Come, Holy Spirit
    std::string leitura;             // the woman crowned with twelve stars (Rev 12:1)
    std::string dignare;             // Dignare me laudare te, as versicle and response
    std::string credo;

    // The three crowns, entries 6 to 50.
    std::array<std::string, 3> coroas;     // heading and intention of each crown
    std::string paiNosso;
    std::string aveMaria;
    std::array<std::string, 12> louvores;  // the praise of each star, in order
    std::string alegraiVos;                // "Rejoice, O Virgin Mary", after each praise
    std::string gloria;

    // Closing, entries 51 to 63.
    std::string sobVossaProtecao;   // Sub tuum praesidium
    std::string oracaoMontfort;     // "Hail Mary, Daughter of God the Father ..."
    std::string magnificat;
    std::string salveRainha;
    std::string lembraiVos;         // Memorare
    std::string mariaMaeDaGraca;    // Maria, Mater gratiae
    std::string oSenhoraMinha;      // O Domina mea, the consecration
    std::string mariaConcebida;     // O Mary, conceived without sin
    std::string doceCoracao;        // Sweet Heart of Mary
    std::string jesusMariaJose;
    std::string oracaoFinal;        // collect of Our Lady: Concede nos famulos tuos
    std::string bencao;             // the closing blessing
    std::string emNomeDoPai;        // sign of the cross
};

// The order of the 63 entries, shared by every language. Each language's
// builder takes the Crown's prayers that are word for word the language's
// fixed prayers (the Creed, the Our Father, ...) from `fixed`, so that a
// correction there reaches the Crown too.
inline std::array<std::string, coroinhaEntries> assembleCoroinha(const CoroinhaParts& p) {
    std::array<std::string, coroinhaEntries> entries;
    std::size_t n = 0;
    auto add = [&](const std::string& text) { entries.at(n++) = text; };

    add(p.sinalDaCruz);
    add(p.vindeEspiritoSanto);
    add(p.leitura);
    add(p.dignare);
    add(p.credo);
    for (std::size_t crown = 0; crown < p.coroas.size(); ++crown) {
        add(p.coroas[crown]);
        add(p.paiNosso);
        for (std::size_t star = 0; star < 4; ++star) {
            add(p.aveMaria);
            add(p.louvores[crown * 4 + star]);
            add(p.alegraiVos);
        }
        add(p.gloria);
    }
    add(p.sobVossaProtecao);
    add(p.oracaoMontfort);
    add(p.magnificat);
    add(p.salveRainha);
    add(p.lembraiVos);
    add(p.mariaMaeDaGraca);
    add(p.oSenhoraMinha);
    add(p.mariaConcebida);
    add(p.doceCoracao);
    add(p.jesusMariaJose);
    add(p.oracaoFinal);
    add(p.bencao);
    add(p.emNomeDoPai);
    return entries;
}

std::array<std::string, coroinhaEntries> coroinhaPt(const LanguageTexts& fixed);
std::array<std::string, coroinhaEntries> coroinhaEs(const LanguageTexts& fixed);
std::array<std::string, coroinhaEntries> coroinhaEn(const LanguageTexts& fixed);
std::array<std::string, coroinhaEntries> coroinhaIt(const LanguageTexts& fixed);

}  // namespace terco::content
