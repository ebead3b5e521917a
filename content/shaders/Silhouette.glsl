// In place of a material's own shader: only the shape, in the colour of a shadow.
#include "common.glsl"

#ifdef VERTEX
void main() { gl_Position = worldToClip * localToWorld * vec4(aPosition, 1.0); }
#else
void main() { result = vec4(0.04, 0.06, 0.14, 0.5); }
#endif
