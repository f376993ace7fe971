// Flat colour, or a sprite. With FIGURE, _Dot, _Glow, _Ring, _Sparkle or _Beam at 1 cuts a figure out of a quad or a
// ribbon; _Rim at 1 leaves a solid clear where it faces the viewer.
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

uniform float _Dot;
uniform float _Glow;
uniform float _Ring;
uniform float _Sparkle;
uniform float _Beam;

// With FIGURE, every figure is worked out and one chosen. A software renderer would run each side of a branch anyway,
// and a variant for each figure would keep a megabyte or so in the renderer while the game runs; the plain variant
// stays apart, as it spares large layers the work.
float Coverage(vec2 point) {
#ifndef FIGURE
    return 1.0;
#else
    float radius = length(point);
    float fall = max(1.0 - radius, 0.0);
    float coverage = 1.0;
    coverage = _Dot > 0.5 ? clamp((1.0 - radius) / fwidth(radius), 0.0, 1.0) : coverage;
    coverage = _Glow > 0.5 ? fall * fall * (3.0 - 2.0 * fall) : coverage;
    coverage = _Ring > 0.5 ? smoothstep(0.7, 0.92, radius) * (1.0 - smoothstep(0.94, 1.0, radius)) : coverage;
    coverage =
        _Sparkle > 0.5 ? clamp((1.0 - sqrt(abs(point.x)) - sqrt(abs(point.y))) * 6.0, 0.0, 1.0) : coverage;
    coverage = _Beam > 0.5 ? min((1.0 - abs(point.y)) * 2.5, 1.0) : coverage;
    return coverage;
#endif
}

void main() {
    fragColor = vColor * Coverage(vUv * 2.0 - 1.0);
#ifdef TEXTURED
    fragColor *= texture(uSprite, uSpriteRect.xy + vUv * uSpriteRect.zw);
#endif
}
#endif
