#include "presentation/types.h"

namespace presentation {

void RegisterTypes(engine::Catalog& catalog) {
    RegisterHudTypes(catalog);
    RegisterCamerasTypes(catalog);
    RegisterAudioTypes(catalog);
    RegisterNoiseTypes(catalog);
    RegisterEffectsTypes(catalog);
}

}  // namespace presentation
