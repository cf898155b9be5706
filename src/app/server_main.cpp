#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>

#include "engine/core/error.h"
#include "engine/net/room_server.h"

namespace {

/// Serves until the process is asked to stop.
void Serve(const engine::net::Address& address) {
    // Blocked before the service's thread is made, so that they reach only the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&stopSignals, signal);
    }
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A log that nobody reads any more is no reason to end the matches.
    std::signal(SIGPIPE, SIG_IGN);

    const auto server = engine::net::RoomServer::Start(address);
    if (!server) {
        engine::Fail("cannot listen on {}: it is taken, or is not an address of this machine", address.Text());
    }
    fmt::print("listening on {}\n", server->address().Text());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App options("The room service for Aerovanta's online matches.");
    std::string listen = engine::net::Address().Text();
    options.add_option("--listen", listen, "Where to listen. Host 0.0.0.0 serves other machines; port 0 takes any.")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    CLI11_PARSE(options, argc, argv);

    try {
        Serve(engine::net::Address::Parse(listen));
        return 0;
    } catch (const engine::Error& error) {
        fmt::print(stderr, "aerovanta-server: {}\n", error.what());
        return 1;
    }
}
