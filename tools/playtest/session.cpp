/*
 * Drives the engine frame by frame with a chosen time step, and gathers frame times, errors, marks
 * and scene visits for a report. RunFrame and Stall both time their frame and then compare the
 * loaded scenes with those of the frame before. The log listener fills the error list, from which
 * ForgiveError strikes entries, so the report holds those that are left. With a server, frames are
 * also held back to real time.
 */
#include "playtest/session.h"

#include <bit>
#include <cstdio>
#include <fstream>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

#include "app/game.h"
#include "engine/content/scene_loader.h"
#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/net/network.h"

namespace playtest {
namespace {

using engine::Node;
using engine::Ref;
using engine::Value;

engine::EngineOptions GameOptions(const Options& options) {
    engine::EngineOptions game = app::GameOptions();
    game.seed = options.seed;
    game.settingsFile = options.settings;
    // An empty content path keeps the game's own folder, whereas the settings path is passed on
    // even when empty.
    if (!options.content.empty()) {
        game.contentFolder = options.content;
    }
    return game;
}

double SecondsSince(std::chrono::steady_clock::time_point moment) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - moment).count();
}

// Takes a copy, because sorting would lose the order of the caller's frames. The index is rounded
// down: of 100 values, a share of 0.99 gives 98.01 and so index 98.
double Percentile(std::vector<float> values, double share) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[static_cast<std::size_t>(static_cast<double>(values.size() - 1) * share)];
}

/// FNV-1a over every local transform below `node`.
std::uint64_t HashTransforms(const Node& node, std::uint64_t hash) {
    const engine::Vec3& p = node.localPosition();
    const engine::Quat& r = node.localRotation();
    const engine::Vec3& s = node.localScale();
    for (const float number : {p.x, p.y, p.z, r.x, r.y, r.z, r.w, s.x, s.y, s.z}) {
        // Mixes in the exact bits of the float, so the smallest drift changes the hash, and so
        // does the order of nodes.
        hash = (hash ^ std::bit_cast<std::uint32_t>(number)) * 0x100000001B3ULL;
    }
    for (const auto& child : node.ownedChildren()) {
        hash = HashTransforms(*child, hash);
    }
    return hash;
}

