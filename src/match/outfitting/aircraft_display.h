#pragma once

#include "engine/content/asset_store.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "match/outfitting/aircraft.h"

namespace VorunGames::Outfitting {

/// What follows an aircraft's name in the term of its second line, and in the key of its icon.
inline constexpr const char* ADDITIONAL_NAME = "-additional";
inline constexpr const char* ICON = "-icon";

void ShowNames(const Aircraft& aircraft, engine::Text& main, engine::Text& additional);

/// Loads an aircraft's icon into a picture, and holds it until the next request or its own end.
class IconRequest final : public engine::Object {
public:
    void Show(const Aircraft& aircraft, const engine::Ref<engine::Picture>& picture);

private:
    void OnDone();

    std::shared_ptr<engine::AssetLoad> m_op;
    engine::Ref<engine::Picture> m_picture;
};

}  // namespace VorunGames::Outfitting
