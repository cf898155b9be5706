#include "engine/render/texture.h"

#include "engine/content/content.h"
#include "engine/content/type_builder.h"
#include "engine/scene/world.h"

namespace engine {

Ref<Texture> Texture::Create(Image image, const TextureOptions& options) {
    return World::Current().MakeAsset<Texture>("", std::move(image), options);
}

void Texture::Describe(TypeBuilder<Texture>& type) {
    type.Field("picture", &Texture::m_picture)
        .Property("limited", &Texture::limited, &Texture::SetLimited)
        .Property("holdsData", &Texture::holdsData, &Texture::SetHoldsData);
}

void Texture::OnLoaded() {
    if (m_image.width() == 0) {
        m_image = Image::Load(Service<Content>().index().PathOf(m_picture));
    }
}

}  // namespace engine
