#pragma once

namespace engine::gl {

/// A mark in the stream of commands, to wait until the graphics card has done all that came before it.
class Fence {
public:
    Fence() = default;
    Fence(const Fence&) = delete;
    Fence& operator=(const Fence&) = delete;
    ~Fence();

    /// Moves the mark to the end of what was asked so far.
    void Set();

    /// Returns at once when no mark is set. The mark is gone afterwards.
    void Wait();

private:
    void Forget();

    void* m_sync = nullptr;
};

}  // namespace engine::gl
