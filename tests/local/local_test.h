#pragma once

#include "engine/physics/physics.h"
#include "local/hull/hull.h"
#include "local/hull/observable_collection.h"
#include "local/radar/radar.h"
#include "local/reflexes/reflex.h"
#include "support/game_test.h"

/// The real jets of the local stack, flown through the real physics.
class LocalTest : public GameTest {
protected:
    using Node = engine::Node;
    using Vec3 = engine::Vec3;

    /// Flies straight on until it is told otherwise: its reflexes are off.
    Node& PlaceJet(int team, const Vec3& position, float heading = 0) {
        Node& jet = *Place(fmt::format("[{{template: local-mig21, position: [{}, {}, {}], rotation: [0, {}, 0]}}]",
                                       position.x, position.y, position.z, heading));
        jet.Find<ObservableCollectionAgent>()->team = team;
        for (const engine::Ref<Reflex>& reflex : jet.FindAll<Reflex>()) {
            reflex->SetEnabled(false);
        }
        jet.Find<AircraftFlight>()->FlyStraightOn();
        return jet;
    }

    template <class T>
    static T& Part(const Node& jet) {
        return *jet.FindInChildren<T>();
    }

    static int IdOf(const Node& jet) { return Part<ObservableCollectionAgent>(jet).NumericId(); }

    static void Hurt(const Node& victim, int dealer, float value) {
        Hull::Damage damage{.dealer = dealer, .target = IdOf(victim), .weapon = "Gun", .value = value};
        Part<Hull>(victim).OnDamage(damage);
    }

    bool LockOn(Node& hunter, Node& prey) {
        Part<Navigation>(hunter).target = prey;
        return RunUntil([&] { return Part<Radar>(hunter).status == Radar::Status::locked; }, 5);
    }

    /// Holds the destination abeam, for a level turn that never ends.
    static void KeepTurning(const Node& jet) {
        const Vec3 abeam = glm::cross(engine::kUp, jet.forward());
        Part<AircraftFlight>(jet).destination = jet.position() + abeam * 1000.0F;
    }
};
