// Blends into each pixel of an edge the share of its neighbour that lies beyond the true edge.
uniform vec4 viewport;
uniform sampler2D picture;
uniform highp sampler2D equations; // One for each line, row after row.
flat varying int vLine;

#ifdef VERTEX
layout(location = 0) in vec4 aClip;

void main() {
    vLine = gl_VertexID / 2;
    gl_Position = aClip;
}
#else
out vec4 result;

void main() {
    int width = textureSize(equations, 0).x;
    vec4 equation = texelFetch(equations, ivec2(vLine % width, vLine / width), 0);
    float offset = dot(equation.xyz, vec3(gl_FragCoord.xy, 1.0));
    vec2 step = equation.w > 0.5 ? vec2(0.0, 1.0) : vec2(1.0, 0.0);
    vec2 pixel = gl_FragCoord.xy - viewport.xy;
    vec2 neighbour = clamp(pixel + step * sign(offset), vec2(0.0), viewport.zw - 1.0);
    result = mix(texelFetch(picture, ivec2(pixel), 0), texelFetch(picture, ivec2(neighbour), 0),
                 max(0.5 - abs(offset), 0.0));
}
#endif
