#include "presentation/types.h"

void presentation::RegisterNoiseTypes(engine::Catalog& /*catalog*/) {}
