#pragma once

#include "engine/physics/collider.h"

// Components that make one look-up as they are created, so that its first cost does not fall into a fight.
namespace VorunGames::Utils {

template <class T>
class AbstractComponentForceCaching : public engine::Component {
    void OnCreated() override { node().template Find<T>(); }
};

template <class T>
class AbstractComponentsForceCaching : public engine::Component {
    void OnCreated() override { node().template FindAll<T>(); }
};

class CollidersForceCaching final : public AbstractComponentsForceCaching<engine::Collider> {};

}  // namespace VorunGames::Utils
