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
        .Property("holdsData", &Texture::holdsData, &Texture::SetHoldsData)
        .Property("blendsLevels", &Texture::blendsLevels, &Texture::SetBlendsLevels);
}

std::unique_ptr<Texture> Texture::FromFile(const std::filesystem::path& file) {
    auto texture = std::make_unique<Texture>(Image::Load(file), TextureOptions());
    texture->m_file = file;
    return texture;
}

const Image& Texture::image() const {
    if (m_released) {
        m_image = Image::Load(m_file);
        m_released = false;
    }
    return m_image;
}

void Texture::ReleasePixels() {
    // Edited pixels have no file to come back from.
    if (!m_file.empty() && m_revision == 0 && !m_released) {
        m_releasedSize = {m_image.width(), m_image.height()};
        m_image = Image();
        m_released = true;
    }
}

void Texture::OnLoaded() {
    if (m_image.width() == 0) {
        m_file = Service<Content>().index().PathOf(m_picture);
        m_image = Image::Load(m_file);
    }
}

}  // namespace engine
