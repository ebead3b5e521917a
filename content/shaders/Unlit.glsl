// A texture, tinted, whatever the light.
#include "common.glsl"

uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec3 _MainTexOffset; // With the bias of its mipmaps.
varying vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv + _MainTexOffset.xy;
    gl_Position = worldToClip * localToWorld * vec4(aPosition, 1.0);
}
#else
void main() { result = texture(_MainTex, vUv, _MainTexOffset.z) * vec4(_Color.rgb, 1.0) * _Color.a; }
#endif
