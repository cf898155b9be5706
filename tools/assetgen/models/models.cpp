/*
 * Reads, paints and then writes each described model, in that order, so that what is saved and
 * portrayed already has its colours.
 */
#include "assetgen/generators.h"
#include "assetgen/models/glb.h"
#include "assetgen/models/painter.h"
#include "assetgen/models/portrait.h"

namespace assetgen {

void GenerateModels(const engine::Value& description, const std::filesystem::path& folder) {
    for (const auto& [name, entry] : description.entries()) {
        entry.AllowKeys({"materials", "texture", "coarseTolerance", "markers", "parts", "paint", "light", "portraits"});
        models::Model model = models::ReadModel(entry);
        models::Paint(model, entry);
        models::WriteGlb(model, folder / (name + ".glb"));
        // Painting creates a texture only when some piece has a painted material, so many steps
        // here may have nothing to save.
        if (model.texture) {
            model.texture->WritePng(folder / model.textureFile);
        }
        for (const auto& [picture, view] : models::Optional(entry, "portraits").entries()) {
            models::DrawPortrait(model, view).WritePng(folder / (picture + ".png"));
        }
    }
}

}  // namespace assetgen
