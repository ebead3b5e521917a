// Everything solid: lit by the sky and the light, and fading into the haze. A shader that includes this only
// says what colour a point has, in Paint. One that defines GLOSSY also mirrors the sky and the light.
#include "common.glsl"

uniform vec4 _Color;
uniform vec4 _Accent;
uniform float _Saturation;
uniform float _Glow; // From 0, lit, to 1, as bright on every side.
uniform float _Gloss;
uniform vec2 _MainTexOffset;

uniform vec3 towardLight;
uniform vec3 lightColor;
uniform vec4 haze; // Its colour, and one over the distance at which nothing else is left.

varying vec3 vWorld;
varying vec3 vLight;
varying vec3 vNormal;
varying vec3 vLocal;
varying vec2 vUv;
varying vec2 vAt;   // On the face, from its middle, in world units.
varying vec2 vHalf; // Half the face's size.

const vec3 kFromAbove = vec3(0.97, 0.96, 0.95);
const vec3 kFromAside = vec3(0.78, 0.79, 0.86);
const vec3 kFromBelow = vec3(0.62, 0.63, 0.78);
const vec3 kSunSide = vec3(0.8, 0.0, 0.6);
const vec3 kSunWarmth = vec3(0.13, 0.10, 0.04);

#ifdef VERTEX
void main() {
    mat3 m = mat3(localToWorld);
    vec3 across = m * aAcross, along = m * cross(aAcross, aNormal);
    vec3 normal = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1])) * aNormal;
    vNormal = normalize(normal) * sign(dot(normal, m * aNormal));
    vWorld = (localToWorld * vec4(aPosition, 1.0)).xyz;
    vLocal = aPosition;
    vUv = aUv + _MainTexOffset;
    vec2 scale = vec2(length(across), length(along));
    vAt = aFace.xy * scale;
    vHalf = aFace.zw * scale;

    float up = vNormal.y;
    vec3 sky = mix(kFromAside, up > 0.0 ? kFromAbove : kFromBelow, up * up);
    vec3 direct = lightColor * (0.2 * max(dot(vNormal, towardLight), 0.0)) + kSunWarmth * dot(vNormal, kSunSide);
    vLight = mix(sky + direct, vec3(1.0), _Glow);
    gl_Position = worldToClip * vec4(vWorld, 1.0);
}
#else

// How much of this pixel lies where `x` is above zero.
float Above(float x) { return Saturate(x / (fwidth(x) + 1e-6) + 0.5); }
// How much of it lies within `width` of a whole number; far away that becomes the average.
float Lines(float x, float width) {
    float pixel = fwidth(x) + 1e-6;
    float sharp = Saturate((width - abs(fract(x + 0.5) - 0.5)) / pixel + 0.5);
    return mix(sharp, 2.0 * width, Saturate(2.0 * pixel - 0.2));
}
// How much of it lies within `width` of the face's edge.
float Rim(float width) {
    vec2 inside = vHalf - abs(vAt);
    return max(Above(width - inside.x), Above(width - inside.y));
}
// Counts cells of about that size from the face's corner, so that a whole number of them fits.
// A face of 4.5 tiles must not round up in one pixel and down in the next.
vec2 Cells(float size) { return (vAt / vHalf * 0.5 + 0.5) * max(floor(vHalf * (2.0 / size) + 0.513), 1.0); }
float Hash(vec2 cell) { return fract(dot(cell, vec2(0.754877, 0.569840)) + cell.x * cell.y * 0.3183); }

vec3 Paint();

void main() {
    vec3 color = Paint();
    color = mix(vec3(dot(color, vec3(0.3, 0.55, 0.15))), color, _Saturation);
    // In the shade a colour deepens, rather than greys.
    color *= vLight * mix(color + 0.15, vec3(1.0), Saturate(vLight.g * 1.7 - 0.7));
#ifdef GLOSSY
    vec3 normal = normalize(vNormal), sight = normalize(vWorld - eye);
    vec3 mirrored = reflect(sight, normal);
    float grazing = 1.0 + dot(sight, normal);
    color = mix(color, vec3(0.93, 0.96, 1.0), _Gloss * 0.5 * grazing * grazing * grazing);
    vec3 lamp = normalize(towardLight + vec3(0.0, 3.2, 0.0) - 1.6 * vec3(towardLight.z, 0.0, -towardLight.x));
    float gleam = Saturate(dot(mirrored, lamp)), broad = gleam * gleam * gleam * gleam;
    color = mix(color, vec3(1.0, 0.98, 0.92), _Gloss * (0.3 * broad + 0.62 * smoothstep(0.88, 0.94, gleam)));
#endif
    float far = Saturate(haze.a * 1.1 / gl_FragCoord.w - 0.1);
    result = vec4(mix(color, haze.rgb, far * (2.0 - far)), 1.0) * _Color.a;
}
#endif
