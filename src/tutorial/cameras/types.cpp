#include "tutorial/types.h"

void tutorial::RegisterCamerasTypes(engine::Catalog& /*catalog*/) {}
