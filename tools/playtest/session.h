#pragma once

#include <chrono>
#include <map>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "playtest/options.h"

namespace playtest {

/// One run of the real game at a fixed frame rate, and what is measured along the way.
class Session final : public engine::Object {
public:
    explicit Session(const Options& options);

    const Options& options() const { return m_options; }
    engine::Engine& game() { return m_game; }

    /// The length of a frame.
    double frameSeconds() const { return m_frameSeconds; }
    void SetFrameRate(double framesPerSecond) { m_frameSeconds = 1 / framesPerSecond; }

    void RunFrame();
    void RunSeconds(double seconds);

    /// One frame that took that long, as when the device hangs for a while.
    void Stall(double seconds);

    /// What is alive at one point of a script.
    struct Measure {
        double gameSeconds = 0;
        std::size_t liveObjects = 0;
        double residentMegabytes = 0;
    };
    Measure MeasureNow() const;

    /// Keeps the measure of now under that name, for the report and for later comparisons.
    void Mark(const std::string& name) { m_marks.insert_or_assign(name, MeasureNow()); }
    const Measure* FindMark(const std::string& name) const;

    /// The errors and exceptions logged so far.
    const std::vector<std::string>& errors() const { return m_errors; }

    /// Strikes off one logged error that holds `text`; false when there is none.
    bool ForgiveError(std::string_view text);

    engine::Value Report();

private:
    void OnLog(const engine::LogEntry& entry);
    void CountSceneVisits();

    Options m_options;
    std::chrono::steady_clock::time_point m_began = std::chrono::steady_clock::now();
    double m_frameSeconds;
    std::vector<float> m_frameMilliseconds;
    std::vector<std::string> m_errors;
    std::map<std::string, Measure> m_marks;
    std::vector<std::string> m_scenes;
    std::map<std::string, int> m_sceneVisits;
    engine::Engine m_game;
};

/// The first node of that name, or path of names, that is active in the hierarchy. Empty when there is none.
engine::Ref<engine::Node> FindActiveNode(std::string_view path);

}  // namespace playtest
