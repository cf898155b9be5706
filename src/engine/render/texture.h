#pragma once

#include "engine/render/image.h"
#include "engine/scene/asset.h"

namespace engine {

template <class T>
class TypeBuilder;

struct TextureOptions {
    bool limited = true;  ///< Whether Quality::textureLimit applies. It never does in an overlay.
    bool mipmaps = true;
    bool holdsData = false;  ///< Shaders get colours multiplied by their alpha, but data as it stands.
};

/// A picture to draw with. Every .png of the content is one; for other options than the usual ones, content writes
/// `{picture: NAME, limited: false}`.
class Texture final : public Asset {
public:
    /// It lasts until it is destroyed.
    static Ref<Texture> Create(Image image, const TextureOptions& options = {});

    static void Describe(TypeBuilder<Texture>& type);

    Texture() = default;
    Texture(Image image, const TextureOptions& options) : m_image(std::move(image)), m_options(options) {}

    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    const Image& image() const { return m_image; }
    const TextureOptions& options() const { return m_options; }

    /// The picture, to be changed or replaced before the next frame is drawn.
    Image& Edit() {
        ++m_revision;
        return m_image;
    }
    int revision() const { return m_revision; }

    void OnLoaded() override;

private:
    bool limited() const { return m_options.limited; }
    bool holdsData() const { return m_options.holdsData; }
    void SetLimited(bool limited) { m_options.limited = limited; }
    void SetHoldsData(bool holdsData) { m_options.holdsData = holdsData; }

    std::string m_picture;
    Image m_image;
    TextureOptions m_options;
    int m_revision = 0;
};

}  // namespace engine
