/*
 * Switches off a cloud's mesh at the start, and on request gives a node's children random places,
 * headings and sizes.
 */
#include "presentation/effects/clouds.h"

#include "engine/render/mesh_renderer.h"

namespace Random = engine::Random;

void CloudsMeshDisabler::OnStarted() {
    Find<engine::MeshRenderer>()->SetEnabled(false);
}

void CloudsGenerator::Describe(engine::TypeBuilder<CloudsGenerator>& type) {
    type.Field("radius", &CloudsGenerator::radius)
        .Field("scaleSpread", &CloudsGenerator::scaleSpread)
        .Method("Randomize", &CloudsGenerator::Randomize);
}

void CloudsGenerator::Randomize() {
    for (const auto& cloud : node().ownedChildren()) {
        // Braces keep the draws in the order written.
        cloud->SetLocalPosition(engine::Vec3{Random::Value() - 0.5F, 0, Random::Value() - 0.5F} * radius);
        cloud->SetLocalRotation(engine::AngleAxis(Random::Range(0, 360), engine::kUp));
        // Each axis has its own draw, so clouds are stretched as well as enlarged: with a
        // scaleSpread of 0.5 each lies between 1 and 1.5.
        cloud->SetLocalScale(1.0F + engine::Vec3{Random::Value(), Random::Value(), Random::Value()} * scaleSpread);
    }
}
