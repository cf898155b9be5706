#pragma once

#include "engine/prelude.h"

/// Sends a burst of damaging rays ahead when the hull beside it is destroyed.
class Warhead final : public engine::Component {
public:
    engine::LayerMask layerMask;
    int damage = 1;  ///< Of each ray.
    float distance = 1;
    int count = 1;
    float dispersion = 30;  ///< The full angle of the burst.

    static void Describe(engine::TypeBuilder<Warhead>& type);

private:
    void OnCreated() override;
    void Burst();
};
