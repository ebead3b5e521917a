// Tiles that fit their face, every other one a little darker, within a rim of the accent colour.
#include "surface.glsl"

#ifndef VERTEX
uniform vec4 _Joint;
uniform float _TileSize;
uniform float _Checker;
uniform float _RimWidth;

vec3 Paint() {
    vec2 cells = Cells(_TileSize);
    float joint = max(Lines(cells.x, 0.018), Lines(cells.y, 0.018));
    float odd = abs(Lines(cells.x * 0.5 + 0.25, 0.25) - Lines(cells.y * 0.5 + 0.25, 0.25));
    vec3 color = mix(_Color.rgb, _Joint.rgb, max(0.8 * joint, _Checker * odd));
    return mix(color, _Accent.rgb, _RimWidth > 0.0 ? Rim(_RimWidth) : 0.0);
}
#endif
