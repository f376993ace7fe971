// The three steps of bloom: gather what is bright into a small picture (GLOW with uGathers), blur it (GLOW), and
// COMBINE it with the world, or lay it OVER the world's own pixels in the screen blend before they are stretched. The
// first two share a program, for the renderer keeps some memory for every program it has made. They take the same five
// samples, each from a place that uGathers picks, rather than branching on it: a software renderer runs both sides of
// such a branch, and every pass of the glow is waited for before the next.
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

// What is gathered from `gathered`, or blurred from `blurred`.
vec3 Sample(vec2 gathered, vec2 blurred) {
    vec3 color = Source(uGathers ? gathered : blurred);
    return uGathers ? Excess(color) : color;
}

void main() {
    float alpha = 1.0;
#if defined(GLOW)
    // Gathering takes the four corners round the pixel (the first again, weighed 0), blurring the middle and two
    // on each side along uStep. Weights of 1 and 0 keep the gathered sum as it is.
    vec3 color = Sample(vec2(-1, -1), vec2(0.0)) * (uGathers ? 0.0 : 0.227);
    color += (Sample(vec2(-1, -1), vec2(1.385)) + Sample(vec2(1, -1), vec2(-1.385))) * (uGathers ? 1.0 : 0.316);
    color += (Sample(vec2(-1, 1), vec2(3.231)) + Sample(vec2(1, 1), vec2(-3.231))) * (uGathers ? 1.0 : 0.07);
    color *= uGathers ? uIntensity * 0.1 : 1.0;
#elif defined(OVER)
    vec3 color = texture(uGlow, vUv).rgb;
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
