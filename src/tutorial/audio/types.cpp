#include "tutorial/types.h"

void tutorial::RegisterAudioTypes(engine::Catalog& /*catalog*/) {}
