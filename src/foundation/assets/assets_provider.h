#pragma once

#include <vector>

#include "foundation/events/vorun_event.h"

namespace VorunGames::AssetsManagement {

/// Assets and templates. `As<T>()` gives an entry by its class; a template is a Node.
using Assets = std::vector<engine::Ref<engine::Object>>;

class IAssetsProvider {
public:
    virtual ~IAssetsProvider() = default;

    virtual Utils::VorunEvent<Assets>& onAssets() = 0;

    /// Empty unless IsLoaded.
    virtual const Assets& Current() const = 0;
    virtual bool IsLoaded() const = 0;
};

}  // namespace VorunGames::AssetsManagement
