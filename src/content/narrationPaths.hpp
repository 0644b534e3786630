#pragma once
// Asset paths of the narration. The names below are the Portuguese
// recordings; every other language has the same names in a folder of its own
// (inLanguage). The asset generator speaks each file from the text the same
// step shows.
#include <string>

namespace terco::content::narration {

inline constexpr const char* sinalDaCruz = "assets/audio/pelo_sinal.mp3";
inline constexpr const char* emNomeDoPai = "assets/audio/em_nome_do_pai.mp3";
inline constexpr const char* vindeEspiritoSanto = "assets/audio/vinde_espirito_santo.mp3";
inline constexpr const char* oferecimento = "assets/audio/oferecimento.mp3";
inline constexpr const char* credo = "assets/audio/credo.mp3";
inline constexpr const char* paiNosso = "assets/audio/pai_nosso.mp3";
inline constexpr const char* aveMaria = "assets/audio/ave_maria.mp3";
inline constexpr const char* gloria = "assets/audio/gloria.mp3";
inline constexpr const char* meuJesus = "assets/audio/meu_jesus.mp3";
inline constexpr const char* agradecimento = "assets/audio/agradecimentos.mp3";
inline constexpr const char* salveRainha = "assets/audio/salve_rainha.mp3";
inline constexpr const char* eternoPai = "assets/audio/eterno_pai.mp3";
inline constexpr const char* pelaSuaDolorosa = "assets/audio/pela_sua_dolorosa.mp3";
inline constexpr const char* deusSanto = "assets/audio/deus_santo.mp3";
inline constexpr const char* sangueAgua = "assets/audio/sangue_agua.mp3";
inline constexpr const char* jesusEuConfio = "assets/audio/jesus_eu_confio.mp3";

// The rosary of Liberation has its own recordings of the shared prayers.
inline constexpr const char* credoLibertacao = "assets/audio/liberta/audio11.mp3";
inline constexpr const char* salveRainhaLibertacao = "assets/audio/liberta/audio12.mp3";
inline constexpr const char* emNomeDoPaiLibertacao = "assets/audio/liberta/audio13.mp3";

std::string misterio(int set, int position);  // set 1..4, position 1..5
std::string jaculatoria(int number);          // 1..18, two digits in the name
std::string ladainha(int entry);              // 1..81, no leading zeros
std::string coroinha(int entry);              // 1..63, two digits in the name
std::string libertacao(int invocation);       // 1..5

// The recording of `portuguesePath` in a language 1..4: Portuguese keeps the
// path, the others go under their folder of assets/audio/
// ("assets/audio/en/credo.mp3", "assets/audio/en/liberta/audio11.mp3").
std::string inLanguage(const std::string& portuguesePath, int language);

}  // namespace terco::content::narration
