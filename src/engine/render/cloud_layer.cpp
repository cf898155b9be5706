#include "engine/render/cloud_layer.h"

#include <array>
#include <span>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/type_builder.h"
#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/light.h"
#include "engine/render/quality.h"
#include "engine/render/render_system.h"

namespace engine {
namespace {

constexpr int kPuffsPerCloud = 20;
constexpr float kPuffWidth = 1.25F;  ///< For a height of 1.
/// A far cloud's picture holds this many texels along each pixel it covers, so that filtering it twice, onto the scene
/// and again onto the screen, leaves its puffs as crisp as drawn.
constexpr float kImpostorTexelsAPixel = 1.5F;

/// Where each puff's picture is not clear, in its square from -1 to 1: within 0.87 of the middle along the axes and the
/// diagonals, so an octagon 0.92 from it on all sides holds it, blurred by the coarser levels of the picture too.
const std::array<Vec2, 8> kPuffOutline = Octagon(0.92F);

/// The picture's own square, for puffs smaller on the screen than this radius in pixels.
constexpr std::array<Vec2, 4> kPuffSquare{Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)};
constexpr float kSquareBelow = 14;

/// Puffs that look smaller than this, as radius over distance, are left out.
constexpr float kSmallestPuff = 0.0095F;

/// In radii. A puff melts away as the camera nears it, before it shows as a flat picture or fills the screen.
constexpr float kMeltedAt = 1.2F;
constexpr float kMeltsFrom = 2.6F;

/// A far cloud's picture stands in for it until the eye has moved this much further, as its staleness counts; then
/// the puffs do, until it is painted again.
constexpr float kStalestPicture = 3;
/// Paintings a frame, which after the first take only cells of the same row of the atlas, so that what is sent to
/// the graphics card again stays small.
constexpr int kPaintsPerFrame = 3;

}  // namespace

void CloudLayer::Describe(TypeBuilder<CloudLayer>& type) {
    type.Field("material", &CloudLayer::material)
        .Field("period", &CloudLayer::period)
        .Field("viewDistance", &CloudLayer::viewDistance)
        .Field("impostorsFrom", &CloudLayer::impostorsFrom);
}

void CloudLayer::CheckContent() {
    if (!material || !(period > 0)) {
        Fail("a cloud layer needs a material and a period above 0");
    }
}

void CloudLayer::OnStarted() {
    for (const auto& child : node().ownedChildren()) {
        if (const Ref<Renderer> standIn = child->FindInChildren<Renderer>()) {
            m_clouds.push_back(Heap(standIn->worldBounds()));
        }
    }
    m_mesh = Mesh::Create({});
    if (impostorsFrom > 0 && material->texture) {
        m_impostors = std::make_unique<CloudImpostors>(material->texture->image());
        m_impostorMaterial = material->Copy();
        m_impostorMaterial->shader = "cloud-impostor";
        m_impostorMaterial->texture = m_impostors->atlas();
        m_impostorMaterial->order = material->order - 1;
        m_cardMesh = Mesh::Create({});
    }
}

void CloudLayer::OnDestroyed() {
    Destroy(m_mesh);
    m_impostors.reset();
    if (m_cardMesh) {
        Destroy(m_cardMesh);
        Destroy(m_impostorMaterial);
    }
}

Bounds CloudLayer::worldBounds() const {
    return {{}, Vec3(1e9F)};
}

/// A broad foot and a narrow crown, with the large puffs in the middle and the small ones about the rim.
CloudLayer::Cloud CloudLayer::Heap(const Bounds& bounds) {
    Cloud cloud{bounds, {}};
    const Vec3 reach{bounds.extents().x, bounds.size.y, bounds.extents().z};
    const float bulk = std::min(reach.y, std::sqrt(reach.x * reach.z));
    for (int i = 0; i < kPuffsPerCloud; ++i) {
        const float order = static_cast<float>(i) / kPuffsPerCloud;
        const float radius = bulk * Lerp(0.62F, 0.26F, std::sqrt(order));
        const float rise = std::pow(Random::Value(), 2.2F);
        const float out = std::cbrt(order) * (1 - 0.8F * rise) * Random::Range(0.55F, 0.85F);
        const Vec3 direction = AngleAxis(Random::Range(0, 360), kUp) * kForward;
        const float height = Lerp(radius * 0.35F, reach.y - radius, rise);
        cloud.puffs.push_back({direction * reach * out + kUp * height, radius, Random::Integer(0, 4)});
    }
    return cloud;
}

