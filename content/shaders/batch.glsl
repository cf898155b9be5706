// The triangle batches of the world: particles, trails and canvases.
#include "shading"

#ifdef VERTEX

uniform float uFogged;
uniform float uAdditive;

out vec2 vUv;
out vec4 vColor;

// Fog tints what covers the scene, and dims what adds to it.
void main() {
    float veil = Fog(length(aPosition)) * uFogged;
    vec3 color = mix(aColor.rgb, sqrt(uFogColor) * (1.0 - uAdditive), veil);
    vUv = aUv;
    vColor = vec4(color * uOutputScale, 1.0) * aColor.a;
    gl_Position = uToClip * vec4(aPosition, 1.0);
}

#else

uniform sampler2D uTexture;

in vec2 vUv;
in vec4 vColor;

void main() {
    fragment = vColor * texture(uTexture, vUv);
}

#endif
