// Painted metal, glass and everything else that is lit. `_Fader` melts it into the fog.
#include "shading"

#ifdef VERTEX

uniform vec4 uColor;

out vec3 vPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;

void main() {
    vPosition = (uModel * vec4(aPosition, 1.0)).xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aColor * uColor;
    gl_Position = uToClip * vec4(vPosition, 1.0);
}

#else

uniform sampler2D uTexture;
uniform float uMetallic;
uniform float uRoughness;
uniform vec4 uEmission;
uniform float uBlended;
uniform float _Fader;

in vec3 vPosition;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;

void main() {
    vec4 paint = vColor;
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv, -0.5);
    paint *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
    vec3 scattered;
    vec3 mirrored;
    vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
    Shade(vPosition, normal, Linear(paint.rgb), uMetallic, max(uRoughness, 0.08), scattered, mirrored);

    // Glass covers more of what lies behind it where it glints.
    float glint = min(max(mirrored.r, max(mirrored.g, mirrored.b)), 1.0) * min(paint.a * 4.0, 1.0);
    float alpha = mix(1.0, mix(paint.a, 1.0, glint), uBlended);
    vec3 color = scattered + mirrored / max(alpha, 0.25) + Linear(uEmission.rgb);
    float veil = max(Fog(length(vPosition)), clamp(_Fader, 0.0, 1.0));
    fragment = Encode(mix(color, uFogColor, veil), alpha);
}

#endif
