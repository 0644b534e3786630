// A --script file: split into lines within its limits, each line read as a
// command. Whatever comes out holds finite numbers and waits that end.
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/runtime/script.hpp"
#include "fuzzCheck.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto lines = engine::splitScriptText(text, error);
    FUZZ_CHECK(lines.has_value() != !error.empty());
    if (!lines) return 0;
    for (const std::string& line : *lines) {
        FUZZ_CHECK(line.size() <= engine::maxScriptLineBytes);
        std::string lineError;
        const auto command = engine::parseScriptLine(line, lineError);
        FUZZ_CHECK(command.has_value() == lineError.empty());
        if (!command) continue;
        for (double value : {command->a, command->b, command->c, command->d, command->ms})
            FUZZ_CHECK(std::isfinite(value));
        FUZZ_CHECK(command->ms >= 0);
        using Type = engine::ScriptCommand::Type;
        if (command->type == Type::key || command->type == Type::shot) FUZZ_CHECK(!command->text.empty());
    }
    return 0;
}
