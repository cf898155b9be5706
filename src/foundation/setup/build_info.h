#pragma once

#include "engine/prelude.h"

/// The build writes one into the resources folder.
class BuildInfo final : public engine::Asset {
public:
    std::string version = "0.0.0";
    std::string buildNumber = "0";

    static void Describe(engine::TypeBuilder<BuildInfo>& type);

    std::string Full() const { return version + "." + buildNumber; }
    const std::string& Short() const { return version; }
    const std::string& BuildNumber() const { return buildNumber; }
};

/// Shows the first BuildInfo of the resources folder in the text on its node.
class UIAppVersion final : public engine::Component {
    void OnStarted() override;
};
