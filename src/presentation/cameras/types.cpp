#include "presentation/types.h"

void presentation::RegisterCamerasTypes(engine::Catalog& /*catalog*/) {}
