#include "presentation/types.h"

void presentation::RegisterAudioTypes(engine::Catalog& /*catalog*/) {}
