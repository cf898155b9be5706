#pragma once

#include "engine/prelude.h"

class Reflex;

/// Switches a destroyed aircraft's flight, sensors and reflexes off, ends their pending reactions and lets it fall.
/// When it is enabled again it puts everything back as it was authored.
class DestructionDisabler final : public engine::Component {
private:
    struct SavedReflex {
        engine::Ref<Reflex> reflex;
        bool enabled = false;
    };

    void OnCreated() override;
    void OnEnabled() override;

    void OnHullDestroyed();
    void SetFlying(bool flying);

    std::vector<engine::Ref<engine::Component>> m_systems;
    std::vector<SavedReflex> m_reflexes;
    float m_initDrag = 0;
    float m_initAngularDrag = 0;
};
