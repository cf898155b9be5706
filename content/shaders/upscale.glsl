// Stretches the scene over the screen, more sharply than a plain bilinear filter and at the same cost: each tap is
// drawn a little towards the nearest pixel's centre.
#include "full-screen"

#ifndef VERTEX

void main() {
    vec2 place = vUv * uSize - 0.5;
    vec2 part = fract(place);
    part = mix(part, part * part * (3.0 - 2.0 * part), 0.5);
    fragment = vec4(textureLod(uTexture, (floor(place) + part + 0.5) / uSize, 0.0).rgb, 1.0);
}

#endif
