// The liturgy service's reply as any server (or anything pretending to be
// one) may send it: read into buttons, each button's readings taken, each
// text broken into the verse lines the parchment draws. Nothing fails, what
// comes out stays within what the panel can show, and every log line is one
// line.
#include <cstdint>
#include <string>

#include "fuzzCheck.hpp"
#include "liturgy/formatBibleText.hpp"
#include "liturgy/liturgyReply.hpp"
#include "liturgy/replyFields.hpp"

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
    const std::size_t mark = std::string("…").size();
    FUZZ_CHECK(!reply.title || reply.title->size() <= terco::headingBytes + mark);
    FUZZ_CHECK(!reply.serviceMessage || reply.serviceMessage->size() <= terco::messageBytes + mark);
    for (const std::string& line : reply.log) FUZZ_CHECK(line.find_first_of("\n\r") == std::string::npos);
    for (const terco::readingButton& button : reply.buttons) {
        FUZZ_CHECK(button.id >= 1 && button.id <= 5);
        FUZZ_CHECK(button.caption.size() <= terco::captionBytes + mark);
        const terco::readingList readings = terco::readingsOf(button, reply.data.get());
        FUZZ_CHECK(readings.size() <= maxForms);
        for (const terco::readingRecord& reading : readings)
            for (const terco::readingLine& line : terco::readingLines(terco::formatBibleText(reading.texto)))
                FUZZ_CHECK(!line.text.empty() || !line.number.empty());
    }
    return 0;
}
