/*
 * Fills one catalog by handing it to each folder's function in turn; nothing is registered here
 * directly.
 */
#include "tutorial/types.h"

namespace tutorial {

void RegisterTypes(engine::Catalog& catalog) {
    RegisterStepsTypes(catalog);
    RegisterHudTypes(catalog);
    RegisterMarkersTypes(catalog);
    RegisterCamerasTypes(catalog);
    RegisterAudioTypes(catalog);
    RegisterScoreTypes(catalog);
    RegisterDebriefingTypes(catalog);
}

}  // namespace tutorial
