#include "engine/render/cloud_impostors.h"

#include <algorithm>
#include <limits>

#include "engine/scene/component.h"

namespace engine {
namespace {

/// Cells of the atlas, each with a clear border so that filtering never reaches a neighbour.
constexpr glm::ivec2 kCell{256, 128};
constexpr glm::ivec2 kCells{4, 16};
constexpr glm::ivec2 kInterior = kCell - 2;

/// A picture lasts while the eye moves by less than this angle as seen from its cloud, or this share of the distance.
/// Puffs at the front and back of a cloud 12 km away then part by about a pixel.
constexpr float kLastingAngle = 0.007F;
constexpr float kLastingRatio = 0.02F;

Vec3 ToSun(const Vec3& toSun) {
    return glm::normalize(toSun + Vec3(0, 0.5F, 0));
}

/// How lit a point of a cloud is, without the part that is the same all over a puff.
float LitAt(const Vec3& inCloud, const Vec3& toSun) {
    return 0.5F * inCloud.y + 0.3F * (inCloud.x * toSun.x + inCloud.z * toSun.z);
}

/// The sun in the puff's own right and up, which stay level, so a puff does not turn as the camera rolls.
Vec2 LightOnPicture(const Vec3& ahead, const Vec3& toLight) {
    const Vec3 right = glm::normalize(Vec3(ahead.z, 0, -ahead.x) + 1e-5F);
    return {glm::dot(toLight, right), glm::dot(toLight, glm::cross(ahead, right))};
}

float Unit(std::uint8_t value) {
    return static_cast<float>(value) / 255.0F;
}

}  // namespace

/// A puff on the plane of a picture, for the puffs' shader on the main thread: a corner's light and height in its cloud
/// vary linearly over a puff, and the picture adds a bump to the light.
struct CloudImpostors::Sprite {
    Vec2 center;
    Vec2 across;  ///< Where the puff's right edge is, from its middle, on the plane of the picture.
    Vec2 upward;
    Vec3 lit;  ///< At the middle, and per unit of across and upward.
    Vec3 height;
    Vec2 light;  ///< The sun's direction as the puff's picture sees it.
    Vec2 picture;
    float opacity;
    int level;
};

/// A picture to paint into a cell of the atlas, and what the painting works in.
struct CloudImpostors::Painting {
    glm::ivec2 corner{};
    glm::ivec2 size{};
    Vec2 min;
    float texelMetres = 1;
    std::vector<Sprite> sprites;
    std::vector<Vec2> cover;  ///< Lit share and opacity.
    Image* atlas = nullptr;
};

struct CloudImpostors::Card {
    Key key;
    bool painted = false;
    long lastUse = -1;
    glm::ivec2 corner{};  ///< Of the cell's interior in the atlas.
    glm::ivec2 size{};    ///< Of the part of it that the picture takes.
    Vec3 eye;
    Vec3 ahead;
    Vec3 right;
    Vec3 up;
    float distance = 0;
    float texelMetres = 1;
    Vec2 min;  ///< Of the picture on its plane, in metres from the middle of the cloud.
};

CloudImpostors::CloudImpostors(const Image& puffs) {
    for (Image level = puffs;; level = level.Halved()) {
        Level& unpacked = m_levels.emplace_back(Level{{level.width(), level.height()}, {}});
        for (int y = 0; y < level.height(); ++y) {
            for (int x = 0; x < level.width(); ++x) {
                const PackedColor& texel = level.At(x, y);
                unpacked.texels.emplace_back(Unit(texel.r), Unit(texel.g), Unit(texel.a));
            }
        }
        if (std::max(level.width(), level.height()) == 1) {
            break;
        }
    }
    const glm::ivec2 size = kCell * kCells;
    m_atlas = Texture::Create(Image(size.x, size.y, PackedColor{0, 0, 0, 0}),
                              {.limited = false, .mipmaps = false, .holdsData = true, .blendsLevels = false});
    // Sent whole while the layer comes in, behind the curtain; a first edit would else send all of it in flight.
    m_atlas->Edit(PixelRegion{{}, {1, 1}});
    m_atlas->SendAhead();
    for (int row = 0; row < kCells.y; ++row) {
        for (int column = 0; column < kCells.x; ++column) {
            m_cards.push_back({.corner = glm::ivec2(column, row) * kCell + 1});
        }
    }
}

CloudImpostors::~CloudImpostors() {
    FinishPainting();
    if (m_atlas) {
        m_atlas->FinishBeforeReading({});
    }
    {
        const std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_changed.notify_all();
    if (m_painter.joinable()) {
        m_painter.join();
    }
    Destroy(m_atlas);
}

CloudImpostors::Card* CloudImpostors::Find(const Key& key) {
    const auto card = std::ranges::find(m_cards, key, &Card::key);
    return card != m_cards.end() && card->painted ? &*card : nullptr;
}

const CloudImpostors::Card* CloudImpostors::Find(const Key& key) const {
    return const_cast<CloudImpostors*>(this)->Find(key);
}

CloudImpostors::Card* CloudImpostors::Claim(const Key& key) {
    if (Card* card = Find(key)) {
        return card;
    }
    Card& card = *std::ranges::min_element(m_cards, {}, &Card::lastUse);
    if (card.lastUse > m_frameStart) {
        return nullptr;
    }
    card.key = key;
    card.painted = false;
    return &card;
}

int CloudImpostors::RowOf(const Key& key) const {
    const Card* card = Find(key);
    card = card != nullptr ? card : &*std::ranges::min_element(m_cards, {}, &Card::lastUse);
    return card->corner.y / kCell.y;
}

float CloudImpostors::Staleness(const Key& key, const Vec3& eye) const {
    const Card* card = Find(key);
    if (card == nullptr) {
        return std::numeric_limits<float>::infinity();
    }
    const Vec3 toCloud = card->eye + card->ahead * card->distance - eye;
    const float distance = glm::length(toCloud);
    const float turn = glm::length(toCloud / distance - card->ahead);
    return std::max(turn / kLastingAngle, std::abs(distance / card->distance - 1) / kLastingRatio);
}

void CloudImpostors::Paint(const Key& key, const Scene& scene, std::span<const Puff> puffs) {
    Card* claimed = Claim(key);
    if (claimed == nullptr) {
        return;
    }
    FinishPainting();
    if (m_queued == m_paintings.size()) {
        m_paintings.emplace_back();
    }
    Painting& painting = m_paintings[m_queued];
    Card& card = *claimed;
    card.eye = scene.eye;
    card.distance = glm::length(scene.center - scene.eye);
    card.ahead = (scene.center - scene.eye) / card.distance;
    const Quat facing = LookRotation(card.ahead);
    card.right = facing * kRight;
    card.up = facing * kUp;
    const auto onPlane = [&](Vec3 fromEye) {
        fromEye *= card.distance / glm::dot(fromEye, card.ahead);
        return Vec2(glm::dot(fromEye, card.right), glm::dot(fromEye, card.up));
    };

    const Vec3 toLight = ToSun(scene.toSun);
    std::vector<Sprite>& sprites = painting.sprites;
    sprites.clear();
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(-std::numeric_limits<float>::max());
    for (const Puff& puff : puffs) {
        const Quat turned = LookRotation(puff.fromEye);
        const Vec3 across = turned * kRight * puff.scale.x;
        const Vec3 upward = turned * kUp * puff.scale.y;
        const Vec3 ahead = glm::normalize(puff.fromEye);
        const Vec2 center = onPlane(puff.fromEye);
        Sprite& sprite = sprites.emplace_back(
            Sprite{.center = center,
                   .across = onPlane(puff.fromEye + across) - center,
                   .upward = onPlane(puff.fromEye + upward) - center,
                   .lit = {0.36F + LitAt(puff.inCloud / scene.reach, scene.toSun) - 0.12F * glm::dot(ahead, toLight),
                           LitAt(across / scene.reach, scene.toSun), LitAt(upward / scene.reach, scene.toSun)},
                   .height = Vec3(puff.inCloud.y / scene.reach.y, across.y / scene.reach.y, upward.y / scene.reach.y),
                   .light = LightOnPicture(ahead, toLight),
                   .picture = Vec2(puff.picture % 2, puff.picture / 2),
                   .opacity = puff.opacity,
                   .level = 0});
        const Vec2 reach = glm::abs(sprite.across) + glm::abs(sprite.upward);
        low = glm::min(low, center - reach);
        high = glm::max(high, center + reach);
    }
    card.painted = true;
    card.size = {};
    if (sprites.empty()) {
        return;
    }
    card.texelMetres = std::max({scene.texelMetres, (high.x - low.x) / kInterior.x, (high.y - low.y) / kInterior.y});
    card.size = glm::min(glm::ivec2(glm::ceil((high - low) / card.texelMetres)), kInterior);
    card.min = low;
    const Vec2 pictureSize(m_levels.front().size);
    for (Sprite& sprite : sprites) {
        // The level that the graphics card would take: a puff's picture is a quarter of the whole, across both ways.
        const Vec2 texels = 0.25F * pictureSize * card.texelMetres /
                            glm::max(Vec2(glm::length(sprite.across), glm::length(sprite.upward)), 1e-3F);
        const float level = std::floor(std::log2(std::max({texels.x, texels.y, 1.0F})) + 0.5F);
        sprite.level = std::min(static_cast<int>(level), static_cast<int>(m_levels.size()) - 1);
    }
    painting.corner = card.corner;
    painting.size = card.size;
    painting.min = card.min;
    painting.texelMetres = card.texelMetres;
    ++m_queued;
    // Whatever reads the atlas first gets its pictures whole, even if nobody started painting them.
    m_atlas->FinishBeforeReading([this] {
        StartPainting();
        FinishPainting();
    });
}

void CloudImpostors::StartPainting() {
    if (m_queued == 0) {
        return;
    }
    m_atlas->FinishBeforeReading({});
    for (std::size_t i = 0; i < m_queued; ++i) {
        Painting& painting = m_paintings[i];
        painting.atlas = &m_atlas->Edit({painting.corner - 1, painting.size + 2});
    }
    {
        const std::lock_guard lock(m_mutex);
        m_asked = std::exchange(m_queued, 0);
        m_busy = true;
    }
    m_changed.notify_all();
    m_atlas->FinishBeforeReading([this] { FinishPainting(); });
    if (!m_painter.joinable()) {
        m_painter = std::thread([this] { PaintWhenAsked(); });
    }
}

void CloudImpostors::PaintWhenAsked() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return m_busy || m_closing; });
        if (m_closing) {
            return;
        }
        lock.unlock();
        for (std::size_t i = 0; i < m_asked; ++i) {
            Fill(m_paintings[i]);
        }
        lock.lock();
        m_busy = false;
        m_changed.notify_all();
    }
}

