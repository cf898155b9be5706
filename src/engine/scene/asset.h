#pragma once

#include <functional>

#include "engine/scene/type_info.h"

namespace engine {

/// Shared data that outlives scenes. The world owns it; content loads it on first use, and code makes one with
/// World::MakeAsset.
class Asset : public Object {
public:
    const std::string& name() const final { return m_name; }
    const TypeInfo* type() const final { return m_type; }

    /// Once its fields, and those of all it refers to, are read. Throwing refuses the content.
    virtual void OnLoaded() {}

    /// Asked just before OnLoaded, for slow work that reads files and touches nothing but the asset itself, such as
    /// decoding a picture. The work runs off the main thread, alongside that of the other assets loaded at the same
    /// time, and ends before OnLoaded, which does whatever it left undone.
    virtual std::function<void()> ReadAhead() { return {}; }
    virtual void OnUnloaded() {}

private:
    friend class World;

    std::string m_name;
    const TypeInfo* m_type = nullptr;
};

}  // namespace engine
