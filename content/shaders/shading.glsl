// What the shaders of the world share: the frame's values, light, shadow and fog.
//
// Positions are relative to the camera, so that they stay exact far from the origin. Light is added up in linear
// colour. The engine defines VERTEX in the vertex stage, and for the draws that need them TEXTURED, SHADOWED and LAMPS:
// a software rasteriser pays for both sides of every `if`.

const int kMostLamps = 4;

struct Lamp {
    vec4 position;  // w: 1 / range squared
    vec4 color;     // w: unused
};

layout(std140) uniform Frame {
    mat4 uToClip;
    mat4 uToShadow;
    vec3 uCameraPosition;  // In the world.
    float uTime;
    vec3 uToSun;
    float uOutputScale;
    vec3 uSunColor;
    float uShadowTexel;  // In metres.
    vec3 uFogColor;
    float uFogDensity;
    vec3 uAmbientSky;
    float uFogStart;
    vec3 uAmbientHorizon;
    float uFogSlope;
    vec3 uAmbientGround;
    int uLampCount;
    Lamp uLamps[kMostLamps];
};

// Colours of materials, textures and vertices arrive as authored. Squaring is close enough to sRGB, and far cheaper.
vec3 Linear(vec3 authored) {
    return authored * authored;
}

// How much of a thing at that distance the fog hides, 0..1.
float Fog(float range) {
    float depth = range * uFogDensity;
    return max(1.0 - exp(-depth * depth), clamp((range - uFogStart) * uFogSlope, 0.0, 1.0));
}

// The light that the surroundings shed on a surface.
vec3 Ambient(vec3 normal) {
    return mix(uAmbientHorizon, normal.y > 0.0 ? uAmbientSky : uAmbientGround, abs(normal.y));
}

// The surroundings as a surface of that roughness mirrors them.
vec3 Reflection(vec3 direction, float roughness) {
    float low = 1.0 - max(direction.y, 0.0);
    vec3 sky = mix(uAmbientSky, uAmbientHorizon * 1.9, low * low * low);
    float blur = 0.04 + roughness * roughness * 1.5;
    return mix(uAmbientGround, sky * 1.3, smoothstep(-blur, blur, direction.y));
}

// The strength of a light's highlight, to be tinted by the surface's specular colour.
float Highlight(vec3 normal, vec3 toLight, vec3 toEye, float roughness) {
    vec3 halfway = normalize(toLight + toEye);
    float facing = max(dot(normal, halfway), 0.0);
    float grazing = dot(toLight, halfway);
    float width = roughness * roughness;
    float spread = facing * facing * (width * width - 1.0) + 1.00001;
    return width * width / (spread * spread * max(grazing * grazing, 0.1) * (width * 4.0 + 2.0));
}

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

uniform mat4 uModel;  // To the world, less the camera's position.
uniform mat3 uNormalMatrix;

#else

out vec4 fragment;

uniform highp sampler2DShadow uShadowMap;

// What a fragment shader writes for a linear colour. Half a step of noise, in another pattern than the one added
// after the tone map, keeps smooth gradients such as the sky's from falling into bands in an eight-bit target.
vec4 Encode(vec3 color, float alpha) {
    float noise = fract(dot(gl_FragCoord.xy, vec2(0.5698, 0.7549)) + 0.5) - 0.5;
    return vec4(sqrt(max(color, 0.0)) * (uOutputScale * alpha) + noise / 255.0, alpha);
}

// How much of the sun reaches a point, 0..1.
float Sunlit(vec3 position, vec3 normal) {
#ifdef SHADOWED
    vec3 point = (uToShadow * vec4(position + (normal * 1.8 + uToSun) * uShadowTexel, 1.0)).xyz;
    point.z = min(point.z, 1.0);
    return texture(uShadowMap, vec3(point.xy, point.z));
#else
    return 1.0;
#endif
}

// A surface under the sun, the surroundings and the lamps. What it scatters and what it mirrors come apart, because
// glass lets the first through and keeps the second.
void Shade(vec3 position, vec3 normal, vec3 albedo, float metallic, float roughness, out vec3 scattered, out vec3 mirrored) {
    vec3 toEye = -normalize(position);
    vec3 specular = mix(vec3(0.05), albedo, metallic);
    vec3 sun = uSunColor * (max(dot(normal, uToSun), 0.0) * Sunlit(position, normal));
    vec3 light = Ambient(normal) + sun;
    vec3 highlights = sun * Highlight(normal, uToSun, toEye, roughness);
#ifdef LAMPS
    for (int i = 0; i < uLampCount; ++i) {
        vec3 offset = uLamps[i].position.xyz - position;
        vec3 toLamp = normalize(offset);
        float reach = max(1.0 - dot(offset, offset) * uLamps[i].position.w, 0.0);
        vec3 lamp = uLamps[i].color.rgb * (reach * reach * max(dot(normal, toLamp), 0.0));
        light += lamp;
        highlights += lamp * Highlight(normal, toLamp, toEye, roughness);
    }
#endif
    float edge = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
    float gloss = 1.0 - roughness;
    vec3 fresnel = mix(specular, vec3(1.0), edge * edge * edge * edge * gloss * gloss);
    scattered = albedo * light * (1.0 - metallic * 0.8);
    mirrored = highlights * specular + Reflection(reflect(-toEye, normal), roughness) * fresnel;
}

#endif