void CloudImpostors::FinishPainting() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_busy; });
}

void CloudImpostors::Fill(Painting& painting) const {
    std::vector<Vec2>& cover = painting.cover;
    cover.assign(static_cast<std::size_t>(painting.size.x) * painting.size.y, Vec2(0));
    for (const Sprite& sprite : painting.sprites) {
        const float determinant = sprite.across.x * sprite.upward.y - sprite.across.y * sprite.upward.x;
        if (std::abs(determinant) < 1e-6F) {
            continue;
        }
        const Vec2 reach = glm::abs(sprite.across) + glm::abs(sprite.upward);
        const glm::ivec2 first =
            glm::max(glm::ivec2(glm::floor((sprite.center - reach - painting.min) / painting.texelMetres)), 0);
        const glm::ivec2 last = glm::min(
            glm::ivec2(glm::ceil((sprite.center + reach - painting.min) / painting.texelMetres)), painting.size - 1);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 offset = painting.min + (Vec2(x, y) + 0.5F) * painting.texelMetres - sprite.center;
                const Vec2 corner(offset.x * sprite.upward.y - offset.y * sprite.upward.x,
                                  sprite.across.x * offset.y - sprite.across.y * offset.x);
                const Vec2 local = corner / determinant;
                if (std::abs(local.x) > 1 || std::abs(local.y) > 1) {
                    continue;
                }
                const Vec3 puff = Sample(sprite.level, (sprite.picture + Vec2(0.5F, -0.5F) * local + 0.5F) / 2.0F);
                const float lit = glm::clamp(sprite.lit.x + sprite.lit.y * local.x + sprite.lit.z * local.y +
                                                 0.6F * glm::dot(Vec2(puff) - 0.5F, sprite.light),
                                             0.0F, 1.0F);
                const float height = sprite.height.x + sprite.height.y * local.x + sprite.height.z * local.y;
                const float alpha = puff.z * sprite.opacity * glm::clamp(height * 9 + 0.4F, 0.0F, 1.0F);
                Vec2& texel = cover[static_cast<std::size_t>(y) * painting.size.x + x];
                texel = Vec2(lit * lit * alpha, alpha) + texel * (1 - alpha);
            }
        }
    }
    Image& atlas = *painting.atlas;
    for (int y = -1; y <= painting.size.y; ++y) {
        for (int x = -1; x <= painting.size.x; ++x) {
            const bool inside = x >= 0 && y >= 0 && x < painting.size.x && y < painting.size.y;
            const Vec2 texel = inside ? cover[static_cast<std::size_t>(y) * painting.size.x + x] : Vec2(0);
            const glm::u8vec2 bytes(glm::round(glm::clamp(texel, 0.0F, 1.0F) * 255.0F));
            atlas.At(painting.corner.x + x, painting.corner.y + y) = {bytes.x, 0, 0, bytes.y};
        }
    }
}

