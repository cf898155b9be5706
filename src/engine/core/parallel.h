#pragma once

#include <functional>
#include <vector>

namespace engine {

/// Runs each piece of work once, spread over the machine's cores, and returns when all are done. Each must touch only
/// what is its own; what one throws is caught and dropped, so work that may fail leaves its result unset for the caller
/// to notice.
void RunInParallel(const std::vector<std::function<void()>>& work);

}  // namespace engine
