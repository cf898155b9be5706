#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/prelude.h"

namespace VorunGames::UI {

/// The least move that takes a box off a disc: straight up when `away` is 1 or down when it is -1, or sideways, right
/// when `side` is 1 or left when it is -1, whichever is shorter. Zero when the box already lies clear of it.
engine::Vec2 ClearOfDisc(const engine::Rect& box, const engine::Vec2& centre, float radius, float away, float side);

/// Keeps the labels of the markers below it off the sight's ring, so that a target straight ahead keeps its name and
/// distance legible. A label near the sight moves away from its marker's centre, or sideways to the side on which the
/// marker lies, whichever is shorter, just far enough to clear the ring, and by less as the ring fades out. A marker
/// away from the sight keeps its labels where its animator puts them.
class UIMarkerLabelsClearance final : public engine::Component {
public:
    /// The ring to keep clear; its drawn width is the ring's.
    engine::Ref<engine::Node> sight;
    /// Below each marker, the nodes that hold its labels. Nothing else may move them.
    std::vector<std::string> labels;
    /// Canvas units kept between the ring and a label.
    float margin = 6;

    static void Describe(engine::TypeBuilder<UIMarkerLabelsClearance>& type);

private:
    struct Ring {
        engine::Vec2 centre;
        float radius = 0;
        float visibility = 0;
    };

    void OnLateFrame() override;
    void Clear(engine::Node& marker, const Ring& ring);

    /// The side to which each marker's labels went last, so that one at the sight's centre does not flicker.
    std::map<engine::Ref<engine::Node>, float> m_sides;
};

}  // namespace VorunGames::UI
