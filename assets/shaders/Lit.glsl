// Voxel models and other solids. _EmissionColor is added. With CRACKS, _Cracks from 0 to 1 splits the surface.
#include "Mesh.inc"
#include "Lighting.inc"

flat VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vec4 position = WorldPosition();
    vec4 entry = PaletteEntry();
    LightVertex(position.xyz, WorldNormal(), entry.a);
    vColor = Tint() * vec4(entry.rgb, 1.0);
    vUv = aUv;
    gl_Position = uWorldToClip * position;
}
#else
uniform float uGrain;
uniform vec3 _EmissionColor;
uniform float _Cracks;

void main() {
    vec2 voxel = floor(vUv);
    float tone = 1.0 + uGrain * (2.0 * Hash(voxel) - 1.0);
#ifdef CRACKS
    vec2 fine = floor(vUv * 4.0) * 0.25;
    vec2 zigzag = abs(fract(fine.yx / 3.0 + Hash(floor(fine.yx / 3.0))) - 0.5) * 3.0;
    vec2 toSeam = abs(fract((fine + zigzag) / 5.0) - 0.5) * 5.0;
    if (min(toSeam.x, toSeam.y) < 0.2 && Hash(floor(vUv / 3.0)) < _Cracks)
        tone *= 0.35;
#endif
    fragColor = vec4(vColor.rgb * tone * Light() + _EmissionColor * vColor.a, vColor.a);
}
#endif