/// Bilinear, clamped at the picture's edges.
Vec3 CloudImpostors::Sample(int level, Vec2 uv) const {
    const Level& image = m_levels[static_cast<std::size_t>(level)];
    const Vec2 point = uv * Vec2(image.size) - 0.5F;
    const glm::ivec2 low = glm::clamp(glm::ivec2(glm::floor(point)), glm::ivec2(0), image.size - 1);
    const glm::ivec2 high = glm::min(low + 1, image.size - 1);
    const Vec2 blend = glm::clamp(point - glm::floor(point), 0.0F, 1.0F);
    const auto at = [&](int x, int y) { return image.texels[static_cast<std::size_t>(y * image.size.x + x)]; };
    return glm::mix(glm::mix(at(low.x, low.y), at(high.x, low.y), blend.x),
                    glm::mix(at(low.x, high.y), at(high.x, high.y), blend.x), blend.y);
}

void CloudImpostors::Touch(const Key& key) {
    if (Card* card = Find(key)) {
        card->lastUse = ++m_uses;
    }
}

void CloudImpostors::AddCard(const Key& key, const Vec3& eye, MeshData& mesh) {
    const Card* card = Find(key);
    if (card == nullptr || card->size.x == 0) {
        return;
    }
    const Vec3 middle = card->eye + card->ahead * card->distance - eye;
    const Vec2 atlasSize = kCell * kCells;
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 texels = corner * Vec2(card->size);
        const Vec2 onPlane = card->min + texels * card->texelMetres;
        mesh.vertices.push_back({middle + card->right * onPlane.x + card->up * onPlane.y, Vec3(0),
                                 (Vec2(card->corner) + texels) / atlasSize, PackedColor{}});
    }
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

}  // namespace engine
