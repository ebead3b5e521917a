// Chevrons that move with the texture offset, which counts four world units as one.
#include "surface.glsl"

#ifndef VERTEX
uniform vec4 _Rim;

vec3 Paint() {
    vec2 at = (vUv - 0.5) * 4.0;
    float lanes = max(floor(vHalf.x * 0.6 + 0.3), 1.0);
    float fold = abs(fract((vAt.x / vHalf.x * 0.5 + 0.5) * lanes) - 0.5) * 2.0;
    vec3 slats = _Color.rgb * (1.0 - 0.18 * Lines(at.y * 4.0, 0.08));
    vec3 color = mix(slats, _Accent.rgb, Lines((at.y + fold * 0.75) * 0.5, 0.12) * Above(0.72 - fold));
    return mix(color, _Rim.rgb, Above(0.12 - vHalf.x + abs(vAt.x)));
}
#endif
