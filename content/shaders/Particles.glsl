uniform mat4 worldToClip;
varying vec3 vPlace; // From -1 to 1 each way, and the look: a glow, a star, a puff or a streak.
varying vec4 vColor;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aPlace;
layout(location = 2) in vec4 aColor;

void main() {
    vPlace = aPlace;
    vColor = aColor;
    gl_Position = worldToClip * vec4(aPosition, 1.0);
}
#else
out vec4 result;

void main() {
    vec2 at = abs(vPlace.xy);
    float disc = max(1.0 - dot(at, at), 0.0);
    float star = (1.0 - sqrt(at.x) - sqrt(at.y)) * 7.0 + 0.4 * disc * disc;
    float look = vPlace.z;
    float cover = look < 0.5 ? disc * disc : look < 1.5 ? max(star, 0.3 * disc * disc * disc) : disc * 1.8;
    result = vColor * min(cover, 1.0);
}
#endif
