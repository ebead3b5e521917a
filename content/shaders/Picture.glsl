#include "flat.glsl"

#ifndef VERTEX
const float kSharpening = -0.4;

void main() { result = texture(picture, vUv, kSharpening) * vColor; }
#endif
