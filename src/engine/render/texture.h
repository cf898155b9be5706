#pragma once

#include <functional>
#include <optional>

#include "engine/render/image.h"
#include "engine/scene/asset.h"

namespace engine {

template <class T>
class TypeBuilder;

struct TextureOptions {
    bool limited = true;  ///< Whether Quality::textureLimit applies. It never does in an overlay.
    bool mipmaps = true;
    bool holdsData = false;  ///< Shaders get colours multiplied by their alpha, but data as it stands.
    /// On a mesh, whether a lookup blends the two nearest levels of the mipmap or takes the nearer one only, at half
    /// the cost to a software rasteriser. Only a picture without fine detail hides where the levels meet.
    bool blendsLevels = true;
};

/// Pixels of a picture, `size` large from `corner`, which counts from the top left.
struct PixelRegion {
    glm::ivec2 corner{};
    glm::ivec2 size{};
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

    /// One of a picture file, which it can read again after ReleasePixels.
    static std::unique_ptr<Texture> FromFile(const std::filesystem::path& file);
    /// The same, with its pixels read when first needed, or ahead of that while the content that holds it loads.
    static std::unique_ptr<Texture> FromFileLater(const std::filesystem::path& file);

    int width() const { return m_released ? m_releasedSize.x : m_image.width(); }
    int height() const { return m_released ? m_releasedSize.y : m_image.height(); }
    /// After ReleasePixels, this reads them from their file again.
    const Image& image() const;
    const TextureOptions& options() const { return m_options; }

    /// The picture, to be changed or replaced before the next frame is drawn.
    Image& Edit();
    /// The same for a change that keeps the size and only touches `region`, which is then all that the graphics card
    /// is sent again.
    Image& Edit(const PixelRegion& region);
    int revision() const { return m_revision; }
    /// What the edits since `revision` touched, or nothing when that may be every pixel.
    std::optional<PixelRegion> ChangedSince(int revision) const;

    /// For pixels that another thread is still writing, in regions that Edit has marked: `finish` waits for them, and
    /// runs once, before the picture is next read or edited.
    void FinishBeforeReading(std::function<void()> finish) { m_finish = std::move(finish); }

    /// Asks the graphics card to take the picture in its next frame, ahead of its first draw: a model's are needed
    /// once it comes into view, which is in the midst of play, while its load happens behind a curtain or at start-up.
    void SendAhead();

    /// Lets go of the pixels of an unedited picture from a file, once the graphics card has a copy of them. A large
    /// one would otherwise be held twice, and at full size while the card has it halved.
    void ReleasePixels();

    std::function<void()> ReadAhead() override;
    void OnLoaded() override;

private:
    /// A picture of the content, named by `picture`, is read like one from a file after ReleasePixels.
    void FindFile();

    bool limited() const { return m_options.limited; }
    bool holdsData() const { return m_options.holdsData; }
    void SetLimited(bool limited) { m_options.limited = limited; }
    void SetHoldsData(bool holdsData) { m_options.holdsData = holdsData; }
    bool blendsLevels() const { return m_options.blendsLevels; }
    void SetBlendsLevels(bool blends) { m_options.blendsLevels = blends; }

    std::string m_picture;
    std::filesystem::path m_file;
    mutable Image m_image;
    mutable std::function<void()> m_finish;
    mutable bool m_released = false;
    glm::ivec2 m_releasedSize{};
    TextureOptions m_options;
    int m_revision = 0;
    int m_wholeRevision = 0;  ///< The last that may have changed every pixel.
    /// The last revision that changed each row and column since then. Where both are later than a copy's, the copy is
    /// behind.
    std::vector<int> m_rowRevisions;
    std::vector<int> m_columnRevisions;
};

}  // namespace engine
