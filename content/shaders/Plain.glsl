// One colour, as glossy as it likes.
#define GLOSSY
#include "surface.glsl"

#ifndef VERTEX
vec3 Paint() { return _Color.rgb; }
#endif
