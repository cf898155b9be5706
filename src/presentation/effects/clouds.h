#pragma once

#include "engine/prelude.h"

/// Hides the mesh that stands in for a cloud.
class CloudsMeshDisabler final : public engine::Component {
public:
    void OnStarted() override;
};

/// An author's tool that scatters its node's children over a level square.
class CloudsGenerator final : public engine::Component {
public:
    float radius = 0;  ///< The side of the square.
    float scaleSpread = 0;

    static void Describe(engine::TypeBuilder<CloudsGenerator>& type);

    void Randomize();
};
