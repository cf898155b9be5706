/*
 * Adds the two marker components to the engine's catalog in one call.
 */
#include "tutorial/types.h"

#include "tutorial/markers/marker_catcher.h"
#include "tutorial/markers/markers_spawner.h"

void tutorial::RegisterMarkersTypes(engine::Catalog& catalog) {
    catalog.Add<MarkersSpawner, MarkerCatcher>();
}
