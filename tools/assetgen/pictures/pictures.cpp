#include "assetgen/generators.h"

namespace assetgen {

void GeneratePictures(const engine::Value& description, const std::filesystem::path& /*folder*/) {
    description.Fail("pictures cannot be generated yet");
}

}  // namespace assetgen
