/*
 * Fills the catalog by calling the registration function of each folder in turn.
 */
#include "presentation/types.h"

namespace presentation {

void RegisterTypes(engine::Catalog& catalog) {
    RegisterHudTypes(catalog);
    RegisterMenuTypes(catalog);
    RegisterCamerasTypes(catalog);
    RegisterAudioTypes(catalog);
    RegisterNoiseTypes(catalog);
    RegisterEffectsTypes(catalog);
}

}  // namespace presentation
