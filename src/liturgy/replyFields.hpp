#pragma once
// How single fields of a liturgy reply read on the panel: the candle of a
// colour word, how much of a field is kept, the icon, label and caption of an extra text,
// and the book and verses of a reference. Portuguese words throughout: they
// are the service's.
#include <string>
#include <string_view>

namespace terco {

// "Verde", " VERDE " -> "verde"; a word without a candle of its own (azul)
// gives "default", the plain candle.
std::string candleKey(std::string_view cor);

// How much of an outside field is kept for its use: a title or a
// reference fills a few lines at most, a message one line of the panel.
// Laying out a field of megabytes would take gigabytes and seconds.
inline constexpr std::size_t headingBytes = 300;
inline constexpr std::size_t messageBytes = 160;
inline constexpr std::size_t captionBytes = 40;

// `text` itself when it has at most `maxBytes`, else its first characters
// within them and "…".
std::string bounded(const std::string& text, std::size_t maxBytes);

// The first `bytes` bytes of `text`, backed off to a character's start.
std::string utf8Prefix(const std::string& text, std::size_t bytes);

// "leitura", "epistola" or "outros", from an extra text's titulo.
std::string extraIconKind(std::string_view titulo);
// "3ª" .. "9ª", "Ep." or "" from an extra text's tipo.
std::string extraLabel(std::string_view tipo);
// The first run of characters other than white space.
std::string firstWord(std::string_view text);

struct reference {
    std::string livro, versiculos;
};
// "Gn 1, 1-2, 2 (Forma Longa)" -> "Gn" and "1, 1-2, 2 (Forma Longa)";
// "1Cor 11, 23-26" -> "1Cor" and "11, 23-26". The book is an optional number
// and the letters after it, of any case, accented ones too; a reference
// without one ("7, 10-14") is all verses.
reference splitReference(std::string_view referencia);

}  // namespace terco
