#pragma once

#include "engine/prelude.h"

/// The version of this build. Content places one in the resources folder; the figures default to the build's own.
class BuildInfo final : public engine::Asset {
public:
    BuildInfo();

    std::string version;
    std::string buildNumber;

    static void Describe(engine::TypeBuilder<BuildInfo>& type);

    std::string Full() const { return version + "." + buildNumber; }
    const std::string& Short() const { return version; }
    const std::string& BuildNumber() const { return buildNumber; }
};

/// Shows the first BuildInfo of the resources folder in the text on its node.
class UIAppVersion final : public engine::Component {
    void OnStarted() override;
};
