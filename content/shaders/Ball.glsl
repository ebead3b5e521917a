// A band between two lines, and a dot at either pole, so that a spin shows. For a sphere about its origin.
#define GLOSSY
#include "surface.glsl"

#ifndef VERTEX
uniform vec4 _Line;

vec3 Paint() {
    float latitude = abs(normalize(vLocal).y);
    vec3 color = mix(_Color.rgb, _Line.rgb, Above(0.285 - latitude));
    color = mix(color, _Accent.rgb, Above(max(0.24 - latitude, latitude - 0.955)));
    // Little light gets under a ball.
    return color * mix(vec3(0.8, 0.68, 0.62), vec3(1.05, 1.04, 1.0), smoothstep(-0.8, 0.3, vNormal.y));
}
#endif
