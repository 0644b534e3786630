/*
 * Turns one HTTP reply into the panel's buttons, title, candle and log lines, and later turns a
 * released button into the texts it opens. readReply returns early on a failed transport, an empty
 * body or text that is not JSON; otherwise replyReader walks the decoded value and fills the
 * liturgyReply it holds by reference. Buttons 1 to 4 carry no text, so readingsOf looks their
 * arrays up again in the JSON and must be given the data of the reply that made the button.
 * Buttons with id 5 carry their own text and need no JSON.
 */
#include "liturgy/liturgyReply.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/logText.hpp"
#include "liturgy/replyFields.hpp"

namespace terco {

namespace {

using json = nlohmann::json;

constexpr std::size_t quotedBytes = 80;  // of outside text quoted in a log line
constexpr std::size_t maxPrayers = 20;   // oracoes.extras: the Vigil has eight
// A day has at most some fifteen texts and three forms of one; a reply that
// claims more than these is cut, so that it cannot bury the home screen
// under buttons or the parchment under numbered circles.
constexpr std::size_t maxButtons = 40;
constexpr std::size_t maxForms = 8;  // the numbered circles that fit on the paper

constexpr const char* iconBase = "assets/liturgia/liturgia_lv_";
const std::string prayerLabel = "♰";

std::string icon(const std::string& kind) { return iconBase + kind + ".png"; }

// A member of an object, or nothing; anything but an object has no members.
const json* member(const json& object, const char* key) {
    // The result points into the JSON tree, so it is good only while that tree lives unchanged.
    if (!object.is_object()) return nullptr;
    auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

std::optional<std::string> stringOf(const json* value) {
    // Null is accepted so that the result of member() or typed() can be passed straight in: absent
    // and wrongly typed both come out as nothing.
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

std::string inQuotes(const std::string& text) {
    std::string quoted(1, '"');
    quoted += engine::oneLine(text, quotedBytes);
    quoted += '"';
    return quoted;
}

// Reads one reply; the fields that do not have the type the app reads are
// reported once each and count as absent.
class replyReader {
public:
    explicit replyReader(liturgyReply& out) : out_(out) {}

    void read(const json& reply) {
        // Read before the check for readings, so a reply that has only a colour still sets the
        // candle.
        readColour(reply);
        const json* leituras = typed(reply, "leituras", "", json::value_t::object);
        if (!leituras) {
            std::string line = "Resposta sem leituras";
            out_.problem = replyProblem::noLiturgy;
            // The log line quotes the service's message cut to quotedBytes, while the panel gets
            // its own copy cut to messageBytes.
            if (auto erro = stringOf(member(reply, "erro"))) {
                line += ": " + inQuotes(*erro);
                out_.serviceMessage = field(*erro, messageBytes, "erro");
            }
            out_.log.push_back(line);
            return;
        }
        if (const json* liturgia = member(reply, "liturgia")) {
            if (liturgia->is_string())
                out_.title = field(liturgia->get<std::string>(), headingBytes, "liturgia");
            else
                invalid("liturgia");
        }
        // Readings go in before prayers, and add() refuses once the row is full, so with too many
        // texts it is the later ones, prayers first of all, that are lost.
        readReadings(*leituras);
        if (const json* oracoes = typed(reply, "oracoes", "", json::value_t::object)) readPrayers(*oracoes);
        if (dropped_ > 0)
            out_.log.push_back(std::to_string(dropped_) + " textos ignorados: mais de " + std::to_string(maxButtons));
    }

    // An outside field cut to what its use needs, with one line when it is.
    std::string field(const std::string& text, std::size_t maxBytes, const std::string& path) {
        if (text.size() > maxBytes)
            out_.log.push_back("Campo cortado: " + path + " (" + std::to_string(text.size()) + " bytes)");
        return bounded(text, maxBytes);
    }

private:
    void invalid(const std::string& path) { out_.log.push_back("Campo inválido ignorado: " + path); }

    // The member when it has the wanted type; reported when it has another.
    const json* typed(const json& object, const char* key, const std::string& at, json::value_t type) {
        const json* value = member(object, key);
        if (!value) return nullptr;
        // A key that is present but null has another type, so it is reported as invalid; only a
        // missing key passes in silence.
        const bool matches = type == json::value_t::string ? value->is_string() : value->type() == type;
        if (matches) return value;
        invalid(at + key);
        return nullptr;
    }

    void readColour(const json& reply) {
        const json* cor = typed(reply, "cor", "", json::value_t::string);
        if (!cor) return;
        out_.candle = candleKey(cor->get<std::string>());
        // The key stays set to "default" even when the line is logged, so the caller still gets a
        // candle value, unlike a reply with no "cor" at all.
        if (*out_.candle == "default") out_.log.push_back("Cor sem vela: " + inQuotes(cor->get<std::string>()));
    }

    bool full() const { return out_.buttons.size() >= maxButtons; }

    void add(int id, const std::string& iconKind, std::string label, readingList own = {}, std::string caption = "") {
        // Every button passes through here, which is what holds the row to maxButtons; refused
        // ones are only counted, and read() reports them in one line at the end.
        if (full()) {
            ++dropped_;
            return;
        }
        out_.buttons.push_back({id, icon(iconKind), std::move(label), std::move(caption), std::move(own)});
    }

    // The forms of a reading: entries that are not objects, or lack the
    // text that makes a form, are counted in one line per array.
    const json* forms(const json& leituras, const char* key, const char* needed) {
        // A non-null result means only that the array exists. It may be empty or hold nothing
        // readable, and the unreadable entries stay in it for readingsOf to skip again.
        const json* list = typed(leituras, key, "leituras.", json::value_t::array);
        if (!list) return nullptr;
        std::size_t unreadable = 0;
        for (const json& entry : *list)
            if (!stringOf(member(entry, needed))) ++unreadable;
        if (unreadable > 0)
            out_.log.push_back(std::to_string(unreadable) + " entradas sem " + needed +
                               " ignoradas em leituras." + key);
        return list;
    }

    void readReadings(const json& leituras) {
        // The calls follow the order of the Mass, not of the ids: 1, 3, 2, 4. An empty array is
        // enough for a button here, except for the second reading, which needs at least one entry.
        if (forms(leituras, "primeiraLeitura", "texto")) add(1, "leitura", "1ª");
        if (forms(leituras, "salmo", "refrao")) add(3, "salmo", "");
        if (const json* second = forms(leituras, "segundaLeitura", "texto"); second && !second->empty())
            add(2, "leitura", "2ª");
        if (forms(leituras, "evangelho", "texto")) add(4, "evangelho", "Ev.");
        if (const json* extras = typed(leituras, "extras", "leituras.", json::value_t::array)) readExtras(*extras);
    }

    void readExtras(const json& extras) {
        std::size_t unreadable = 0;
        for (std::size_t i = 0; i < extras.size(); ++i) {
            const json& entry = extras[i];
            if (!entry.is_object()) {
                ++unreadable;
                continue;
            }
            // Checked before the fields are read, so that entries past the limit add no log lines
            // of their own about wrong types or cut fields.
            if (full()) {
                ++dropped_;
                continue;
            }
            const std::string at = "leituras.extras[" + std::to_string(i) + "]";
            const std::string titulo =
                field(stringOf(typed(entry, "titulo", at + ".", json::value_t::string)).value_or(""), headingBytes,
                      at + ".titulo");
            const std::string referencia =
                field(stringOf(typed(entry, "referencia", at + ".", json::value_t::string)).value_or(""),
                      headingBytes, at + ".referencia");
            const std::optional<std::string> tipo = stringOf(typed(entry, "tipo", at + ".", json::value_t::string));
            const std::string label = tipo ? extraLabel(*tipo) : "*";
            // The caption stands in where the label says too little: with no "tipo" the label is
            // "*" and the first word of the title goes beside it; a "tipo" that yields a label
            // leaves the caption empty.
            const std::string caption = !tipo || label.empty() ? bounded(firstWord(titulo), captionBytes) : "";
            readingList own;
            // An entry without text still gets its button, with an empty list, so readingsOf
            // returns nothing for it.
            if (auto texto = stringOf(member(entry, "texto"))) {
                const reference split = splitReference(referencia);
                own.push_back({*texto, titulo.empty() ? std::nullopt : std::optional(titulo), split.livro,
                               split.versiculos});
            }
            else
                out_.log.push_back("Texto extra sem texto: " + at);
            add(5, extraIconKind(titulo), label, std::move(own), caption);
        }
        if (unreadable > 0)
            out_.log.push_back(std::to_string(unreadable) + " entradas inválidas ignoradas em leituras.extras");
    }

    // The Mass's own three, then the day's further prayers (the Vigil's
    // blessing of the fire among them), each card named by its caption.
    void readPrayers(const json& oracoes) {
        struct prayer {
            const char* key;
            const char* iconKind;
            const char* titulo;
        };
        static constexpr prayer prayers[] = {
            {"coleta", "coleta", "Coleta"}, {"oferendas", "oferenda", "Oferendas"}, {"comunhao", "comunhao", "Comunhão"}};
        // The record's last two strings, book and verses, stay empty because a prayer has no
        // reference.
        for (const prayer& p : prayers)
            if (const json* text = typed(oracoes, p.key, "oracoes.", json::value_t::string))
                add(5, p.iconKind, prayerLabel, {{text->get<std::string>(), std::string(p.titulo), "", ""}}, p.titulo);
        const json* extras = typed(oracoes, "extras", "oracoes.", json::value_t::array);
        if (!extras) return;
        std::size_t unreadable = 0, kept = 0;
        for (std::size_t i = 0; i < extras->size(); ++i) {
            const json& entry = (*extras)[i];
            const std::string at = "oracoes.extras[" + std::to_string(i) + "]";
            const std::optional<std::string> texto = stringOf(member(entry, "texto"));
            // Prayers past the limit share the count of those without text: 23 readable entries
            // give 20 kept and a line reporting 3. The count goes up before add() runs, so a
            // prayer refused by a full row still uses a place.
            if (!texto || kept == maxPrayers) {
                ++unreadable;
                continue;
            }
            ++kept;
            // Read with member() rather than typed(), so a title of the wrong type becomes an
            // empty one with no log line.
            const std::string titulo = field(stringOf(member(entry, "titulo")).value_or(""), headingBytes, at + ".titulo");
            add(5, "coleta", prayerLabel, {{*texto, titulo.empty() ? std::nullopt : std::optional(titulo), "", ""}},
                bounded(titulo, captionBytes));
        }
        if (unreadable > 0)
            out_.log.push_back(std::to_string(unreadable) + " orações ignoradas em oracoes.extras");
    }

    liturgyReply& out_;
    std::size_t dropped_ = 0;
};

readingRecord recordOf(const json& entry, std::string texto, std::optional<std::string> titulo) {
    // The reference is split into book and verses here for ids 1 to 4, just as readExtras does for
    // its own texts; a missing one is split as an empty string.
    const reference split = splitReference(stringOf(member(entry, "referencia")).value_or(""));
    return {std::move(texto), std::move(titulo), split.livro, split.versiculos};
}

const char* arrayOf(int id) {
    switch (id) {
        case 1: return "primeiraLeitura";
        case 2: return "segundaLeitura";
        case 3: return "salmo";
        case 4: return "evangelho";
        // Null makes readingsOf return an empty list for an id that has no array.
        default: return nullptr;
    }
}

}  // namespace

liturgyReply readReply(const engine::HttpResponse& response) {
    liturgyReply out;
    // No data is set on this path or on the two early returns below, which tells the caller to
    // keep the JSON it already has.
    if (!response.ok) {
        out.transportError = true;
        out.problem = replyProblem::noConnection;
        out.log.push_back("Erro de conexão: " + engine::oneLine(response.error));
        return out;
    }
    out.log.push_back("Requisição concluída!");
    if (response.body.empty()) {
        out.log.push_back("Resposta vazia");
        out.problem = replyProblem::noLiturgy;
        return out;
    }
    // The last argument turns exceptions off: malformed text gives a discarded value, tested next,
    // instead of throwing.
    auto decoded = std::make_shared<json>(json::parse(response.body, nullptr, false));
    if (decoded->is_discarded()) {
        out.log.push_back("Erro ao decodificar JSON");
        out.problem = replyProblem::noLiturgy;
        return out;
    }
    // Must run before the move below, which leaves `decoded` null. Valid JSON that is not an
    // object, such as "[]", ends here as a reply without readings, and its data is still handed
    // over.
    replyReader(out).read(*decoded);
    out.data = std::move(decoded);
    return out;
}

readingList readingsOf(const readingButton& button, const json* data) {
    // Comes before the JSON is touched, so these buttons work with null data.
    if (button.id == 5) return button.own;
    const char* key = arrayOf(button.id);
    const json* leituras = data ? member(*data, "leituras") : nullptr;
    const json* list = leituras && key ? member(*leituras, key) : nullptr;
    readingList out;
    if (!list || !list->is_array()) return out;
    for (const json& entry : *list) {
        // Counts the forms taken, not the entries seen: with two unreadable entries among ten, all
        // eight others are shown.
        if (out.size() == maxForms) break;
        if (button.id == 3) {
            auto refrao = stringOf(member(entry, "refrao"));
            // The refrain is what makes a psalm form. Its verses may be missing, and then the text
            // is the "Refrão: " line alone.
            if (!refrao) continue;
            out.push_back(recordOf(entry, "Refrão: " + *refrao + "\n" + stringOf(member(entry, "texto")).value_or(""),
                                   "S A L M O"));
        } else if (auto texto = stringOf(member(entry, "texto"))) {
            out.push_back(recordOf(entry, *texto, stringOf(member(entry, "titulo"))));
        }
    }
    return out;
}

}  // namespace terco
