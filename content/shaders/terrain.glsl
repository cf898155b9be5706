// Land and water. The colour map has the sun's light and shadows baked in, and a small repeating picture adds what it
// is too coarse for. This covers most of the screen, and lookups are what a software rasteriser pays most for, so it
// makes only those two; it also works on authored colours, not linear ones.
#include "shading"

#ifdef VERTEX

out vec3 vPosition;

void main() {
    vPosition = (uModel * vec4(aPosition, 1.0)).xyz;
    gl_Position = uToClip * vec4(vPosition, 1.0);
}

#else

uniform sampler2D uColors;  // Alpha: water below 0.5, paddies above 0.85.
uniform sampler2D uDetail;  // Canopy, the paddies' brightness and ripeness, and waves.
uniform float uMapPeriod;

in vec3 vPosition;

const float kCanopyPeriod = 760.0;
const float kPaddyPeriod = 1900.0;
const float kWavePeriod = 900.0;

// Waves mirror more of the sky the flatter they are seen, and glitter where they face between the eye and the sun.
vec3 Water(vec3 color, float wave, vec3 toEye, vec3 horizon) {
    float grazing = 1.0 - clamp(toEye.y + wave * 0.16, 0.0, 1.0);
    grazing *= grazing;
    vec3 halfway = toEye + uToSun;
    vec2 slope = halfway.xz / halfway.y + uToSun.xz * (wave * 0.5);
    float tilt = dot(slope, slope);
    float glitter = 1.0 / (1.0 + tilt * (22.0 + tilt * 1200.0));
    vec3 sky = horizon * vec3(0.66, 0.82, 0.94);
    return mix(color, sky, 0.04 + wave * 0.1 + 0.55 * grazing * grazing) + vec3(0.9, 0.76, 0.55) * glitter;
}

void main() {
    vec3 world = vPosition + uCameraPosition;
    vec2 place = vec2(world.x, -world.z);
    float range = length(vPosition);
    vec3 horizon = sqrt(uFogColor);

    // The map's first sample lies at the origin, in the middle of its bottom left pixel.
    vec4 ground = texture(uColors, place / uMapPeriod + vec2(0.5, -0.5) / vec2(textureSize(uColors, 0)), -1.0);
    float land = clamp((ground.a - 0.5) * 9000.0 / range + 0.5, 0.0, 1.0);
    bool wet = ground.a < 0.5;
    bool paddy = ground.a > 0.85;

    // Height shifts the canopy, which keeps it from being drawn out on steep slopes.
    vec2 uv = wet ? (place + uTime * 3.0) / kWavePeriod
            : paddy ? mat2(0.87, 0.5, -0.5, 0.87) * place / kPaddyPeriod
                    : (place + world.y * 0.5) / kCanopyPeriod;
    vec4 detail = texture(uDetail, uv, -0.8) - 0.5;

    // What is not green is sand or rock, which has less to show.
    float growth = clamp((ground.g - ground.r) * 14.0, 0.0, 1.0);
    vec3 canopy = detail.r * mix(vec3(0.9 - ground.r), vec3(1.9, 1.55, 1.1), growth);
    vec3 crops = detail.g * 2.0 + detail.b * vec3(1.0, 0.1, 0.6);
    vec3 color = mix(Water(ground.rgb, detail.a, -vPosition / range, horizon),
                     ground.rgb * (1.0 + (paddy ? crops : canopy)), land);

    // Air turns the middle distance blue before the fog takes it.
    color = mix(color, horizon * vec3(0.56, 0.72, 0.9), range / (range + 24000.0));
    fragment = vec4(mix(color, horizon, Fog(range)) * uOutputScale, 1.0);
}

#endif
