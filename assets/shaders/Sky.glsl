// A vertex is a point of the screen, from 0 to 1. One with a z belongs to a star of that strength.
#include "Mesh.inc"

VARYING vec3 vColor;

#ifdef VERTEX
uniform vec3 _TopTint;
uniform vec3 _TopColor;
uniform vec3 _HorizonColor;
uniform vec3 _BottomColor;
uniform vec3 _BottomTint;
uniform vec4 _CloudsTint;

float Between(float from, float to, float value) { return clamp((value - from) / (to - from), 0.0, 1.0); }

vec3 SkyAt(vec2 point) {
    vec3 color = mix(_BottomTint, _BottomColor, Between(0.05, 0.25, point.y));
    color = mix(color, _HorizonColor, Between(0.25, 0.45, point.y));
    color = mix(color, _TopColor, Between(0.45, 0.75, point.y));
    color = mix(color, _TopTint, Between(0.75, 1.0, point.y));
    vec2 fromMiddle = (point - vec2(0.5, 0.52)) * vec2(uAspect, 1.0);
    return mix(color, _CloudsTint.rgb, _CloudsTint.a * 0.6 * exp(-dot(fromMiddle, fromMiddle) * 17.0));
}

void main() {
    vec2 point = aPosition.xy;
    float strength = aPosition.z;
    float shine = 0.0;
    if (strength > 0.0) {
        // Stars pass by as the camera goes round, and are back in place after a full turn.
        float turns = atan(uViewForward.x, uViewForward.z + 1e-6) / 6.2831853;
        point.x = fract(point.x - turns * 3.0);
        point += aUv * vec2(1.0 / uAspect, 1.0) * (0.0018 + 0.0028 * strength * strength);
        shine = (0.2 + 0.6 * strength) * (0.8 + 0.2 * sin(uTime * 1.7 + strength * 400.0));
    }
    vColor = mix(SkyAt(point), vec3(1.0), shine);
    gl_Position = vec4(point * 2.0 - 1.0, 0.999999, 1.0);
}
#else
void main() { fragColor = vec4(vColor, 1.0); }
#endif
