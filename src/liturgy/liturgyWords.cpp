/*
 * Holds the panel's fixed phrases and its names of days and months, and writes dates with them.
 * Each table has one row per language, chosen by languageSlot, so the three must list the
 * languages in the same order: Portuguese, Spanish, English, Italian.
 */
#include "liturgy/liturgyWords.hpp"

#include <array>
#include <cstdio>

#include "shell/idiomaTerco.hpp"

namespace terco {

namespace {

// The strings fill liturgyWords by position, so a member added or moved there must be added or
// moved in all four rows.
constexpr std::array<liturgyWords, 4> words = {{
    {"Sem conexão.", "Não há liturgia para este dia.", "Toque aqui para tentar de novo.", "voltar a hoje",
     "sem conexão · guardado em", "A liturgia diária está disponível em português.", "Mostrar assim mesmo"},
    {"Sin conexión.", "No hay liturgia para este día.", "Toca aquí para intentarlo de nuevo.", "volver a hoy",
     "sin conexión · guardado el", "La liturgia diaria está disponible en portugués.", "Mostrar de todos modos"},
    {"No connection.", "No liturgy for this day.", "Touch here to try again.", "back to today",
     "offline · kept on", "The daily liturgy is available in Portuguese.", "Show it anyway"},
    {"Nessuna connessione.", "Nessuna liturgia per questo giorno.", "Tocca qui per riprovare.",
     "torna a oggi", "non in linea · salvato il", "La liturgia del giorno è disponibile in portoghese.",
     "Mostra comunque"},
}};

// Sunday first, as LocalTime counts.
constexpr std::array<std::array<const char*, 7>, 4> weekdays = {{
    {"Domingo", "Segunda-feira", "Terça-feira", "Quarta-feira", "Quinta-feira", "Sexta-feira", "Sábado"},
    {"Domingo", "Lunes", "Martes", "Miércoles", "Jueves", "Viernes", "Sábado"},
    {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
    {"Domenica", "Lunedì", "Martedì", "Mercoledì", "Giovedì", "Venerdì", "Sabato"},
}};

constexpr std::array<std::array<const char*, 12>, 4> months = {{
    {"janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho", "agosto", "setembro", "outubro",
     "novembro", "dezembro"},
    {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre",
     "noviembre", "diciembre"},
    {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
     "November", "December"},
    {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto", "settembre", "ottobre",
     "novembre", "dicembre"},
}};

// Compared with the language index as callers pass it, which counts from 1; it is not a row
// number, and row 3 is Italian.
constexpr int english = 3;

}  // namespace

const liturgyWords& wordsFor(int idioma) { return words[languageSlot(idioma)]; }

std::string longDate(const engine::LocalTime& day, int idioma) {
    const std::size_t language = languageSlot(idioma);
    // LocalTime counts weekdays from 1, so Sunday, 1, gives (1 + 6) % 7 = 0 and Saturday, 7, gives
    // 6. Months work alike: 1 gives 0 and 12 gives 11.
    const std::string weekday = weekdays[language][static_cast<std::size_t>((day.weekday + 6) % 7)];
    const std::string month = months[language][static_cast<std::size_t>((day.month + 11) % 12)];
    const std::string number = std::to_string(day.day);
    if (idioma == english) return weekday + ", " + number + " " + month;
    // This tests the row, not the index: Italian is row 3.
    if (language == 3) return weekday + ", " + number + " " + month;  // Italian: no "de"
    return weekday + ", " + number + " de " + month;
}

std::string shortDate(const engine::LocalTime& day, int idioma) {
    // The remainders by 100 keep each number to two digits and a possible sign, so even "-99/-99"
    // with its closing zero fits the eight bytes.
    char out[8];
    if (idioma == english)
        std::snprintf(out, sizeof out, "%02d/%02d", day.month % 100, day.day % 100);
    else
        std::snprintf(out, sizeof out, "%02d/%02d", day.day % 100, day.month % 100);
    return out;
}

}  // namespace terco
