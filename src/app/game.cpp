/*
 * Gathers the type registration of the game's modules into one callback and hands it to the engine
 * with the version.
 */
#include "app/game.h"

#include "aircraft/types.h"
#include "foundation/types.h"
#include "local/types.h"
#include "match/types.h"
#include "presentation/types.h"
#include "tutorial/types.h"

namespace app {
namespace {

void RegisterGame(engine::Catalog& catalog) {
    foundation::RegisterTypes(catalog);
    aircraft::RegisterTypes(catalog);
    presentation::RegisterTypes(catalog);
    match::RegisterTypes(catalog);
    local::RegisterTypes(catalog);
    tutorial::RegisterTypes(catalog);
}

}  // namespace

engine::EngineOptions GameOptions() {
    // Only the function's address is stored here; nothing is registered until the callback is run.
    return {.registerGame = RegisterGame, .version = AEROVANTA_VERSION};
}

}  // namespace app
