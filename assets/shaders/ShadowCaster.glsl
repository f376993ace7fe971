// Depth alone, as the sun sees it.
#include "Mesh.inc"

#ifdef VERTEX
void main() { gl_Position = uWorldToClip * WorldPosition(); }
#else
void main() { fragColor = vec4(1.0); }
#endif
