/*
 * Describes the build's version to content and puts it on screen, failing loudly when no BuildInfo
 * can be found.
 */
#include "foundation/setup/build_info.h"

#include "engine/content/content.h"
#include "engine/ui/text.h"

BuildInfo::BuildInfo() : version(AEROVANTA_VERSION), buildNumber(AEROVANTA_BUILD_NUMBER) {}

void BuildInfo::Describe(engine::TypeBuilder<BuildInfo>& type) {
    type.Field("version", &BuildInfo::version).Field("buildNumber", &BuildInfo::buildNumber);
}

void UIAppVersion::OnStarted() {
    for (const engine::Ref<engine::Object>& resource : engine::Service<engine::Content>().LoadResources("")) {
        if (const auto info = resource.As<BuildInfo>()) {
            // The first match ends the search: version 1.4 with build number 27 is shown as
            // 1.4.27.
            Find<engine::Text>()->SetText(info->Full());
            return;
        }
    }
    engine::Fail("The resources folder holds no BuildInfo.");
}
