// A dotted band and two caps, so that a turn about any axis shows. For a sphere that is 1 across.
#define GLOSSY
#include "surface.glsl"

#ifndef VERTEX
uniform vec4 _Line;

vec3 Paint() {
    vec3 at = abs(normalize(vLocal));
    float intoBand = max(0.25 - at.y, at.y - 0.93);
    vec3 color = mix(_Color.rgb, _Accent.rgb, Above(intoBand));
    return mix(color, _Line.rgb, Above(max(at.x, at.z) - 0.992));
}
#endif