void CloudLayer::Draw(const View& view, DrawList& list) {
    m_seen.clear();
    m_far.clear();
    m_stale.clear();
    if (m_impostors) {
        m_impostors->BeginFrame();
    }
    for (std::size_t cloud = 0; cloud < m_clouds.size(); ++cloud) {
        const Vec3 toEye = view.position() - m_clouds[cloud].bounds.center;
        const glm::ivec3 first(glm::ceil((toEye - viewDistance) / period));
        const glm::ivec3 last(glm::floor((toEye + viewDistance) / period));
        for (int z = first.z; z <= last.z; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                Gather({static_cast<int>(cloud), {x, z}}, view);
            }
        }
    }
    DrawImpostors(view, list);
    if (m_seen.empty()) {
        return;
    }
    std::ranges::sort(m_seen, std::greater{}, &SeenPuff::distance);
    m_mesh->Refill([&](MeshData& mesh) {
        for (const SeenPuff& seen : m_seen) {
            AddQuad(seen, mesh);
        }
    });
    list.AddMesh(*m_mesh, *material, glm::translate(Mat4(1), view.position()));
}

Vec3 CloudLayer::Shift(const CloudImpostors::Key& key) const {
    return Vec3(key.period.x, 0, key.period.y) * period;
}

/// A far cloud is its picture while that is fresh enough, and else its puffs, which a painting then replaces.
void CloudLayer::Gather(const CloudImpostors::Key& key, const View& view) {
    const Cloud& cloud = m_clouds[static_cast<std::size_t>(key.cloud)];
    const Vec3 shift = Shift(key);
    if (!view.Sees({cloud.bounds.center + shift, cloud.bounds.size * 1.6F})) {
        return;
    }
    const float distance = glm::length(cloud.bounds.center + shift - view.position());
    if (m_impostors && distance >= impostorsFrom) {
        const FarCloud far{key, distance, m_impostors->Staleness(key, view.position())};
        if (far.staleness > 1) {
            m_stale.push_back(far);
        }
        if (far.staleness <= kStalestPicture) {
            m_impostors->Touch(key);
            m_far.push_back(far);
            return;
        }
    }
    GatherPuffs(cloud, shift, view, m_seen);
}

void CloudLayer::GatherPuffs(const Cloud& cloud, const Vec3& shift, const View& view,
                             std::vector<SeenPuff>& seen) const {
    for (const Puff& puff : cloud.puffs) {
        const Vec3 fromEye = cloud.base() + shift + puff.offset - view.position();
        const float distance = glm::length(fromEye);
        const float lastSeenAt = std::min(viewDistance, puff.radius / kSmallestPuff);
        const float opacity = InverseLerp(kMeltedAt, kMeltsFrom, distance / puff.radius) *
                              InverseLerp(lastSeenAt, lastSeenAt * 0.75F, distance);
        if (opacity > 0) {
            seen.push_back({&cloud, &puff, fromEye, distance, opacity, puff.radius * view.PixelsPerMetre(distance)});
        }
    }
}

/// The pictures that are missing come first, the nearest of them first, then the stalest.
void CloudLayer::PaintImpostors(const View& view) {
    std::ranges::sort(m_stale, [](const FarCloud& a, const FarCloud& b) {
        return std::isinf(a.staleness) != std::isinf(b.staleness) ? std::isinf(a.staleness)
               : std::isinf(a.staleness)                          ? a.distance < b.distance
                                                                  : a.staleness > b.staleness;
    });
    const int row = m_stale.empty() ? 0 : m_impostors->RowOf(m_stale.front().key);
    int paints = 0;
    for (const FarCloud& far : m_stale) {
        if (paints == kPaintsPerFrame) {
            break;
        }
        if (paints == 0 || m_impostors->RowOf(far.key) == row) {
            Paint(far.key, view);
            ++paints;
        }
    }
}

