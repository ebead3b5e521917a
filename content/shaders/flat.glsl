// What the shaders of the interface share.
uniform vec2 targetSize;
uniform sampler2D picture;
varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX
layout(location = 0) in vec2 aPixel;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

void main() {
    vUv = aUv;
    vColor = vec4(aColor.rgb, 1.0) * aColor.a;
    gl_Position = vec4(aPixel / targetSize * 2.0 - 1.0, 0.0, 1.0);
}
#else
out vec4 result;
#endif
