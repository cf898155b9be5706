// Land and water. The colour map has the sun's light and shadows baked in, and a small repeating picture adds what it
// is too coarse for. This covers most of the screen, and lookups are what a software rasteriser pays most for, so it
// makes only those two; it also works on authored colours, not linear ones. The detail fades out towards
// `uDetailReach`, and with DISTANT, for the ground beyond it, the shader leaves it and its lookup out.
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
uniform float uDetailReach;

in vec3 vPosition;

const float kCanopyPeriod = 760.0;
const float kPaddyPeriod = 1640.0;
const float kWavePeriod = 640.0;
// The share of the detail's reach over which it fades out.
const float kDetailFade = 0.4;

// Waves mirror more of the sky the flatter they are seen, and glitter where they face between the eye and the sun.
vec3 Water(vec3 color, float wave, vec3 toEye, vec3 horizon) {
    float grazing = 1.0 - clamp(toEye.y + wave * 0.16, 0.0, 1.0);
    grazing *= grazing;
    vec3 halfway = toEye + uToSun;
    vec2 slope = halfway.xz / halfway.y + uToSun.xz * (wave * 0.36);
    float tilt = dot(slope, slope);
    float glitter = 1.0 / (1.0 + tilt * (22.0 + tilt * 1200.0));
    vec3 sky = horizon * vec3(0.66, 0.82, 0.94);
    return mix(color * (1.0 - wave * 0.2), sky, 0.04 + wave * 0.3 + 0.55 * grazing * grazing) + vec3(0.9, 0.76, 0.55) * glitter;
}

void main() {
    vec3 world = vPosition + uCameraPosition;
    vec2 place = vec2(world.x, -world.z);
    float range = length(vPosition);
    vec3 horizon = sqrt(uFogColor);

    // The map's first sample lies at the origin, in the middle of its bottom left pixel.
    vec4 ground = texture(uColors, place / uMapPeriod + vec2(0.5, -0.5) / vec2(textureSize(uColors, 0)), -1.0);
    float land = clamp((ground.a - 0.5) * 22000.0 / range + 0.5, 0.0, 1.0);
    bool wet = ground.a < 0.5;
    bool paddy = ground.a > 0.85;

#ifdef DISTANT
    // The detail's average.
    const vec4 detail = vec4(0.0);
#else
    // Steep faces take the canopy from the side, so that it is not drawn out.
    vec3 facing = abs(cross(dFdx(vPosition), dFdy(vPosition)));
    vec2 face = facing.y * 1.3 > max(facing.x, facing.z) ? place : vec2(facing.x > facing.z ? world.z : world.x, world.y);
    vec2 uv = wet ? (place + uTime * 3.0) / kWavePeriod
            : paddy ? mat2(0.87, 0.5, -0.5, 0.87) * place / kPaddyPeriod
                    : face / kCanopyPeriod;
    // A material without a reach keeps all of its detail.
    float fade = uDetailReach > 0.0 ? clamp((uDetailReach - range) / (uDetailReach * kDetailFade), 0.0, 1.0) : 1.0;
    vec4 detail = (texture(uDetail, uv, -0.8) - 0.5) * fade;
#endif

    // What is not green is sand or rock, which has less to show.
    float growth = clamp((ground.g - ground.r) * 14.0, 0.0, 1.0);
    vec3 canopy = detail.r * mix(vec3(2.0 - 2.1 * ground.r), vec3(2.4, 2.0, 1.4), growth);
    vec3 crops = detail.g * 2.0 + detail.b * vec3(1.0, 0.1, 0.6);
    float surf = clamp((ground.a + detail.a * 0.1 - 0.465) * 9.0, 0.0, 0.3);
    vec3 water = Water(mix(ground.rgb * 0.92, horizon, surf), detail.a, -vPosition / range, horizon);
    vec3 color = mix(water, ground.rgb * (1.0 + (paddy ? crops : canopy)), land);

    // Air turns the middle distance blue before the fog takes it.
    color = mix(color, horizon * vec3(0.56, 0.72, 0.9), range / (range + 24000.0));
    fragment = vec4(mix(color, horizon, Fog(range)) * uOutputScale, 1.0);
}

#endif
