#include "tutorial/types.h"

void tutorial::RegisterDebriefingTypes(engine::Catalog& /*catalog*/) {}
