#pragma once

#include "engine/prelude.h"

/// A weapon hands the same record to every handler at and below the root that it struck.
struct HullDamage {
    float timestamp = 0;
    int dealer = 0;  ///< Like `target`, the id of an agent.
    int target = 0;
    std::string weapon;
    float value = 0;             ///< The hull lowers it to the integrity that was left.
    engine::Vec3 localHitPoint;  ///< In the frame of the struck collider's node.
    engine::Vec3 worldVelocity;
    engine::Vec3 normal;
    bool isFinal = false;
};

class IDamageHandler {
public:
    virtual ~IDamageHandler() = default;
    virtual void OnDamage(HullDamage& damage) = 0;
};

/// The integrity of a combatant or a missile. It is alive while enabled, and disables itself when it is destroyed.
class Hull final : public engine::Component, public IDamageHandler {
public:
    // A class cannot derive from a type nested in itself, so these two are declared ahead of it.
    using Damage = HullDamage;
    using IDamageHandler = ::IDamageHandler;

    static constexpr const char* DESTROYED = "Destroyed";
    static constexpr const char* UNTAGGED = "Untagged";

    std::vector<Damage> damages;  ///< Since it was enabled.
    engine::Signal<Damage> onDamage;

    /// After the onDamage of the final damage, with all damages and that one.
    engine::Signal<std::vector<Damage>, Damage> onDestroy;

    float integrity = 10;
    float current = 0;

    static void Describe(engine::TypeBuilder<Hull>& type);

    static bool IsDestroyed(const engine::Node& object) { return object.tag() == DESTROYED; }

    void OnDamage(Damage& damage) override;
    void LethalDamage() { Suffer(integrity); }
    void TestDamage() { Suffer(current / 2); }

private:
    void OnEnabled() override;
    void Suffer(float value);
};
