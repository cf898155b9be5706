// The puffs of a cloud layer. The normal attribute is the corner's place in its cloud: y is 0 at the base and 1 on top.
//
// Clouds are blended over much of the screen, several deep, so each of their pixels must cost little. A puff's colours
// hardly change over it, so they are held flat over each triangle, which a software rasteriser need not interpolate.
#include "shading"

#ifdef VERTEX
#include "cloud-colors"

out vec2 vUv;
out vec4 vLight;  // xy: the sun as the puff's picture sees it. z: how lit the corner is. w: its height.
flat out vec4 vLit;  // a: the puff's opacity.
flat out vec3 vShaded;

void main() {
    vec3 position = (uModel * vec4(aPosition, 1.0)).xyz;
    float range = length(position);
    vec3 ahead = position / range;
    vec3 right = normalize(vec3(ahead.z, 0.0, -ahead.x) + 1e-5);
    vec3 toLight = normalize(uToSun + vec3(0.0, 0.5, 0.0));
    float lit = 0.36 + 0.5 * aNormal.y + 0.3 * dot(aNormal.xz, uToSun.xz) - 0.12 * dot(ahead, toLight);
    vLight = vec4(dot(toLight, right), dot(toLight, cross(ahead, right)), lit, aNormal.y);

    vec3 sunlit;
    CloudColors(range, sunlit, vShaded);
    vLit = vec4(sunlit, aColor.a);
    vUv = aUv;
    gl_Position = uToClip * vec4(position, 1.0);
}

#else

uniform sampler2D uTexture;

in vec2 vUv;
in vec4 vLight;
flat in vec4 vLit;
flat in vec3 vShaded;

void main() {
    vec4 puff = texture(uTexture, vUv);
    float lit = clamp(vLight.z + 0.6 * dot(puff.rg - 0.5, vLight.xy), 0.0, 1.0);
    float alpha = puff.a * vLit.a * clamp(vLight.w * 9.0 + 0.4, 0.0, 1.0);
    fragment = vec4(mix(vShaded, vLit.rgb, lit * lit) * alpha, alpha);
}

#endif
