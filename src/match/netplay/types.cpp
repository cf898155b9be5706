#include "match/types.h"

void match::RegisterNetplayTypes(engine::Catalog& /*catalog*/) {}