void CloudLayer::Paint(const CloudImpostors::Key& key, const View& view) {
    const Cloud& cloud = m_clouds[static_cast<std::size_t>(key.cloud)];
    const Vec3 shift = Shift(key);
    m_painted.clear();
    GatherPuffs(cloud, shift, view, m_painted);
    std::ranges::sort(m_painted, std::greater{}, &SeenPuff::distance);
    m_paintedPuffs.clear();
    for (const SeenPuff& seen : m_painted) {
        m_paintedPuffs.push_back({.fromEye = seen.fromEye,
                                  .inCloud = seen.puff->offset,
                                  .scale = Vec2(kPuffWidth, 1) * seen.puff->radius,
                                  .picture = seen.puff->picture,
                                  .opacity = seen.opacity});
    }
    const Ref<Light> sun = Service<RenderSystem>().sun();
    const Vec3 center = cloud.bounds.center + shift;
    m_impostors->Paint(key,
                       {.eye = view.position(),
                        .center = center,
                        .toSun = sun ? -sun->node().forward() : Vec3(0),
                        .reach = cloud.bounds.size * Vec3(0.5F, 1, 0.5F),
                        .texelMetres = 1 / (view.PixelsPerMetre(glm::length(center - view.position())) *
                                            Service<Quality>().renderScale * kImpostorTexelsAPixel)},
                       m_paintedPuffs);
}

/// Far to near, ahead of all the puffs, which are nearer.
void CloudLayer::DrawImpostors(const View& view, DrawList& list) {
    if (!m_impostors) {
        return;
    }
    PaintImpostors(view);
    // The rest of the frame's gathering and the scene's first draws go on meanwhile.
    m_impostors->StartPainting();
    if (m_far.empty()) {
        return;
    }
    std::ranges::sort(m_far, std::greater{}, &FarCloud::distance);
    m_cardMesh->Refill([&](MeshData& mesh) {
        for (const FarCloud& far : m_far) {
            m_impostors->AddCard(far.key, view.position(), mesh);
        }
    });
    list.AddMesh(*m_cardMesh, *m_impostorMaterial, glm::translate(Mat4(1), view.position()));
}

/// Puffs stay upright, so that they do not turn as the camera rolls. In place of a normal, each corner is told where
/// it lies in its cloud: y goes from 0 at the base to 1 at the top, and x and z from -1 to 1.
///
/// A large puff is an octagon round its picture rather than the picture's square: the corners it leaves out are clear,
/// and blended pixels are what a software rasteriser pays most for. A small one is the square, since the rasteriser
/// shades each block of pixels once for every triangle that touches it.
void CloudLayer::AddQuad(const SeenPuff& seen, MeshData& mesh) {
    const Puff& puff = *seen.puff;
    const Quat facing = LookRotation(seen.fromEye);
    const Vec3 reach = seen.cloud->bounds.size * Vec3(0.5F, 1, 0.5F);
    const Vec2 picture(puff.picture % 2, puff.picture / 2);
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const std::span<const Vec2> outline =
        seen.pixels < kSquareBelow ? std::span<const Vec2>(kPuffSquare) : std::span<const Vec2>(kPuffOutline);
    for (const Vec2& corner : outline) {
        const Vec3 offset = facing * Vec3(corner * Vec2(kPuffWidth, 1) * puff.radius, 0);
        mesh.vertices.push_back({seen.fromEye + offset, (puff.offset + offset) / reach,
                                 (picture + Vec2(0.5F, -0.5F) * corner + 0.5F) / 2.0F,
                                 Pack(Color{}.WithAlpha(seen.opacity))});
    }
    for (std::uint32_t i = 2; i < outline.size(); ++i) {
        mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
    }
}

}  // namespace engine
