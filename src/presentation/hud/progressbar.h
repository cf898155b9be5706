#pragma once

#include "engine/prelude.h"
#include "engine/ui/text.h"

/// Shows a fraction by the width of its first child, which is anchored to the left edge.
class Progressbar final : public engine::Component {
public:
    engine::Ref<engine::Text> text;  ///< Optional.
    std::string format = "F0";

    static void Describe(engine::TypeBuilder<Progressbar>& type);

    void Set(float value);
};
