#include "match/types.h"

void match::RegisterMatchmakerTypes(engine::Catalog& /*catalog*/) {}
