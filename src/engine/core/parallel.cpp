/*
 * Shares jobs among threads through one atomic counter, with the calling thread working too.
 */
#include "engine/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace engine {

void RunInParallel(const std::vector<std::function<void()>>& work) {
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t i = next++; i < work.size(); i = next++) {
            try {
                work[i]();
            } catch (...) {
                // Left for the caller to find undone.
            }
        }
    };
    const std::size_t helpers = std::min<std::size_t>(std::max(std::thread::hardware_concurrency(), 1U), work.size());
    // Declared after next and takeTurns, so the threads join before what they refer to is
    // destroyed.
    std::vector<std::jthread> threads;
    // Starts at 1 for the caller: 8 cores and 3 jobs start two threads.
    for (std::size_t i = 1; i < helpers; ++i) {
        threads.emplace_back(takeTurns);
    }
    takeTurns();
}

}  // namespace engine
