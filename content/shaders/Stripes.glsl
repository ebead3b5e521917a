// Stripes of the accent colour, straight or folded into chevrons, within a rim.
#define GLOSSY
#include "surface.glsl"

#ifndef VERTEX
uniform vec2 _Stripes; // How many there are to a unit, across the face and along it.
uniform float _Fold;
uniform float _Share;
uniform vec4 _Rim;
uniform float _RimWidth;

vec3 Paint() {
    float phase = dot(vec2(mix(vAt.x, abs(vAt.x), _Fold), vAt.y), _Stripes);
    vec3 color = mix(_Color.rgb, _Accent.rgb, Lines(phase, _Share * 0.5));
    return mix(color, _Rim.rgb, _RimWidth > 0.0 ? Rim(_RimWidth) : 0.0);
}
#endif
