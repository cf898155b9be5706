#include "engine/render/shadow_box.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/view.h"

namespace engine {
namespace {

/// A shadow that falls further than this is too small and too soft to be missed.
constexpr float kLongestShadow = 400;

/// The width goes up in steps of this ratio, so that the shadows' edges do not swim while it holds.
constexpr float kWidthStep = 1.25F;

}  // namespace

std::optional<ShadowBox> ShadowBox::Around(const std::vector<DrawList::Item>& casters, const Vec3& eye,
                                           const Quat& sun) {
    if (casters.empty()) {
        return std::nullopt;
    }
    ShadowBox box;
    box.m_eye = eye;
    box.m_toLight = glm::mat4_cast(glm::inverse(sun));

    const Mat4 fromWorld = glm::translate(box.m_toLight, -eye);
    const auto inLight = [&](const DrawList::Item& caster) {
        return Transformed(caster.mesh->bounds(), fromWorld * caster.transform);
    };
    Bounds all = inLight(casters.front());
    for (const DrawList::Item& caster : casters) {
        all.Enclose(inLight(caster));
    }

    const float needed = std::max(all.extents().x, all.extents().y) * 1.02F + 0.1F;
    const float half = std::pow(kWidthStep, std::ceil(std::log(needed) / std::log(kWidthStep)));
    box.m_extents = {half, half, all.extents().z + 1};

    // Moving by whole texels of the world keeps the shadows of things at rest still while the camera moves.
    const Vec2 origin(fromWorld[3]);
    box.m_center = {glm::round((Vec2(all.center) - origin) / box.texel()) * box.texel() + origin, all.center.z};
    return box;
}

Mat4 ShadowBox::ToClipSpace() const {
    return glm::translate(glm::scale(Mat4(1), 1.0F / m_extents), -m_center) * m_toLight;
}

bool ShadowBox::Shades(const Bounds& bounds) const {
    const Bounds lit = Transformed({bounds.center - m_eye, bounds.size}, m_toLight);
    const Vec3 gap = glm::abs(lit.center - m_center) - lit.extents() - m_extents;
    return gap.x < 0 && gap.y < 0 && gap.z < (lit.center.z > m_center.z ? kLongestShadow : 0);
}

bool ShadowBox::Covers(const ShadowBox& other) const {
    // Each box is placed from its own eye, so the same place may differ in the last bits.
    const auto matches = [&](const Vec3& here, const Vec3& there) {
        return glm::all(glm::lessThan(glm::abs(here - there), Vec3(texel() * 1e-3F)));
    };
    const auto inWorld = [](const ShadowBox& box) { return box.m_center + Vec3(box.m_toLight * Vec4(box.m_eye, 0)); };
    return m_toLight == other.m_toLight && matches(m_extents, other.m_extents) &&
           matches(inWorld(*this), inWorld(other));
}

}  // namespace engine
