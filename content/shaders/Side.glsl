// The side of a slab: a band of the accent colour along its top, and darker towards its foot.
#include "surface.glsl"

#ifndef VERTEX
uniform float _RimWidth;

vec3 Paint() {
    float depth = vHalf.y - vAt.y;
    return mix(_Color.rgb * (1.0 - 0.3 * min(depth, 0.6)), _Accent.rgb, Above(_RimWidth - depth));
}
#endif
