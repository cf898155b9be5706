/*
 * Sizes a bar's fill and writes its optional text from one value.
 */
#include "presentation/hud/progressbar.h"

#include "engine/core/format.h"
#include "engine/ui/rect_transform.h"

void Progressbar::Describe(engine::TypeBuilder<Progressbar>& type) {
    type.Field("text", &Progressbar::text).Field("format", &Progressbar::format).Method("Set", &Progressbar::Set);
}

void Progressbar::Set(float value) {
    // In a bar 200 wide, 0.25 makes the fill 50 wide.
    node().child(0).Find<engine::RectTransform>()->size.x = engine::RectOf(node()).width() * value;
    if (text) {
        text->SetText(engine::FormatNumber(value, format));
    }
}
