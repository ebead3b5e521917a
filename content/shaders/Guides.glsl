uniform mat4 worldToClip;
varying vec4 vColor;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;

void main() {
    vColor = vec4(aColor.rgb, 1.0) * aColor.a;
    gl_Position = worldToClip * vec4(aPosition, 1.0);
}
#else
out vec4 result;

void main() { result = vColor; }
#endif
