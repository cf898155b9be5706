// Flames, glows and painted light: the material's colour as it stands. `_Fader` melts it into the fog.
#include "shading"

#ifdef VERTEX

uniform vec4 uColor;
uniform float _Fader;

out vec2 vUv;
out vec4 vColor;
out float vVeil;

void main() {
    vec3 position = (uModel * vec4(aPosition, 1.0)).xyz;
    vUv = aUv;
    vColor = aColor * uColor;
    vVeil = max(Fog(length(position)), clamp(_Fader, 0.0, 1.0));
    gl_Position = uToClip * vec4(position, 1.0);
}

#else

uniform sampler2D uTexture;
uniform vec4 uEmission;
uniform float uBlended;

in vec2 vUv;
in vec4 vColor;
in float vVeil;

void main() {
    vec4 paint = vColor;
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv);
    paint *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
    vec3 color = mix(Linear(paint.rgb) + Linear(uEmission.rgb), uFogColor, vVeil * (1.0 - uBlended));
    fragment = Encode(color, mix(1.0, paint.a * (1.0 - vVeil), uBlended));
}

#endif
