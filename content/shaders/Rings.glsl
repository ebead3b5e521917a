// Rings about the middle of a face, which may run outwards.
#include "surface.glsl"

#ifndef VERTEX
uniform float _Rings; // To a unit.
uniform float _Pace;

vec3 Paint() { return mix(_Color.rgb, _Accent.rgb, Lines(length(vAt) * _Rings - seconds * _Pace, 0.2)); }
#endif
