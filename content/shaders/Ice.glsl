// Large panes, with slanting gleams that slide over them as the eye moves.
#include "surface.glsl"

#ifndef VERTEX
vec3 Paint() {
    vec3 sight = normalize(vWorld - eye);
    float slant = vAt.x * 0.3 + vAt.y * 0.17 + (sight.x + sight.z) * 0.5;
    float gleams = 0.5 * Lines(slant, 0.09) + 0.4 * Lines(slant + 0.17, 0.02);
    vec2 cells = Cells(2.0);
    float joint = max(Lines(cells.x, 0.008), Lines(cells.y, 0.008));
    float grazing = 1.0 + dot(sight, vNormal);
    vec3 color = _Color.rgb * (0.96 + 0.06 * Hash(floor(cells)));
    return mix(color, _Accent.rgb, Saturate(max(gleams, 0.7 * joint) + 0.45 * grazing * grazing * grazing));
}
#endif
