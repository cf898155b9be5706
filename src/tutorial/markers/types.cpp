#include "tutorial/types.h"

void tutorial::RegisterMarkersTypes(engine::Catalog& /*catalog*/) {}
