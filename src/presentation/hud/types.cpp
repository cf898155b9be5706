#include "presentation/types.h"

#include "presentation/hud/labels.h"

void presentation::RegisterHudTypes(engine::Catalog& catalog) {
    catalog.Add<VorunGames::Labels::GeometryLabel, VorunGames::Labels::GunLabel>();
}
