// Turns the scene's light into the colours of the screen, and lays the pilot's troubles over it.
#include "full-screen"

#ifndef VERTEX

uniform float uRange;  // The brightness of the scene's brightest value, white being 1.
uniform float uBlink;
uniform float uFade;
uniform float uSepia;
uniform float uBlur;

const vec3 kBrightness = vec3(0.3, 0.4, 0.3);

vec3 Pixel(ivec2 place) {
    return texelFetch(uTexture, clamp(place, ivec2(0), ivec2(uSize) - 1), 0).rgb;
}

float Brightness(ivec2 place) {
    return dot(Pixel(place), kBrightness);
}

vec3 Scene() {
#ifdef BLURRED
    // Taps on a spiral, each a golden angle on from the last, cover a disc evenly.
    const int kTaps = 12;
    const mat2 kTurn = mat2(-0.7374, 0.6755, -0.6755, -0.7374);
    vec2 radius = vec2(uSize.y / uSize.x, 1.0) * (uBlur * 0.016);
    vec2 direction = vec2(1.0, 0.0);
    vec3 sum = vec3(0.0);
    for (int i = 0; i < kTaps; ++i) {
        sum += textureLod(uTexture, vUv + direction * radius * sqrt((float(i) + 0.5) / float(kTaps)), 0.0).rgb;
        direction = kTurn * direction;
    }
    return sum / float(kTaps);
#elif defined(JAGGED)
    // The four corners tell which way an edge runs, and two taps along it smooth its steps.
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec3 middle = Pixel(pixel);
    vec4 corners = vec4(Brightness(pixel + ivec2(-1, 1)), Brightness(pixel + ivec2(1, 1)),
                        Brightness(pixel + ivec2(-1, -1)), Brightness(pixel + ivec2(1, -1)));
    vec2 along = vec2(dot(corners, vec4(1.0, 1.0, -1.0, -1.0)), dot(corners, vec4(1.0, -1.0, 1.0, -1.0)));
    float strength = length(along) + 1e-5;
    vec2 reach = along / strength * smoothstep(0.03, 0.16, strength * uRange);
    reach *= min(0.6 / (min(abs(reach.x), abs(reach.y)) + 0.45), 1.3) / uSize;
    vec3 color = (middle + textureLod(uTexture, vUv + reach, 0.0).rgb + textureLod(uTexture, vUv - reach, 0.0).rgb) / 3.0;

    // They also give back some of the crispness that this and the upscaling take away.
    float detail = dot(color, kBrightness) - dot(corners, vec4(0.25));
    return color * (1.0 + clamp(detail * uRange * 1.6, -0.14, 0.1));
#else
    return Pixel(ivec2(gl_FragCoord.xy));
#endif
}

// Leaves all but the brightest colours as authored, and bends the rest of the range smoothly into white.
vec3 ToneMap(vec3 color) {
    const float kKnee = 0.84;
    vec3 over = max(color - kKnee, 0.0);
    float room = 1.0 / (1.0 - kKnee) - 1.0 / (uRange - kKnee);
    return min(color, kKnee) + over / (1.0 + over * room);
}

void main() {
    vec3 color = ToneMap(Scene() * uRange);

#ifdef VEILED
    // Only a frame that shows one of these pays for their math.
    float grey = dot(color, kBrightness);
    color = mix(color, grey * vec3(1.14, 0.97, 0.74), uSepia);

    // Eyelids close from above and below; the fade narrows sight to a tunnel, then to nothing.
    vec2 place = vUv * 2.0 - 1.0;
    float lid = abs(place.y) + place.x * place.x * 0.3;
    float open = mix(1.9, 0.0, sqrt(uBlink));
    float tunnel = mix(2.4, 0.0, sqrt(uFade));
    color *= (1.0 - smoothstep(open - 0.6, open, lid)) * (1.0 - smoothstep(tunnel - 0.98, tunnel, length(place)));
#endif

    // Half a step of noise hides the bands in the sky.
    float noise = fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5;
    fragment = vec4(color + noise / 256.0, 1.0);
}

#endif
