// Everything on a canvas. Positions come in the target's clip space and colours are premultiplied.
VARYING vec4 color;
#ifdef TEXTURED
VARYING vec2 uv;
#endif
// A rounded shape's edge, in pixels; where it is left at nothing, as where the buffers give no such figures, every
// pixel is covered whole.
VARYING vec2 fromCenter;
flat VARYING vec2 halfSize;
flat VARYING vec4 radii;  // clockwise from the top left
flat VARYING vec4 ramps;  // where coverage reaches 1 and how fast it falls short; where it falls again and how fast
flat VARYING float eases;

#ifdef VERTEX
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec4 placeAndHalfSize;
layout(location = 3) in vec4 cornerRadii;
layout(location = 4) in vec4 edgeRamps;
layout(location = 5) in float edgeEases;

void main() {
    gl_Position = vec4(positionAndUv.xy, 0.0, 1.0);
    color = vertexColor;
#ifdef TEXTURED
    uv = positionAndUv.zw;
#endif
    fromCenter = placeAndHalfSize.xy;
    halfSize = placeAndHalfSize.zw;
    radii = cornerRadii;
    ramps = edgeRamps;
    eases = edgeEases;
}
#endif

#ifdef FRAGMENT
uniform sampler2D picture;
uniform vec4 maskCore;  // the centre and half the size of the mask, less its radius
uniform float maskRadius;

void main() {
    fragColor = color;
#ifdef TEXTURED
    fragColor *= texture(picture, uv);
#endif
    // Selects rather than branches: a software renderer shades blocks of pixels together.
    vec2 upper = step(0.0, fromCenter);
    float radius = mix(mix(radii.w, radii.z, upper.x), mix(radii.x, radii.y, upper.x), upper.y);
    vec2 beyond = abs(fromCenter) - halfSize + radius;
    float most = max(beyond.x, beyond.y);
    // A square corner stays square outside the shape too, as where two shapes meet at it.
    float inside = radius - (radius > 0.0 ? length(max(beyond, 0.0)) + min(most, 0.0) : most);
    vec2 shortfall = clamp((vec2(ramps.x, inside) - vec2(inside, ramps.z)) * ramps.yw, 0.0, 1.0);
    shortfall = mix(shortfall, shortfall * shortfall * (3.0 - 2.0 * shortfall), eases);
    fragColor *= (1.0 - shortfall.x) * (1.0 - shortfall.y);
#ifdef ROUNDED
    float fromCore = length(max(abs(gl_FragCoord.xy - maskCore.xy) - maskCore.zw, 0.0));
    fragColor *= clamp(maskRadius - fromCore + 0.5, 0.0, 1.0);
#endif
}
#endif
