#include "tutorial/types.h"

void tutorial::RegisterScoreTypes(engine::Catalog& /*catalog*/) {}
