/*
 * Turns the process's arguments into the Options that a playtest runs with. Parsing writes
 * straight into the bound fields, so a field whose option is not given keeps the default it has in
 * Options.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "playtest/options.h"

namespace playtest {

Options ReadCommandLine(int argc, char** argv) {
    Options options;
    CLI::App command(
        "Plays Aerovanta by a script. Exits with 0 when every step held and no error was logged, with 1 "
        "when not, and with 2 when the script or the content cannot be loaded.");
    command.add_option("script", options.script, "The steps to play")->required();
    command.add_option("--seed", options.seed, "The seed of all chance");
    // A rate of 0 or less, or one that is no number, is a parse error.
    command
        .add_option("--fps", options.framesPerSecond, "Frames a second of game time, until a script sets another rate")
        ->check(CLI::PositiveNumber);
    command.add_option("--report", options.report, "Write what was measured to this file, as JSON");
    command.add_flag("--render", options.render, "Draw every frame; this needs no display");
    command.add_option("--size", options.size, "The screen's size in pixels, as WxH");
    command.add_option("--shots", options.shots,
                       "Write the script's shots into this folder, and the screen as it was when a step failed");
    command.add_option("--sound", options.sound, "Record all that is heard into this .wav file");
    command.add_option("--content", options.content, "The content folder");
    command.add_option("--settings", options.settings, "Keep the stored settings in this file");
    command.add_option("--server", options.server, "Play online on this HOST:PORT, and keep to the wall clock");
    try {
        command.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for --help too, and exit() prints the text and returns 0 for that. Its
        // error codes all become 2, so that a bad command line is not taken for a step that did
        // not hold, which is 1.
        std::exit(command.exit(error) == 0 ? 0 : 2);
    }
    return options;
}

}  // namespace playtest
