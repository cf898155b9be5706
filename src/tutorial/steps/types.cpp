#include "tutorial/types.h"

void tutorial::RegisterStepsTypes(engine::Catalog& /*catalog*/) {}
