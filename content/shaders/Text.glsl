// A distance field with its edge at one half, cut out a pixel wide.
#include "flat.glsl"

#ifndef VERTEX
void main() {
    float inside = textureLod(picture, vUv, 0.0).r - 0.5;
    float pixel = length(vec2(dFdx(inside), dFdy(inside))) + 1e-5;
    result = vColor * clamp(inside / pixel + 0.5, 0.0, 1.0);
}
#endif
