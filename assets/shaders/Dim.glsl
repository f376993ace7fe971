// The brightness setting.
#include "Cover.inc"

#ifdef FRAGMENT
uniform float uDarkness;

void main() { fragColor = vec4(0.0, 0.0, 0.0, uDarkness); }
#endif
