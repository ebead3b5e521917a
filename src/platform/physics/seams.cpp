#include "platform/physics/seams.h"

#include <span>

namespace velk {
namespace {

// Pieces meet to within 0.002, and a lip of that height must not be felt.
constexpr float kLip = 0.0025f;

bool Covers(const ContactPoint& surface, const ContactPoint& touch) {
    return Dot(touch.point - surface.point, surface.normal) <= kLip;
}

/// The deepest touch comes first. Right over a seam the edge is as deep as the surface, give or take the lip, and
/// there the one that the sphere moves along comes before the one that it runs into.
float Rank(const Seams::Candidate& candidate) {
    constexpr float kDepthPerSpeed = 0.1f;
    return candidate.touch.distance + std::min(std::abs(candidate.approach) * kDepthPerSpeed, kLip);
}

/// Whether all touches with the solid `other` lie in one surface, and push across it.
bool OnlyCatchesOn(int other, std::span<const Seams::Candidate> all) {
    constexpr float kSameDirection = 0.9f;
    return std::ranges::any_of(all, [&](const Seams::Candidate& surface) {
        return surface.other != other && std::ranges::all_of(all, [&](const Seams::Candidate& edge) {
                   return edge.other != other || (Covers(surface.touch, edge.touch) &&
                                                  Dot(surface.touch.normal, edge.touch.normal) < kSameDirection);
               });
    });
}

} // namespace

void Seams::SmoothForSphere(std::vector<Candidate>& candidates) {
    if (!areSmoothed || candidates.size() < 2) return;
    std::ranges::stable_sort(candidates, {}, Rank);
    auto kept = candidates.begin();
    for (const Candidate& next : candidates)
        if (std::none_of(candidates.begin(), kept, [&](const Candidate& c) { return Covers(c.touch, next.touch); }))
            *kept++ = next;
    candidates.erase(kept, candidates.end());
}

/// A box in a corner has points that lie in both floor and wall and needs them all, so it only loses whole solids.
void Seams::SmoothForSlider(std::vector<Candidate>& candidates) {
    if (!areSmoothed) return;
    for (std::size_t i = 0; i < candidates.size();) {
        const int other = candidates[i].other;
        if (OnlyCatchesOn(other, candidates))
            std::erase_if(candidates, [other](const Candidate& candidate) { return candidate.other == other; });
        else
            ++i;
    }
}

} // namespace velk
