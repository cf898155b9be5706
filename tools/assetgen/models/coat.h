#pragma once

#include <functional>

#include "assetgen/models/model.h"

namespace assetgen::models {

/// One colour sprayed through masks. The masks lie in the model's space, so a stripe or a blotch of camouflage runs
/// on from one part to the next.
class Coat {
public:
    explicit Coat(const Value& description);

    bool Reaches(const Look& part) const;
    void Apply(const Vertex& point, Vec3& color) const;

    /// How much paint it lets through to a point, in 0..1.
    using Mask = std::function<float(const Vertex&)>;

private:
    Color m_color;
    std::vector<std::string> m_parts;  ///< None means all.
    std::vector<Mask> m_masks;
};

}  // namespace assetgen::models
