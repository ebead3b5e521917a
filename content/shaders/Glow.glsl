// Coloured light in the air, which may thin out towards the top of its texture coordinates.
#include "common.glsl"

uniform vec4 _TintColor;
uniform float _Thinning;
varying float vLeft;

#ifdef VERTEX
void main() {
    vLeft = 1.0 - _Thinning * aUv.y;
    gl_Position = worldToClip * localToWorld * vec4(aPosition, 1.0);
}
#else
void main() { result = vec4(_TintColor.rgb, 0.85) * (_TintColor.a * vLeft * vLeft); }
#endif
