/*
 * Shows an aircraft's translated names and its icon, all found by keys built from its name: f4
 * gives the terms f4 and f4-additional, and the icon f4-icon.
 */
#include "match/outfitting/aircraft_display.h"

#include "engine/content/locale.h"
#include "engine/core/format.h"
#include "engine/render/texture.h"

namespace VorunGames::Outfitting {

void ShowNames(const Aircraft& aircraft, engine::Text& main, engine::Text& additional) {
    auto& locale = engine::Service<engine::Locale>();
    main.SetText(engine::ToUpper(locale.Translate(aircraft.aircraft())));
    additional.SetText(engine::ToUpper(locale.Translate(aircraft.aircraft() + ADDITIONAL_NAME)));
}

void IconRequest::Show(const Aircraft& aircraft, const engine::Ref<engine::Picture>& picture) {
    m_picture = picture;
    m_op = engine::Service<engine::AssetStore>().Load({aircraft.aircraft() + ICON});
    m_op->onDone.AddListener(engine::Bind(this, &IconRequest::OnDone));
}

void IconRequest::OnDone() {
    // A load that brought no asset leaves the picture's texture as it was.
    if (!m_op->assets().empty()) {
        m_picture->texture = m_op->assets().front().As<engine::Texture>();
    }
}

}  // namespace VorunGames::Outfitting
