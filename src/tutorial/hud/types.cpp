#include "tutorial/types.h"

void tutorial::RegisterHudTypes(engine::Catalog& /*catalog*/) {}
