// What the renderer tells every shader of the scene. Colours leave a shader multiplied by their alpha.
uniform mat4 worldToClip;
uniform vec3 eye;
uniform float seconds;

#ifdef VERTEX
// Where each copy of a mesh stands that one call draws; a call of one copy uses the first.
uniform mat4 instanceToWorld[16];
#define localToWorld instanceToWorld[gl_InstanceID]

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec3 aAcross;
layout(location = 4) in vec4 aFace;
#else
out vec4 result;
#endif

float Saturate(float x) { return clamp(x, 0.0, 1.0); }
