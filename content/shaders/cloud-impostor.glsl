// The picture of a far cloud, which holds in red how lit it is and in alpha how opaque, both as the puffs' blending
// added them up. The colours of the puffs apply as they do to the puffs themselves.
#include "shading"

#ifdef VERTEX
#include "cloud-colors"

out vec2 vUv;
flat out vec3 vLit;
flat out vec3 vShaded;

void main() {
    vec3 position = (uModel * vec4(aPosition, 1.0)).xyz;
    CloudColors(length(position), vLit, vShaded);
    vUv = aUv;
    gl_Position = uToClip * vec4(position, 1.0);
}

#else

uniform sampler2D uTexture;

in vec2 vUv;
flat in vec3 vLit;
flat in vec3 vShaded;

void main() {
    vec4 cloud = texture(uTexture, vUv);
    fragment = vec4(vShaded * cloud.a + (vLit - vShaded) * cloud.r, cloud.a);
}

#endif
