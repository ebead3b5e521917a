// The higher its caster, the wider, softer and fainter a shadow is.
uniform mat4 worldToClip;
varying vec4 vPlace; // From the caster's centre, and the strength.
flat varying vec3 vShape;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aPlace;
layout(location = 2) in vec3 aShape;

void main() {
    gl_Position = worldToClip * vec4(aPosition, 1.0);
    float nearness = clamp((50.0 - gl_Position.w) / 25.0, 0.0, 1.0);
    vPlace = vec4(aPlace.xyz, clamp(aPlace.w * 2.5, 0.0, 1.0) * nearness);
    vShape = aShape;
}
#else
out vec4 result;

const vec4 kShade = vec4(0.10, 0.12, 0.30, 1.0) * 0.62;

void main() {
    float fall = -vPlace.y;
    float outside = length(max(abs(vPlace.xz) - vShape.xy, 0.0)) - vShape.z;
    float blur = 0.2 + 0.06 * min(fall, 6.0);
    float cover = smoothstep(0.0, 1.0, 0.55 - 0.5 * outside / blur);
    result = kShade * (cover * vPlace.w * min(fall * 8.0, 1.0) * (1.0 - fall / 28.0));
}
#endif
