// The liturgy service's reply as any server (or anything pretending to be
// one) may send it: read into buttons, each button's readings taken, each
// text broken into the verse lines the parchment draws. Nothing fails, and
// what comes out stays within what the panel can show.
#include <cstdint>
#include <string>

#include "fuzzCheck.hpp"
#include "liturgy/formatBibleText.hpp"
#include "liturgy/liturgyReply.hpp"

namespace {
// The panel's own bounds: the buttons of one row, the numbered forms of one text.
constexpr std::size_t maxButtons = 40, maxForms = 8;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::HttpResponse response;
    response.ok = true;
    response.status = 200;
    response.body.assign(reinterpret_cast<const char*>(data), size);
    const terco::liturgyReply reply = terco::readReply(response);
    FUZZ_CHECK(!reply.transportError && !reply.log.empty());
    FUZZ_CHECK(reply.buttons.size() <= maxButtons);
    for (const terco::readingButton& button : reply.buttons) {
        FUZZ_CHECK(button.id >= 1 && button.id <= 5);
        const terco::readingList readings = terco::readingsOf(button, reply.data.get());
        FUZZ_CHECK(readings.size() <= maxForms);
        for (const terco::readingRecord& reading : readings)
            for (const terco::readingLine& line : terco::readingLines(terco::formatBibleText(reading.texto)))
                FUZZ_CHECK(!line.text.empty() || !line.number.empty());
    }
    return 0;
}
