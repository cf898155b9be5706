/*
 * Runs the engine for a test and gives the test its means to add content, place nodes, step time
 * and inspect the log. Placed nodes travel as an ordinary scene: the text becomes a document, the
 * document a prepared scene, and the scene's nodes enter the world. Log entries gather in the
 * probe until a Take call removes them, and what remains of the errors at the end fails the test.
 */
#include "support/game_test.h"

#include <cstdlib>

#include "app/game.h"

using namespace engine;

namespace {

Node* FindNamed(Node& parent, std::string_view name) {
    for (const auto& child : parent.ownedChildren()) {
        // A child is compared before its own subtree, so the search goes depth first and `parent`
        // itself is not considered.
        if (Node* found = child->name() == name ? child.get() : FindNamed(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

GameTest::GameTest() {
    Restart(app::GameOptions());
}

GameTest::~GameTest() {
    // The engine goes first, so that errors logged while it shuts down are counted too.
    m_engine.reset();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void GameTest::AddContent(const std::string& path, const std::string& yaml) {
    Service<Content>().index().AddDocument(path, yaml);
}

Ref<Node> GameTest::Place(const std::string& nodesYaml) {
    // The counter gives each call its own document name: placed-1, placed-2 and so on.
    const std::string scene = fmt::format("placed-{}", ++m_placed);
    AddContent("scenes/" + scene + ".yaml", "nodes: " + nodesYaml);
    Node& prepared = Service<Content>().PrepareScene(scene);
    // Taken before the nodes leave the prepared holder, which is destroyed below.
    const Ref<Node> first = prepared.child(0);
    World::Current().EnterScene(prepared);
    Destroy(prepared);
    return first;
}

Node& GameTest::NodeNamed(std::string_view name) {
    for (Node* holder : {&World::Current().sceneHolder(), &World::Current().keptHolder()}) {
        if (Node* found = FindNamed(*holder, name)) {
            return *found;
        }
    }
    Fail("There is no node \"{}\".", name);
}

void GameTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        m_engine->RunFrame(kFrame);
    }
}

bool GameTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // A condition that already holds costs no frame. It is asked again after the loop, so asking
    // must not change its answer.
    for (double time = 0; time < seconds && !condition(); time += kFrame) {
        RunFrames();
    }
    return condition();
}

std::vector<std::string> GameTest::TakeErrors() {
    return Take([](LogKind kind) { return kind >= LogKind::Error; });
}

std::vector<std::string> GameTest::TakeWarnings() {
    return Take([](LogKind kind) { return kind == LogKind::Warning; });
}

std::vector<std::string> GameTest::Take(bool (*wanted)(LogKind)) {
    std::vector<std::string> texts;
    // The predicate also collects the texts, in logged order, while the matching entries are
    // erased.
    std::erase_if(m_log.calls, [&](const auto& call) {
        const LogEntry& entry = std::get<0>(call);
        if (wanted(entry.kind)) {
            texts.push_back(entry.text);
        }
        return wanted(entry.kind);
    });
    return texts;
}

void GameTest::Restart(const EngineOptions& options) {
    // The old engine must be gone before the new one is constructed. Assignment alone would have
    // both alive for a while.
    m_engine.reset();
    m_engine = std::make_unique<Engine>(options);
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "aerovanta-test-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        Fail("No temporary folder can be made.");
    }
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}
