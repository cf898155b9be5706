#include "aircraft/types.h"

namespace aircraft {

void RegisterTypes(engine::Catalog& /*catalog*/) {}

}  // namespace aircraft
