#include "assetgen/generators.h"

namespace assetgen {

void GenerateTerrain(const engine::Value& description, const std::filesystem::path& /*folder*/) {
    description.Fail("terrain cannot be generated yet");
}

}  // namespace assetgen
