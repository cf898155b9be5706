#pragma once

#include <cstdint>
#include <filesystem>

namespace playtest {

struct Options {
    std::filesystem::path script;
    std::uint64_t seed = 1;
    double framesPerSecond = 60;
    std::filesystem::path report;
    bool render = false;
    std::string size = "1280x720";
    std::filesystem::path shots;
    std::filesystem::path sound;
    std::filesystem::path content;
    std::filesystem::path settings;
    std::string server;  ///< Empty: online matches use a service that runs on game time.
};

/// Ends the program on a mistake, or after --help.
Options ReadCommandLine(int argc, char** argv);

}  // namespace playtest
