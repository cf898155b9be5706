#pragma once

#include <compare>
#include <condition_variable>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "engine/render/mesh_data.h"
#include "engine/render/texture.h"

namespace engine {

/// Far clouds as one picture each, in place of their heaps of puffs. A picture is painted on a thread of its own, as
/// the puffs' own shader would draw them onto a plane through the cloud facing the eye, and lasts while the eye moves
/// little as seen from the cloud. Turning the camera keeps it. It holds how lit and how opaque each texel is rather
/// than a colour, so that the layer's colours and the fog still apply as they do to the puffs.
class CloudImpostors {
public:
    /// One copy of one cloud of a layer's repeating pattern.
    struct Key {
        int cloud = 0;
        glm::ivec2 period{};

        auto operator<=>(const Key&) const = default;
    };

    /// A puff as it stood when its cloud's picture was painted.
    struct Puff {
        Vec3 fromEye;
        Vec3 inCloud;  ///< From the middle of the cloud's base.
        Vec2 scale;    ///< The half width and half height of its picture, in metres.
        int picture = 0;
        float opacity = 1;
    };

    /// What a painting needs besides the puffs, which come from far to near.
    struct Scene {
        Vec3 eye;
        Vec3 center;  ///< Of the cloud, in the world.
        Vec3 toSun;
        Vec3 reach;             ///< Of the cloud, that Puff::inCloud is measured by.
        float texelMetres = 1;  ///< The finest the picture need be.
    };

    /// `puffs` is the layer's picture of four puffs, two by two, its channels held as they stand.
    explicit CloudImpostors(const Image& puffs);
    ~CloudImpostors();
    CloudImpostors(const CloudImpostors&) = delete;
    CloudImpostors& operator=(const CloudImpostors&) = delete;

    const Ref<Texture>& atlas() const { return m_atlas; }

    /// How far the eye has moved since the picture was painted, as seen from the cloud: up to 1 it still looks right,
    /// and an unpainted one is infinitely stale.
    float Staleness(const Key& key, const Vec3& eye) const;

    /// Cards in use from here on keep their cells until the next call.
    void BeginFrame() { m_frameStart = m_uses; }
    /// The card is in use this frame.
    void Touch(const Key& key);

    /// Paints the picture of a cloud, in a cell that it may take from the copy unused for longest, unless every cell
    /// is in use this frame. The painting waits for StartPainting.
    void Paint(const Key& key, const Scene& scene, std::span<const Puff> puffs);

    /// Hands the paintings asked for since the last call to the painting thread, while this one goes on with the frame.
    /// The atlas waits for them before its pixels are read.
    void StartPainting();

    /// Adds the cloud's picture to `mesh`, as it stands in the world, relative to `eye`.
    void AddCard(const Key& key, const Vec3& eye, MeshData& mesh);

    /// The row of cells that the cloud's picture is in, or would be painted in next.
    int RowOf(const Key& key) const;

private:
    struct Card;
    struct Sprite;
    struct Painting;

    Card* Find(const Key& key);
    const Card* Find(const Key& key) const;
    Card* Claim(const Key& key);
    void Fill(Painting& painting) const;
    void PaintWhenAsked();
    /// Waits until the paintings handed over are done.
    void FinishPainting();
    /// The picture of the puffs at `uv`, as (red, green, alpha).
    Vec3 Sample(int level, Vec2 uv) const;

    /// The puffs' picture, halved and halved again, as (red, green, alpha).
    struct Level {
        glm::ivec2 size;
        std::vector<Vec3> texels;
    };

    std::vector<Level> m_levels;
    Ref<Texture> m_atlas;
    std::vector<Card> m_cards;  ///< One a cell.
    /// Kept from one frame to the next, so that a frame's paintings allocate nothing. The painting thread has those
    /// before `m_asked` while it is busy, and this one has the rest.
    std::vector<Painting> m_paintings;
    std::size_t m_asked = 0;
    std::size_t m_queued = 0;
    long m_uses = 0;
    long m_frameStart = 0;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_busy = false;
    bool m_closing = false;
    std::thread m_painter;
};

}  // namespace engine
