#pragma once
// One prayer of a chaplet as the prayer scene walks it. Only `text` is always
// meaningful; the optional fields are present only on the steps that carry
// them, and an absent one counts as false (or 0 where a query says so).
#include <optional>
#include <string>

namespace terco::content {

enum TipoConta : int {
    semConta = 0,     // no bead
    contaGrande = 1,  // large bead: Our Father and its counterparts
    contaPequena = 2, // small bead: Hail Mary and its counterparts
    medalha = 3,      // the medal of the rosary
};

struct PrayerStep {
    std::string text;
    std::optional<std::string> audio;  // the narration in the language of the build
    bool isNode = false;               // prayed on a bead: light it, vibrate
    std::optional<int> indexConta;     // bead number in the chain's building order
    std::optional<int> tpConta;        // a TipoConta
    std::optional<int> misterio;       // 1..5 on rosary steps of the decades
    bool stMisterio = false;           // a mystery announcement
    bool isGloria = false;
    // Present on the O my Jesus and ejaculation steps of the rosary; true
    // only where full-rosary mode passes to its next set.
    std::optional<bool> stFimBlocoAveMaria;
    bool isLadainha = false;
    std::optional<int> posLadainha;  // 1-based line of the litany as built
};

}  // namespace terco::content
