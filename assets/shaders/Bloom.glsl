// The three steps of bloom: gather what is bright into a small picture (GLOW with uGathers), blur it (GLOW), and
// COMBINE it with the world. The first two share a program: they draw into the small picture, where running both costs
// nothing to speak of, and the renderer keeps some memory for every program it has made.
#include "Cover.inc"

#ifdef FRAGMENT
uniform sampler2D uSource;
uniform sampler2D uGlow;
uniform vec2 uStep;
uniform float uThreshold;
uniform float uIntensity;
uniform bool uGathers;

vec3 Source(vec2 steps) { return texture(uSource, vUv + steps * uStep).rgb; }

vec3 Excess(vec3 color) {
    float brightness = 1.5 * dot(color, vec3(0.3, 0.5, 0.2));
    return (color * 0.75 + 0.25) * max(brightness - uThreshold, 0.0);
}

void main() {
    float alpha = 1.0;
#if defined(GLOW)
    vec3 color;
    if (uGathers) {
        color = Excess(Source(vec2(-1, -1))) + Excess(Source(vec2(1, -1)));
        color += Excess(Source(vec2(-1, 1))) + Excess(Source(vec2(1, 1)));
        color *= uIntensity * 0.1;
    } else {
        color = Source(vec2(0.0)) * 0.227;
        color += (Source(vec2(1.385)) + Source(vec2(-1.385))) * 0.316;
        color += (Source(vec2(3.231)) + Source(vec2(-3.231))) * 0.07;
    }
#else
#ifdef SAME_SIZE
    vec4 source = texelFetch(uSource, ivec2(gl_FragCoord.xy), 0);
#else
    vec4 source = texture(uSource, vUv);
#endif
    // Colours are premultiplied, so where the source is clear the glow adds to what lies below it.
    vec3 color = source.rgb + texture(uGlow, vUv).rgb * (1.0 - source.rgb);
    alpha = source.a;
#endif
    fragColor = vec4(color, alpha);
}
#endif
