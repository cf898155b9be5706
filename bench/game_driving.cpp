#include "game_driving.h"

#include <algorithm>

#include "engine/content/asset_store.h"
#include "engine/content/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/picture.h"

namespace bench {

engine::Ref<engine::Node> FindActive(engine::Node& parent, std::string_view name) {
    for (const auto& child : parent.ownedChildren()) {
        if (!child->activeInHierarchy()) {
            continue;
        }
        if (child->name() == name) {
            return *child;
        }
        if (engine::Ref<engine::Node> found = FindActive(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

bool Click(engine::Engine& game, std::string_view path) {
    const std::string_view first = path.substr(0, path.find('/'));
    engine::Ref<engine::Node> node = FindActive(game.world().sceneHolder(), first);
    node = node ? node->FindChild(path.substr(first.size())) : nullptr;
    const engine::Ref<engine::Button> clickable = node ? node->Find<engine::Button>() : nullptr;
    if (clickable) {
        clickable->click.Invoke();
    }
    return static_cast<bool>(clickable);
}

bool Loading() {
    return engine::Service<engine::SceneLoader>().busy() || engine::Service<engine::AssetStore>().busy();
}

bool Covered(engine::Node& parent) {
    const engine::Ref<engine::Node> black = FindActive(parent, "Black");
    const engine::Ref<engine::Picture> picture = black ? black->Find<engine::Picture>() : nullptr;
    return picture && picture->enabled() && picture->opacity * picture->color.a >= 1;
}

bool IsLoaded(std::string_view scene) {
    return std::ranges::count(engine::Service<engine::SceneLoader>().loadedScenes(), scene) > 0;
}

}  // namespace bench
