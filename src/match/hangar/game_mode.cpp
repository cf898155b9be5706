/*
 * Keeps the picked mode in the settings and announces each change. Loading accepts a stored name
 * only if the content has a scene for it.
 */
#include "match/hangar/game_mode.h"

#include "engine/content/content.h"
#include "engine/content/settings.h"

namespace {

constexpr const char* kKey = "game-mode";
constexpr const char* kDefaultMode = "Free Flight Game Mode";

}  // namespace

void GameMode::ChangeMode(const std::string& mode) {
    current = mode;
    engine::Service<engine::Settings>().SetString(kKey, current);
    // Comes last, so that listeners find the new mode already stored.
    onModeChange.Invoke(current);
}

void GameMode::OnLoaded() {
    const std::string stored = engine::Service<engine::Settings>().GetString(kKey);
    current = engine::Service<engine::Content>().HasScene(stored) ? stored : kDefaultMode;
}
