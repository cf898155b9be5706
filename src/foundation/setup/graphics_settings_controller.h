#pragma once

#include "engine/prelude.h"
#include "foundation/events/vorun_event.h"

namespace VorunGames::Utils {

/// The six graphics settings, each 0 for low or 1 for high.
class GraphicsSettingsController final : public engine::Asset {
public:
    /// One stored integer. Set only stores it; the controller's methods also apply and announce it.
    struct Stored {
        const char* key;
        int fallback;

        int Get() const;
        void Set(int value) const;
    };

    static constexpr const char* IMAGE_QUALITY = "image-quality";
    static constexpr const char* OBJECTS_DETAILS = "objects-details";
    static constexpr const char* TEXTURES_DETAILS = "textures-details";
    static constexpr const char* POST_PROCESSING = "post-processing";
    static constexpr const char* SHADOWS = "shadows";
    static constexpr const char* TARGET_FPS = "target-fps";

    static constexpr Stored imageQuality{IMAGE_QUALITY, 0};
    static constexpr Stored objectsDetails{OBJECTS_DETAILS, 1};
    static constexpr Stored texturesDetails{TEXTURES_DETAILS, 1};
    static constexpr Stored postProcessing{POST_PROCESSING, 1};
    static constexpr Stored shadows{SHADOWS, 1};
    static constexpr Stored targetFPS{TARGET_FPS, 0};

    VorunEvent<int> onImageQualityChange;
    VorunEvent<int> onObjectsDetailsChange;
    VorunEvent<int> onTexturesDetailsChange;
    VorunEvent<int> onPostProcessingChange;
    VorunEvent<int> onShadowsChange;
    VorunEvent<int> onFPSChange;

    static void Describe(engine::TypeBuilder<GraphicsSettingsController>& type);

    /// A start-up hook.
    static void LoadAndApply();

    /// Applies, stores and announces all six as they are stored.
    void LoadSettings();

    void SetImageQuality(int quality);
    void SetObjectsDetails(int quality);
    void SetTexturesDetails(int quality);
    void SetPostProcessing(int quality);
    void SetShadows(int quality);
    void SetTargetFPS(int quality);
};

}  // namespace VorunGames::Utils
