// A slab in shards, each of its own shade.
#include "surface.glsl"

#ifndef VERTEX
uniform float _RimWidth;

vec2 Zigzag(vec2 x) { return abs(fract(x) - 0.5); }

vec3 Paint() {
    vec2 at = mat2(0.8, 0.45, -0.45, 0.8) * vAt + 0.3;
    at += 0.55 * Zigzag(at.yx * 0.73) + 0.16 * Zigzag(at.yx * 2.1 + at * 0.6);
    float crack = max(Lines(at.x, 0.028), Lines(at.y, 0.028));
    vec3 shard = _Color.rgb * (0.9 + 0.12 * Hash(floor(at)));
    float dashes = Rim(_RimWidth) * Lines((vAt.x + vAt.y) * 2.0, 0.3);
    return mix(shard, _Color.rgb * _Accent.rgb, max(crack, dashes));
}
#endif
