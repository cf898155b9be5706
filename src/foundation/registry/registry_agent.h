#pragma once

#include "foundation/registry/registry.h"

namespace VorunGames::Registry {

/// Keeps its node in a registry.
class RegistryAgent final : public engine::Component {
public:
    enum class Lifecycle {
        switching,   ///< While enabled.
        destroying,  ///< From creation to destruction.
        permanent,   ///< From creation on.
    };
    friend auto EnumNames(Lifecycle /*lifecycle*/) { return std::array{"switching", "destroying", "permanent"}; }

    Lifecycle lifecycle = Lifecycle::switching;
    engine::Ref<Registry> registry;

    static void Describe(engine::TypeBuilder<RegistryAgent>& type);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
};

}  // namespace VorunGames::Registry