// Searches depth first, leaving out whatever lies below an inactive node. The path may start at
// any depth: for `Panel/Fire`, a Panel without an active Fire is not the end, as the search goes
// on below it and then among its siblings.
Ref<Node> FindActiveBelow(Node& parent, std::string_view path) {
    const std::string_view first = path.substr(0, path.find('/'));
    for (const auto& child : parent.ownedChildren()) {
        if (!child->activeInHierarchy()) {
            continue;
        }
        const Ref<Node> named = child->name() == first ? child->FindChild(path.substr(first.size())) : nullptr;
        if (const Ref<Node> found = named && named->activeInHierarchy() ? named : FindActiveBelow(*child, path)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

Session::Session(const Options& options)
    : m_options(options), m_frameSeconds(1 / options.framesPerSecond), m_game(GameOptions(options)) {
    engine::Log::onMessage().AddListener(engine::Bind(this, &Session::OnLog));
    auto& network = engine::Service<engine::Network>();
    if (options.server.empty()) {
        network.UseGameTimeService();
    } else {
        network.UseServer(engine::net::Address::Parse(options.server));
    }
}

void Session::RunFrame() {
    // A real server runs on real time, so the game must not get ahead: at 2.0 s of game time and
    // 1.5 s after m_began, this sleeps for about 0.5 s. Without a server, frames run as fast as
    // they can.
    if (!m_options.server.empty()) {
        std::this_thread::sleep_until(m_began + std::chrono::duration<double>(engine::Clock::PreciseNow()));
    }
    // Taken after the sleep, so that waiting does not count as frame time.
    const auto began = std::chrono::steady_clock::now();
    m_game.RunFrame(m_frameSeconds);
    m_frameMilliseconds.push_back(static_cast<float>(SecondsSince(began) * 1000));
    CountSceneVisits();
}

void Session::CountSceneVisits() {
    const std::vector<std::string>& loaded = engine::Service<engine::SceneLoader>().loadedScenes();
    if (loaded == m_scenes) {
        return;
    }
    // Only scenes that are new to the list count: going from A to A and B adds a visit to B alone.
    // One that is unloaded and loaded again within a single frame leaves the list the same and
    // goes unnoticed.
    for (const std::string& scene : loaded) {
        if (std::ranges::find(m_scenes, scene) == m_scenes.end()) {
            ++m_sceneVisits[scene];
        }
    }
    m_scenes = loaded;
}

void Session::Stall(double seconds) {
    // Real time has to pass as well, or the game's clock would run ahead of the server's by the
    // length of the stall.
    if (!m_options.server.empty()) {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
    const auto began = std::chrono::steady_clock::now();
    m_game.RunFrame(seconds);
    m_frameMilliseconds.push_back(static_cast<float>(SecondsSince(began) * 1000));
    CountSceneVisits();
}

Session::Measure Session::MeasureNow() const {
    long pages = 0;
    long resident = 0;
    // The first two fields are total and resident memory in pages; the first is read just to reach
    // the second. With pages of 4096 bytes, 25600 resident pages make 100 MB. If the file cannot
    // be opened, the result is 0.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return {
        .gameSeconds = engine::Clock::PreciseNow(),
        .liveObjects = engine::LiveObjectCount(),
        .residentMegabytes = static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20)};
}

const Session::Measure* Session::FindMark(const std::string& name) const {
    const auto found = m_marks.find(name);
    // The pointer stays valid while other marks are added, since a std::map does not move its
    // entries. Marking the same name again changes the measure it points to.
    return found != m_marks.end() ? &found->second : nullptr;
}

void Session::RunSeconds(double seconds) {
    // Rounds to whole frames: at 60 frames a second, 1 s is 60 frames, and 0.005 s is none.
    // Rounding also keeps a quotient just below 60 from losing a frame.
    for (long frames = std::lround(seconds / m_frameSeconds); frames > 0; --frames) {
        RunFrame();
    }
}

bool Session::ForgiveError(std::string_view text) {
    const auto found = std::find_if(m_errors.begin(), m_errors.end(),
                                    [&](const std::string& error) { return error.find(text) != std::string::npos; });
    if (found == m_errors.end()) {
        return false;
    }
    // Strikes the earliest match alone, so an error that was logged twice has to be forgiven
    // twice.
    m_errors.erase(found);
    return true;
}

Value Session::Report() {
    engine::World& world = m_game.world();
    Value errors = Value::List();
    for (const std::string& error : m_errors) {
        errors.Add(Value::Text(error));
    }
    Value typesSeen = Value::List();
    for (const auto& [name, type] : m_game.catalog().types()) {
        if (world.typesSeen().contains(type)) {
            typesSeen.Add(Value::Text(name));
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // The scene's hash is the start value for the kept nodes, so one number covers both trees and
    // depends on their order.
    const std::uint64_t hash =
        HashTransforms(world.keptHolder(), HashTransforms(world.sceneHolder(), 0xCBF29CE484222325ULL));

    Value report = Value::Map();
    report.Add("frames", Value::Number(static_cast<double>(m_frameMilliseconds.size())));
    report.Add("game_seconds", Value::Number(engine::Clock::PreciseNow()));
    report.Add("wall_seconds", Value::Number(SecondsSince(m_began)));
    report.Add("frame_ms_p50", Value::Number(Percentile(m_frameMilliseconds, 0.5)));
    report.Add("frame_ms_p99", Value::Number(Percentile(m_frameMilliseconds, 0.99)));
    // Linux gives ru_maxrss in kilobytes, hence the single division.
    report.Add("peak_rss_mb", Value::Number(static_cast<double>(usage.ru_maxrss) / 1024));
    report.Add("errors", std::move(errors));
    report.Add("types_seen", std::move(typesSeen));
    // Written as text because a double cannot hold every 64-bit value exactly; the padding keeps
    // it at 16 digits.
    report.Add("state_hash", Value::Text(fmt::format("{:016x}", hash)));
    Value marks = Value::Map();
    for (const auto& [name, measure] : m_marks) {
        Value mark = Value::Map();
        mark.Add("game_seconds", Value::Number(measure.gameSeconds));
        mark.Add("live_objects", Value::Number(static_cast<double>(measure.liveObjects)));
        mark.Add("rss_mb", Value::Number(measure.residentMegabytes));
        marks.Add(name, std::move(mark));
    }
    report.Add("marks", std::move(marks));
    Value visits = Value::Map();
    for (const auto& [scene, times] : m_sceneVisits) {
        visits.Add(scene, Value::Number(times));
    }
    report.Add("scene_visits", std::move(visits));
    return report;
}

void Session::OnLog(const engine::LogEntry& entry) {
    // Kinds that rank above Error are collected too.
    if (entry.kind >= engine::LogKind::Error) {
        m_errors.push_back(entry.text);
        // The log has no clock of its own, and a script's failure is easier to follow with one.
        std::fprintf(stderr, "(logged at %.2f s of game time, frame %lld)\n", engine::Clock::PreciseNow(),
                     static_cast<long long>(engine::Clock::Frame()));
    }
}

Ref<Node> FindActiveNode(std::string_view path) {
    const Ref<Node> found = FindActiveBelow(engine::World::Current().sceneHolder(), path);
    // Kept nodes are searched second, so a scene's node wins over a kept one of the same name.
    return found ? found : FindActiveBelow(engine::World::Current().keptHolder(), path);
}

}  // namespace playtest
