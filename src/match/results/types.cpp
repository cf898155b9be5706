#include "match/types.h"

void match::RegisterResultsTypes(engine::Catalog& /*catalog*/) {}
