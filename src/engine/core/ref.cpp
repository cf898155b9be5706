/*
 * Words the error by the kept id, which outlives the object.
 */
#include "engine/core/ref.h"

#include "engine/core/error.h"

namespace engine {

void RefBase::ThrowEmpty() const {
    throw Error(m_instanceId == 0 ? "Used a reference that holds no object." : "Used an object that no longer exists.");
}

}  // namespace engine
