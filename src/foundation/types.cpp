#include "foundation/types.h"

namespace foundation {

void RegisterTypes(engine::Catalog& /*catalog*/) {}

}  // namespace foundation
