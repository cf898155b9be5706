#pragma once

#include "engine/core/geometry.h"
#include "engine/net/payload.h"

namespace support {

/// A hit as the remote calls of the aircraft carry it, with no point, velocity or normal.
inline engine::Payload HitPayload(int dealer, int receiver, float value) {
    return {dealer, receiver, value, engine::Vec3{}, engine::Vec3{}, engine::Vec3{}};
}

}  // namespace support
