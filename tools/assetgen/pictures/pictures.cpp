// A description maps each picture's name to its `size`, its `layers` from the bottom up (shapes, each with an optional
// `paint`), and an optional `halo: [width, colour]`: a soft rim that sets the layers off from whatever lies behind.

#include "assetgen/generators.h"
#include "assetgen/image.h"
#include "assetgen/pictures/paint.h"
#include "assetgen/pictures/shape.h"
#include "engine/content/plain_values.h"

namespace assetgen {
namespace {

using namespace engine;

struct Layer {
    Shape shape;
    Paint paint;
};

struct Halo {
    float width = 0;
    Color color;
};

Halo ReadHalo(const Value* halo) {
    if (halo == nullptr) {
        return {};
    }
    if (halo->items().size() != 2) {
        halo->Fail("expected [width, colour]");
    }
    return {halo->items()[0].AsFloat(), Read<Color>(halo->items()[1])};
}

void PaintPixel(Image& image, int x, int y, const std::vector<Layer>& layers, const Halo& halo) {
    const Vec2 point(x + 0.5F - image.width() * 0.5F, image.height() * 0.5F - y - 0.5F);
    if (halo.width > 0) {
        float nearest = halo.width;
        for (const Layer& layer : layers) {
            nearest = std::min(nearest, layer.shape(point));
        }
        image.Blend(x, y, halo.color.WithAlpha(halo.color.a * (1 - glm::smoothstep(0.0F, halo.width, nearest))));
    }
    for (const Layer& layer : layers) {
        // Even a clear pixel takes the first colour near it, which filtering would otherwise darken the edges with.
        const Color color = layer.paint.At(point, layer.shape(point));
        if (color.a > 0 || (halo.width == 0 && &layer == &layers.front())) {
            image.Blend(x, y, color);
        }
    }
}

Image Draw(const Value& description) {
    description.AllowKeys({"size", "layers", "halo"});
    const glm::ivec2 size(Read<Vec2>(description["size"]));
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > 4096) {
        description.Fail("a picture's sides are from 1 to 4096 pixels");
    }
    std::vector<Layer> layers;
    for (const Value& layer : description["layers"].items()) {
        const Value* paint = layer.Find("paint");
        layers.push_back({ReadShape(layer), Paint(paint != nullptr ? *paint : Value())});
    }
    const Halo halo = ReadHalo(description.Find("halo"));

    Image image(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            PaintPixel(image, x, y, layers, halo);
        }
    }
    return image;
}

}  // namespace

void GeneratePictures(const Value& description, const std::filesystem::path& folder) {
    for (const auto& [name, picture] : description.entries()) {
        Draw(picture).WritePng(folder / (name + ".png"));
    }
}

}  // namespace assetgen
