// Flat colour, or a sprite. DOT, GLOW, RING, SPARKLE and BEAM cut a figure out of a quad or a ribbon; _Rim at 1 leaves
// a solid clear where it faces the viewer.
#include "Mesh.inc"

VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
uniform float _Rim;

void main() {
    vec4 position = WorldPosition();
    vColor = Tint() * vec4(PaletteEntry().rgb, 1.0);
    // A choice, not a variant: the renderer keeps a megabyte or so for each program, and this costs a few products a
    // vertex.
    float edge = 1.0 - abs(dot(WorldNormal(), normalize(uViewPosition - position.xyz)));
    vColor *= _Rim > 0.5 ? 0.12 + 0.88 * edge * edge : 1.0;
    vUv = aUv;
    gl_Position = uWorldToClip * position;
}
#else
uniform sampler2D uSprite;
uniform vec4 uSpriteRect;

float Coverage(vec2 point) {
    float radius = length(point);
#if defined(DOT)
    return clamp((1.0 - radius) / fwidth(radius), 0.0, 1.0);
#elif defined(GLOW)
    float fall = max(1.0 - radius, 0.0);
    return fall * fall * (3.0 - 2.0 * fall);
#elif defined(RING)
    return smoothstep(0.7, 0.92, radius) * (1.0 - smoothstep(0.94, 1.0, radius));
#elif defined(SPARKLE)
    return clamp((1.0 - sqrt(abs(point.x)) - sqrt(abs(point.y))) * 6.0, 0.0, 1.0);
#elif defined(BEAM)
    return min((1.0 - abs(point.y)) * 2.5, 1.0);
#else
    return 1.0;
#endif
}

void main() {
    fragColor = vColor * Coverage(vUv * 2.0 - 1.0);
#ifdef TEXTURED
    fragColor *= texture(uSprite, uSpriteRect.xy + vUv * uSpriteRect.zw);
#endif
}
#endif
