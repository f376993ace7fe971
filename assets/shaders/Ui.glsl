// Everything on a canvas. Positions come in the target's clip space and colours are premultiplied.
VARYING vec4 color;
#ifdef TEXTURED
VARYING vec2 uv;
#endif

#ifdef VERTEX
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 vertexColor;

void main() {
    gl_Position = vec4(positionAndUv.xy, 0.0, 1.0);
    color = vertexColor;
#ifdef TEXTURED
    uv = positionAndUv.zw;
#endif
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
#ifdef ROUNDED
    float fromCore = length(max(abs(gl_FragCoord.xy - maskCore.xy) - maskCore.zw, 0.0));
    fragColor *= clamp(maskRadius - fromCore + 0.5, 0.0, 1.0);
#endif
}
#endif
