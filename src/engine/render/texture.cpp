/*
 * Loads pixels when they are needed and records which of them edits touch. Reads and both kinds of
 * Edit go through image(), which first runs a pending finish and then reloads released pixels.
 * Each edit raises m_revision and stamps it on the whole picture or on columns and rows, from
 * which ChangedSince works out what an older copy lacks.
 */
#include "engine/render/texture.h"

#include "engine/content/content.h"
#include "engine/content/type_builder.h"
#include "engine/render/render_system.h"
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

std::unique_ptr<Texture> Texture::FromFileLater(const std::filesystem::path& file) {
    auto texture = std::make_unique<Texture>();
    texture->m_file = file;
    texture->m_releasedSize = Image::SizeOf(file);
    texture->m_released = true;
    return texture;
}

const Image& Texture::image() const {
    if (m_finish) {
        // Emptied before the call, so it runs once even if it reads the picture itself.
        std::exchange(m_finish, {})();
    }
    if (m_released) {
        m_image = Image::Load(m_file);
        m_released = false;
    }
    return m_image;
}

Image& Texture::Edit() {
    image();
    m_wholeRevision = ++m_revision;
    return m_image;
}

Image& Texture::Edit(const PixelRegion& region) {
    const glm::ivec2 size(image().width(), image().height());
    ++m_revision;
    // True at the first region edit, or once the picture has been replaced by one of another size.
    // The old stamps then say nothing, so every pixel counts as changed.
    if (std::ssize(m_columnRevisions) != size.x || std::ssize(m_rowRevisions) != size.y) {
        m_wholeRevision = m_revision;
        m_columnRevisions.assign(size.x, m_revision);
        m_rowRevisions.assign(size.y, m_revision);
    }
    // In an 8 by 8 picture, corner (-2, 3) with size (5, 4) becomes columns 0 to 2 and rows 3 to
    // 6.
    const glm::ivec2 from = glm::clamp(region.corner, glm::ivec2(0), size);
    const glm::ivec2 to = glm::clamp(region.corner + region.size, from, size);
    std::fill(m_columnRevisions.begin() + from.x, m_columnRevisions.begin() + to.x, m_revision);
    std::fill(m_rowRevisions.begin() + from.y, m_rowRevisions.begin() + to.y, m_revision);
    return m_image;
}

std::optional<PixelRegion> Texture::ChangedSince(int revision) const {
    if (revision < m_wholeRevision) {
        return std::nullopt;
    }
    const auto later = [revision](int changed) { return changed > revision; };
    const auto span = [&](const std::vector<int>& revisions) {
        const auto first = std::ranges::find_if(revisions, later);
        // One past the last changed entry. For revision 4 and stamps {0, 5, 0, 6, 0}, the span
        // starts at 1 and is 3 long, taking in the unchanged entry between. Without a later stamp
        // it is empty.
        const auto last = std::find_if(revisions.rbegin(), revisions.rend(), later).base();
        return first < last ? glm::ivec2(first - revisions.begin(), last - first) : glm::ivec2(0);
    };
    const glm::ivec2 columns = span(m_columnRevisions);
    const glm::ivec2 rows = span(m_rowRevisions);
    return PixelRegion{{columns[0], rows[0]}, {columns[1], rows[1]}};
}

void Texture::SendAhead() {
    Service<RenderSystem>().SendAhead(*this);
}

void Texture::ReleasePixels() {
    // Edited pixels have no file to come back from.
    if (!m_file.empty() && m_revision == 0 && !m_released) {
        // Noted before the image is dropped, since width() and height() answer from it while the
        // pixels are away.
        m_releasedSize = {m_image.width(), m_image.height()};
        m_image = Image();
        m_released = true;
    }
}

std::function<void()> Texture::ReadAhead() {
    if (m_image.width() != 0) {
        return {};
    }
    // The path is looked up here, not in the returned function, which captures this and so must
    // not outlive the texture.
    FindFile();
    return [this] { image(); };
}

void Texture::OnLoaded() {
    if (m_image.width() == 0) {
        FindFile();
        image();
    }
}

void Texture::FindFile() {
    if (m_file.empty()) {
        m_file = Service<Content>().index().PathOf(m_picture);
        // Marks the pixels as away, which is what makes the next image() load them.
        m_released = true;
    }
}

}  // namespace engine
