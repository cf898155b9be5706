// Land and water. The colour map has the sun's light and shadows baked in; small repeating pictures add what it is too
// coarse for. The work is done on authored colours, which saves a square root for each pixel.
#include "shading"

#ifdef VERTEX

out vec3 vPosition;
out vec3 vNormal;

void main() {
    vPosition = (uModel * vec4(aPosition, 1.0)).xyz;
    vNormal = aNormal;
    gl_Position = uToClip * vec4(vPosition, 1.0);
}

#else

uniform sampler2D uColors;  // Alpha is above one half on land.
uniform sampler2D uCover;   // Paddies, rock and forest.
uniform sampler2D uCanopy;
uniform sampler2D uPaddies;
uniform sampler2D uGrain;  // The slopes of waves, and the streaks of cliffs.
uniform sampler2D uCloudShade;
uniform float uMapPeriod;
uniform float uCloudPeriod;

in vec3 vPosition;
in vec3 vNormal;

const float kCanopyPeriod = 900.0;
const float kPaddyPeriod = 1700.0;
const float kWavePeriod = 520.0;
const float kCliffPeriod = 640.0;
const vec3 kCloudShade = vec3(0.62, 0.68, 0.76);

// Waves mirror more of the sky the flatter they are seen, and glitter where they face between the eye and the sun.
vec3 Water(vec3 color, vec2 slope, vec3 toEye, float sunshine, vec3 horizon) {
    vec3 normal = normalize(vec3(slope.x, 1.0, slope.y));
    float grazing = 1.0 - max(dot(normal, toEye), 0.0);
    grazing *= grazing;
    float tilt = 1.0 - dot(normal, normalize(toEye + uToSun));
    float glitter = 1.0 / (1.0 + tilt * (60.0 + tilt * 9000.0));
    vec3 sky = horizon * vec3(0.72, 0.86, 0.98);
    return mix(color, sky, 0.03 + 0.6 * grazing * grazing) + vec3(0.95, 0.82, 0.6) * (glitter * sunshine);
}

void main() {
    vec3 world = vPosition + uCameraPosition;
    vec2 place = vec2(world.x, -world.z);
    float range = length(vPosition);
    vec3 horizon = sqrt(uFogColor);

    // The maps' first samples lie at the origin, in the middle of their bottom left pixels.
    vec2 uv = place / uMapPeriod + vec2(0.5, -0.5) / vec2(textureSize(uColors, 0));
    vec4 ground = texture(uColors, uv, -1.0);
    vec3 cover = texture(uCover, uv).rgb;
    float sunshine = textureLod(uCloudShade, place / uCloudPeriod, 0.0).r;
    float land = clamp((ground.a - 0.5) / max(fwidth(ground.a), 0.01) + 0.5, 0.0, 1.0);

    // Cliffs are textured from the side. Water has no use for that lookup, and takes its waves with it.
    vec2 side = vec2(world.x * 0.8 + world.z * 0.6, world.y) / kCliffPeriod;
    vec3 grain = texture(uGrain, world.y > 2.0 ? side : (place + uTime * 3.0) / kWavePeriod, -0.7).rgb - 0.5;
    vec3 canopy = texture(uCanopy, place / kCanopyPeriod, -0.7).rgb - 0.5;
    vec3 paddies = texture(uPaddies, mat2(0.87, 0.5, -0.5, 0.87) * place / kPaddyPeriod, -1.0).rgb - 0.5;

    vec3 color = ground.rgb * mix(kCloudShade, vec3(1.0), sunshine);
    vec3 detail = paddies * cover.r + grain.b * cover.g + canopy * (cover.b + 0.1);
    vec3 water = Water(color, grain.rg * 0.3, -vPosition / range, sunshine, horizon);
    color = mix(water, color * (1.0 + detail * 2.0), land);

    // Air turns the middle distance blue before the fog takes it.
    color = mix(color, horizon * vec3(0.66, 0.8, 0.94), range / (range + 17000.0));
    fragment = vec4(mix(color, horizon, Fog(range)) * uOutputScale, 1.0);
}

#endif
