#include "match/types.h"

void match::RegisterHangarTypes(engine::Catalog& /*catalog*/) {}
