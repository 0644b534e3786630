#pragma once
// The command line: every flag a test, a reviewer or a user checking a
// device may pass.
#include <optional>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "engine/runtime/runtimeOptions.hpp"

namespace terco {

struct CommandLine {
    engine::RuntimeOptions runtime;
    AppOptions app;
    std::string firstScene = "mainScene";
    bool help = false;
    std::string error;  // set when the line cannot be used
};

CommandLine parseCommandLine(const std::vector<std::string>& args);
const char* commandLineHelp();

}  // namespace terco
