#pragma once

#include "engine/prelude.h"

/// Switches a destroyed aircraft's flight, sensors and reflexes off and lets it fall. When it is enabled again it puts
/// everything back as it was authored.
class DestructionDisabler final : public engine::Component {
private:
    struct SavedReflex {
        engine::Ref<engine::Component> reflex;
        bool enabled = false;
    };

    void OnCreated() override;
    void OnEnabled() override;

    void OnHullDestroyed() { SetFlying(false); }
    void SetFlying(bool flying);

    std::vector<engine::Ref<engine::Component>> m_systems;
    std::vector<SavedReflex> m_reflexes;
    float m_initDrag = 0;
    float m_initAngularDrag = 0;
};
