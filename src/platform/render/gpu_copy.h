#pragma once

#include <memory>

namespace velk {

/// What the graphics driver holds for a resource.
class GpuCopy {
public:
    GpuCopy() { ++liveCount_; }
    GpuCopy(const GpuCopy&) = delete;
    virtual ~GpuCopy() { --liveCount_; }

    /// How many buffers, textures and programs the driver holds for the game.
    static int liveCount() { return liveCount_; }

    /// Whether the context that it was made in is still there.
    bool isCurrent() const { return generation == currentGeneration; }

private:
    friend class Graphics;

    static inline int currentGeneration = 0;
    static inline int liveCount_ = 0;
    const int generation = currentGeneration;
};

/// Where a resource keeps its GpuCopy. It stays empty until the resource is first drawn, and is not copied with it.
class GpuSlot {
public:
    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot&) {
        Reset();
        return *this;
    }

    template <class Copy, class... Args>
    Copy& GetOrMake(const Args&... args) const {
        if (!isFilled()) copy = std::make_unique<Copy>(args...);
        return static_cast<Copy&>(*copy);
    }
    bool isFilled() const { return copy && copy->isCurrent(); }
    void Reset() const { copy.reset(); }

private:
    mutable std::unique_ptr<GpuCopy> copy;
};

} // namespace velk
