#include "assetgen/generators.h"

namespace assetgen {

void GenerateSounds(const engine::Value& description, const std::filesystem::path& /*folder*/) {
    description.Fail("sounds cannot be generated yet");
}

}  // namespace assetgen
