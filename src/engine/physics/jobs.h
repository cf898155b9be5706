#pragma once

#include <algorithm>

namespace engine {

/// Calls `job.Execute(index)` for every index below `count`, a batch at a time, and returns when all are done.
/// A job writes only its own output for that index, so that batches are independent. They run on the calling
/// thread and in order, because casts are not thread-safe and outcomes must repeat.
template <class Job>
void RunJob(Job&& job, int count, int batchSize) {
    for (int first = 0; first < count; first += batchSize) {
        for (int index = first; index < std::min(first + batchSize, count); ++index) {
            job.Execute(index);
        }
    }
}

}  // namespace engine
