/*
 * Turns a description into a model's materials, nodes and smooth pieces. ReadModel reads the
 * materials first, because ReadLook finds them by name, and then walks the tree of parts with
 * AddPart. A part's look and placement pass down to the parts inside it, while its own shape goes
 * through Placed and SmoothPatches and ends as pieces in model space. Pieces refer to materials
 * and nodes by index, so once parts are being read both lists may grow only at the end.
 */
#include "assetgen/models/model.h"

#include <glm/gtc/matrix_transform.hpp>

#include "assetgen/models/shapes.h"

namespace assetgen::models {
namespace {

Material ReadMaterial(const std::string& name, const Value& value) {
    value.AllowKeys({"color", "emissive", "metallic", "roughness", "painted", "unlit", "doubleSided"});
    const Material plain;
    return {name,
            Read(value, "color", plain.color),
            Read(value, "emissive", plain.emissive),
            Read(value, "metallic", plain.metallic),
            Read(value, "roughness", plain.roughness),
            Read(value, "painted", plain.painted),
            Read(value, "unlit", plain.unlit),
            Read(value, "doubleSided", plain.doubleSided)};
}

Look ReadLook(const Value& part, Look look, const std::vector<Material>& materials) {
    if (const Value* name = part.Find("material")) {
        // An unknown name gives an index one past the last material, which the check below relies
        // on.
        look.material = std::ranges::find(materials, name->AsText(), &Material::name) - materials.begin();
        if (look.material == materials.size()) {
            name->Fail("there is no material '{}'", name->AsText());
        }
    }
    look.name = Read(part, "name", look.name);
    look.color = Read(part, "color", look.color);
    look.detail = Read(part, "detail", look.detail);
    look.coarse = Read(part, "coarse", look.coarse);
    look.shaded = Read(part, "shaded", look.shaded);
    return look;
}

// The factors act from right to left: scale, then turn, then shift. `at` is therefore not affected
// by the value's own turn or scale.
Mat4 Placement(const Value& value) {
    return glm::translate(Mat4{1}, Read(value, "at", Vec3{})) * glm::mat4_cast(Read(value, "turn", Quat{})) *
           glm::scale(Mat4{1}, Read(value, "scale", Vec3{1}));
}

/// Where each copy of a part goes. `repeat` steps on within the part's own placement; `mirror` adds the left side.
std::vector<Mat4> Placements(const Value& part) {
    const Value& repeat = Optional(part, "repeat");
    repeat.AllowKeys({"count", "at", "turn"});
    std::vector<Mat4> placements;
    Mat4 placement = Placement(part);
    for (int copy = ReadCount(repeat, "count", 1); copy > 0; --copy) {
        placements.push_back(placement);
        if (Read(part, "mirror", false)) {
            // Multiplying from the left reflects the placed copy across x = 0 of the parent's
            // space, so a copy at x = 2 gets a twin at x = -2.
            placements.push_back(glm::scale(Mat4{1}, {-1, 1, 1}) * placement);
        }
        // Multiplying from the right measures the step in the frame of the copy before. With a
        // part at the origin scaled by 2 and a step of 1 along x, three copies land at x = 0, 2
        // and 4.
        placement *= Placement(repeat);
    }
    return placements;
}

Grid Placed(Grid grid, const Mat4& placement) {
    for (Row& row : grid) {
        for (Vec3& point : row) {
            point = placement * Vec4(point, 1);
        }
        // A reflection flips the side that the grid faces. Reversing the points within each row
        // flips it back.
        if (glm::determinant(placement) < 0) {
            std::ranges::reverse(row);
        }
    }
    return grid;
}

/// An upright hinge becomes its node's y. Any other becomes its x, pointing right on both sides of the aircraft.
Node HingeNode(const Hinge& hinge, const Mat4& placement) {
    const Vec3 origin = placement * Vec4(hinge.origin, 1);
    // With w = 0 the axis takes the turn and scale but not the shift.
    const Vec3 axis = glm::normalize(Vec3(placement * Vec4(hinge.axis, 0)));
    if (std::abs(axis.y) > std::abs(axis.x)) {
        return {hinge.name, origin, Quat(engine::kUp, axis)};
    }
    return {hinge.name + (origin.x < 0 ? " Left" : " Right"), origin, Quat(engine::kRight, axis.x < 0 ? -axis : axis)};
}

// Nodes are matched by name alone: the first hinge of a name sets the position and rotation, and
// later ones only share its index.
std::size_t FindOrAdd(std::vector<Node>& nodes, const Node& node) {
    const std::size_t index = std::ranges::find(nodes, node.name, &Node::name) - nodes.begin();
    if (index == nodes.size()) {
        nodes.push_back(node);
    }
    return index;
}

void AddPart(const Value& part, const Look& inherited, const Mat4& parent, Model& model) {
    part.AllowKeys({"name",   "material", "color", "detail", "coarse", "shaded", "at",     "turn",   "scale",
                    "repeat", "mirror",   "parts", "loft",   "wing",   "lathe",  "ball",   "tube",   "box",
                    "sheet",  "sides",    "steps", "arc",    "open",   "bands",  "radius", "control"});
    const Look look = ReadLook(part, inherited, model.materials);
    const std::vector<Surface> surfaces = ReadShape(part);
    // The children are added again under each copy, so a count of 3 with `mirror` yields 6 copies
    // of everything inside the part.
    for (const Mat4& local : Placements(part)) {
        const Mat4 placement = parent * local;
        for (const Surface& surface : surfaces) {
            const std::size_t node = surface.hinge ? FindOrAdd(model.nodes, HingeNode(*surface.hinge, placement)) : 0;
            for (Patch& patch : SmoothPatches(Placed(surface.grid, placement))) {
                model.pieces.push_back({std::move(patch), look, node});
            }
        }
        for (const Value& child : Optional(part, "parts").items()) {
            AddPart(child, look, placement, model);
        }
    }
}

}  // namespace

Model ReadModel(const Value& description) {
    Model model;
    // This has to stay the first node, because pieces without a hinge get index 0.
    model.nodes.push_back({"Body"});
    model.coarseTolerance = Read(description, "coarseTolerance", 0.1F);
    for (const auto& [name, material] : description["materials"].entries()) {
        model.materials.push_back(ReadMaterial(name, material));
    }
    for (const Value& part : description["parts"].items()) {
        AddPart(part, {}, Mat4{1}, model);
    }
    // A look starts out with material 0, so an empty list would leave pieces with an index to
    // nothing.
    if (model.materials.empty() || model.pieces.empty()) {
        description.Fail("a model needs a material and a shape");
    }
    for (const auto& [name, position] : Optional(description, "markers").entries()) {
        model.nodes.push_back({name, Read<Vec3>(position)});
    }
    return model;
}

}  // namespace assetgen::models
