// Blends into each pixel of an edge the share of its neighbour that lies beyond the true edge.
uniform vec4 viewport;
uniform sampler2D picture;
flat varying vec3 vOffset;
flat varying vec2 vStep;

#ifdef VERTEX
layout(location = 0) in vec4 aClip;
layout(location = 1) in vec3 aOffset;
layout(location = 2) in vec2 aStep;

void main() {
    vOffset = aOffset;
    vStep = aStep;
    gl_Position = aClip;
}
#else
out vec4 result;

void main() {
    float offset = dot(vOffset, vec3(gl_FragCoord.xy, 1.0));
    vec2 pixel = gl_FragCoord.xy - viewport.xy;
    vec2 neighbour = clamp(pixel + vStep * sign(offset), vec2(0.0), viewport.zw - 1.0);
    result = mix(texelFetch(picture, ivec2(pixel), 0), texelFetch(picture, ivec2(neighbour), 0),
                 max(0.5 - abs(offset), 0.0));
}
#endif
