#pragma once

#include "engine/content/type_builder.h"
#include "engine/input/input.h"

namespace engine {

/// The base of touch controls that stand in for a control of a device.
class OnScreenControl : public Component {
public:
    static void Describe(TypeBuilder<OnScreenControl>& type) {
        type.Field("controlPath", &OnScreenControl::m_controlPath);
    }

    const std::string& controlPath() const { return m_controlPath; }

    void CheckContent() override {
        if (!m_controlPath.empty() && !FindControl(m_controlPath)) {
            Fail("there is no control \"{}\"", m_controlPath);
        }
    }

private:
    std::string m_controlPath;
};

}  // namespace engine
