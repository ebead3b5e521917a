/*
 * Packs a set of layers into 32 bits, one per layer, so layer 3 alone is 8.
 */
#pragma once

#include <cstdint>

namespace velk {

/// A set of the layers 0 to 31.
struct LayerMask {
    static constexpr int kLayerCount = 32;

    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    template <class... Layers>
    static constexpr LayerMask Of(Layers... layers) {
        // Each layer must be in 0 to 31, as a wider shift is undefined.
        return {((1u << layers) | ...)};
    }
    constexpr bool Has(int layer) const { return layer >= 0 && layer < kLayerCount && (bits >> layer & 1u); }
    bool operator==(const LayerMask&) const = default;
};

} // namespace velk
