#include "match/types.h"

void match::RegisterOutfittingTypes(engine::Catalog& /*catalog*/) {}
