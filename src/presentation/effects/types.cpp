#include "presentation/types.h"

void presentation::RegisterEffectsTypes(engine::Catalog& /*catalog*/) {}
