/*
 * Turns the stored choices into engine values. LoadSettings passes each stored number through the
 * same public setter that serves later changes, so both take one path. A setter applies the value
 * first and then has Publish store and announce it, so listeners find it already in effect.
 */
#include "foundation/setup/graphics_settings_controller.h"

#include "engine/content/content.h"
#include "engine/content/settings.h"
#include "engine/render/post_processing.h"
#include "engine/render/quality.h"
#include "engine/scene/application.h"

namespace VorunGames::Utils {

using engine::Quality;
using engine::Service;
using Controller = GraphicsSettingsController;

namespace {

/// A quality other than 0 or 1 leaves the target as it is.
template <class T>
void Choose(T& target, int quality, T low, T high) {
    // With 0.5 for low and 0.75 for high, quality 1 gives 0.75, while 2 changes nothing here,
    // though Publish still stores and announces it.
    if (quality == 0 || quality == 1) {
        target = quality == 0 ? low : high;
    }
}

void Publish(const Controller::Stored& setting, VorunEvent<int>& onChange, int quality) {
    // Stored before the event, so that a listener that calls Get reads the new value.
    setting.Set(quality);
    onChange.Invoke(quality);
}

}  // namespace

int Controller::Stored::Get() const {
    return Service<engine::Settings>().GetInt(key, fallback);
}

void Controller::Stored::Set(int value) const {
    Service<engine::Settings>().SetInt(key, value);
}

void Controller::Describe(engine::TypeBuilder<Controller>& type) {
    type.Method("LoadSettings", &Controller::LoadSettings)
        .Method("SetImageQuality", &Controller::SetImageQuality)
        .Method("SetObjectsDetails", &Controller::SetObjectsDetails)
        .Method("SetTexturesDetails", &Controller::SetTexturesDetails)
        .Method("SetPostProcessing", &Controller::SetPostProcessing)
        .Method("SetShadows", &Controller::SetShadows)
        .Method("SetTargetFPS", &Controller::SetTargetFPS);
}

void Controller::LoadAndApply() {
    // The hook is static and has no controller to work on, so it loads the asset by name; renaming
    // the asset means changing this text too.
    Service<engine::Content>().Load<Controller>("Graphics Settings Controller")->LoadSettings();
}

void Controller::LoadSettings() {
    // The setters write back what was read, so a fallback becomes a stored value at the first
    // load. Changing a fallback later does not reach settings that were stored this way.
    SetImageQuality(imageQuality.Get());
    SetObjectsDetails(objectsDetails.Get());
    SetTexturesDetails(texturesDetails.Get());
    SetPostProcessing(postProcessing.Get());
    SetShadows(shadows.Get());
    SetTargetFPS(targetFPS.Get());
}

void Controller::SetImageQuality(int quality) {
    Choose(Service<Quality>().renderScale, quality, 0.5F, 0.75F);
    Publish(imageQuality, onImageQualityChange, quality);
}

void Controller::SetObjectsDetails(int quality) {
    // Low quality takes the larger number here, as it does for textureLimit below, because these
    // values hold detail back.
    Choose(Service<Quality>().maximumLod, quality, 1, 0);
    Publish(objectsDetails, onObjectsDetailsChange, quality);
}

void Controller::SetTexturesDetails(int quality) {
    Choose(Service<Quality>().textureLimit, quality, 3, 1);
    Publish(texturesDetails, onTexturesDetailsChange, quality);
}

void Controller::SetPostProcessing(int quality) {
    Choose(Service<Quality>().hdr, quality, false, true);
    Choose(Service<engine::PostProcessing>().active, quality, false, true);
    Publish(postProcessing, onPostProcessingChange, quality);
}

void Controller::SetShadows(int quality) {
    // Not through Choose: every value but 1 turns the shadows off.
    Service<Quality>().shadows = quality == 1;
    Publish(shadows, onShadowsChange, quality);
}

void Controller::SetTargetFPS(int quality) {
    int rate = 0;
    Choose(rate, quality, 30, 60);
    Service<engine::Application>().targetFrameRate = rate;
    Publish(targetFPS, onFPSChange, quality);
}

}  // namespace VorunGames::Utils
