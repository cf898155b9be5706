#include "assetgen/generators.h"

namespace assetgen {

void GenerateModels(const engine::Value& description, const std::filesystem::path& /*folder*/) {
    description.Fail("models cannot be generated yet");
}

}  // namespace assetgen
