#pragma once

#include "assetgen/models/model.h"

namespace assetgen::models {

/// The light that is baked into a model: an ambient one that nearby surfaces block, and lamps.
class Lighting {
public:
    /// `description` is `{ambient, shade, lamps: [{at: [places], color, range}]}`.
    Lighting(const Model& model, const Value& description);

    /// What the colour of that point is multiplied by.
    Vec3 At(const Vertex& point) const;

    /// The light changes little over this distance.
    float grain() const { return m_cellSize * 1.5F; }

private:
    struct Lamp {
        Vec3 position;
        Vec3 color;
        float range = 0;
    };

    void AddLamps(const Value& description);
    void Fill(const Vec3& a, const Vec3& b, const Vec3& c);
    std::optional<std::size_t> Cell(const Vec3& point) const;
    float Openness(const Vertex& point) const;

    Vec3 m_ambient;
    float m_shade;
    std::vector<Lamp> m_lamps;
    std::vector<Vec3> m_rays;
    Vec3 m_corner;
    float m_cellSize = 0;
    std::vector<bool> m_solid;
};

}  // namespace assetgen::models
