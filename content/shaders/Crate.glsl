// Planks within a frame, with a brace from corner to corner.
#include "surface.glsl"

#ifndef VERTEX
vec3 Paint() {
    float beam = 0.26 * min(min(vHalf.x, vHalf.y), 0.8);
    vec2 inside = vHalf - abs(vAt);
    float offBrace = abs(dot(vAt, normalize(vec2(vHalf.y, -vHalf.x))));
    float intoFrame = max(beam - min(inside.x, inside.y), beam * 0.5 - offBrace);
    float planks = Cells(0.25).y;
    vec3 color = _Color.rgb * (0.92 + 0.1 * Hash(vec2(floor(planks), 1.0))) * (1.0 - 0.3 * Lines(planks, 0.06));
    color *= 1.0 - 0.3 * Saturate(1.0 + intoFrame * 16.0);
    return mix(color, _Accent.rgb, Above(intoFrame));
}
#endif
