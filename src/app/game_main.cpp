/*
 * Starts the desktop game: main reads the command line into Options, and Play builds the engine,
 * window and loop from them.
 */
#include <cstdio>
#include <random>

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "engine/content/settings.h"
#include "engine/device/main_loop.h"
#include "engine/net/network.h"

namespace {

struct Options {
    bool fullscreen = false;
    std::string size = "1280x720";
    std::string server;
    // Filled before parsing, so that --version can print its version and --content can write
    // straight into it.
    engine::EngineOptions game = app::GameOptions();
};

void Play(Options options) {
    using Mode = engine::WindowOptions::Mode;
    engine::WindowOptions window{.title = "Aerovanta", .mode = options.fullscreen ? Mode::Fullscreen : Mode::Resizable};
    window.SetSize(options.size);

    options.game.settingsFile = engine::Settings::UserFile();
    // A fresh seed for each run, set before the engine is built from these options.
    options.game.seed = std::random_device()();
    engine::Engine game(options.game);
    if (!options.server.empty()) {
        // The network service is looked up only after the engine is constructed, and is given its
        // server before the game starts.
        engine::Service<engine::Network>().UseServer(engine::net::Address::Parse(options.server));
    }
    // Declared after the engine, so it is destroyed first, while the world it refers to still
    // exists.
    engine::MainLoop loop(game.world(), window);
    game.Start();
    loop.Run();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App command("Aerovanta, a game of jet air combat.", "aerovanta");
    command.set_version_flag("--version", "Aerovanta " + options.game.version);
    command.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    command.add_option("--size", options.size, "The window's size")->type_name("WxH")->capture_default_str();
    command.add_option("--server", options.server, "Play online matches on this server")->type_name("HOST:PORT");
    command.add_option("--content", options.game.contentFolder, "Read the content from this folder")->type_name("DIR");
    // Returns from main by itself after --help, --version or a bad argument.
    CLI11_PARSE(command, argc, argv);

    try {
        Play(std::move(options));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
