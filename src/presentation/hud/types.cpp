#include "presentation/types.h"

void presentation::RegisterHudTypes(engine::Catalog& /*catalog*/) {}
