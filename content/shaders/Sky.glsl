// A gradient, worked out for each vertex; a panorama of clouds that lightens or darkens it; and the sun's glow.
#include "common.glsl"

uniform mat4 directionToClip;
uniform vec4 _Zenith;
uniform vec4 _Sky;
uniform vec4 _Haze;
uniform vec4 _Depth;
uniform vec4 _Sun;
uniform vec4 _CloudLight;
uniform vec4 _CloudShade;
uniform sampler2D _MainTex; // From straight down to 10 degrees up; mid grey leaves the gradient as it is.

varying vec3 vColor;
varying vec2 vUv;
varying vec3 vFromSun;

#ifdef VERTEX
const float kHorizon = -0.13; // From this high up, it lies well below eye level.
const vec3 kSun = vec3(0.52, -0.035, 0.852);

void main() {
    float height = aPosition.y - kHorizon;
    vec3 above = mix(mix(_Sky.rgb, _Haze.rgb, exp(-height * 11.0)), _Zenith.rgb, smoothstep(0.05, 0.6, height));
    vec3 below = mix(_Depth.rgb, _Haze.rgb, exp(height * 6.0));
    vColor = height > 0.0 ? above : below;
    vFromSun = aPosition - kSun;
    vUv = vec2(aUv.x, clamp(aUv.y * 1.8, 0.001, 0.999));
    gl_Position = (directionToClip * vec4(aPosition, 1.0)).xyww;
}
#else
void main() {
    float cloud = textureLod(_MainTex, vUv, 0.0).r * 2.0 - 1.0;
    float grain = fract(dot(gl_FragCoord.xy, vec2(0.754877, 0.569840))) - 0.5; // Against banding.
    vec3 color = mix(vColor, cloud > 0.0 ? _CloudLight.rgb : _CloudShade.rgb, abs(cloud));
    float away = dot(vFromSun, vFromSun);
    vec3 glow = min(_Sun.rgb * (0.8 / (1.0 + away * 34.0)) + 0.5 / (1.0 + away * away * 9e5), 1.0);
    result = vec4(mix(color, vec3(1.0), glow) + grain / 255.0, 1.0);
}
#endif
