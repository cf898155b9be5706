#include "local/types.h"

namespace local {

void RegisterTypes(engine::Catalog& /*catalog*/) {}

}  // namespace local
