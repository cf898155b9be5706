// The colours of a cloud's sunlit and shaded sides, as a fragment shader writes them. Air veils a far cloud in the fog's
// colour, its sunlit side less so.

uniform vec4 uColor;
uniform vec4 uShade;

void CloudColors(float range, out vec3 lit, out vec3 shaded) {
    float veil = max(Fog(range), range / (range + 40000.0));
    lit = mix(uColor.rgb, sqrt(uFogColor), veil * 0.7) * uOutputScale;
    shaded = mix(uShade.rgb, sqrt(uFogColor), veil) * uOutputScale;
}
