#include "engine/render/texture.h"

#include "engine/content/type_builder.h"
#include "engine/scene/world.h"

namespace engine {

Ref<Texture> Texture::Create(Image image, const TextureOptions& options) {
    return World::Current().MakeAsset<Texture>("", std::move(image), options);
}

}  // namespace engine
