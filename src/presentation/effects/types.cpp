#include "presentation/types.h"

#include "presentation/effects/atmosphere_particles_controller.h"
#include "presentation/effects/atmosphere_thickness_controller.h"
#include "presentation/effects/clouds.h"
#include "presentation/effects/transform_anchor.h"

void presentation::RegisterEffectsTypes(engine::Catalog& catalog) {
    catalog.Add<AtmosphereThicknessController, AtmosphereParticlesController, CloudsMeshDisabler, CloudsGenerator,
                TransformAnchor>();
}
