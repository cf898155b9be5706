#pragma once

#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/prelude.h"

/// A listener for tests, which keeps what it hears.
template <class... Args>
class Probe final : public engine::Object {
public:
    std::vector<std::tuple<Args...>> calls;

    Probe() = default;

    template <class Event>
    explicit Probe(Event& event) {
        event.AddListener(listener());
    }

    engine::Listener<Args...> listener() { return engine::Bind(this, &Probe::Hear); }
    int count() const { return static_cast<int>(calls.size()); }

    /// The first argument of each call.
    auto values() const {
        std::vector<std::tuple_element_t<0, std::tuple<Args...>>> firsts;
        for (const auto& call : calls) {
            firsts.push_back(std::get<0>(call));
        }
        return firsts;
    }

private:
    void Hear(const Args&... args) { calls.emplace_back(args...); }
};

/// The real engine with the whole game and its content, but no scene, and no start-up hook run.
/// A test fails if it leaves a logged error that it has not taken.
class GameTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    GameTest();
    ~GameTest() override;

    engine::Engine& game() { return *m_engine; }

    /// Adds a document to the content, as in AddContent("templates/ball.yaml", "components: [Rigidbody]").
    static void AddContent(const std::string& path, const std::string& yaml);

    /// Brings a list of nodes, written as in a scene, to life inside this call. Returns the first.
    engine::Ref<engine::Node> Place(const std::string& nodesYaml);

    /// The first node of that name, active or not. Throws when there is none.
    static engine::Node& NodeNamed(std::string_view name);

    template <class T>
    static T& Get(std::string_view nodeName) {
        return *NodeNamed(nodeName).Find<T>();
    }

    template <class T>
    static engine::Ref<T> Load(std::string_view name) {
        return engine::Service<engine::Content>().Load<T>(name);
    }

    void RunFrames(int count = 1);
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

    /// False when the time runs out first.
    bool RunUntil(const std::function<bool()>& condition, double seconds);

    /// The texts of the errors and exceptions, or of the warnings, logged since the last such call.
    std::vector<std::string> TakeErrors();
    std::vector<std::string> TakeWarnings();

    /// Ends this engine and makes another, as a restart of the game would.
    void Restart(const engine::EngineOptions& options);

private:
    std::vector<std::string> Take(bool (*wanted)(engine::LogKind));

    Probe<engine::LogEntry> m_log{engine::Log::onMessage()};
    std::unique_ptr<engine::Engine> m_engine;
    int m_placed = 0;
};

/// A folder of its own for one test, removed with all in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();

    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};
