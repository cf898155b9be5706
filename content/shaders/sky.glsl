// A clear sky with the sun in it. It meets the fog's colour at the horizon, so that far land melts into it.
// `_AtmosphereThickness` is 1 at sea level; thinner air is darker overhead and keeps its haze lower.
#include "shading"

#ifdef VERTEX

uniform vec4 uColor;  // Overhead, at sea level.
uniform float _AtmosphereThickness;

out vec3 vDirection;
flat out vec3 vZenith;
flat out vec2 vAir;  // x: how fast the haze thins upward. y: the broad glow about the sun.

// The engine draws a sky on a triangle that covers the screen; uModel turns its corners into directions. What the
// whole sky shares is worked out here, once a corner rather than once a pixel.
void main() {
    vDirection = mat3(uModel) * vec3(aPosition.xy, 1.0);
    float air = max(_AtmosphereThickness, 0.02);
    vZenith = Linear(uColor.rgb) * mix(vec3(0.1, 0.14, 0.3), vec3(1.0), air);
    vAir = vec2(9.0 / sqrt(air), air * 0.1);
    gl_Position = vec4(aPosition.xy, 0.0, 1.0);
}

#else

in vec3 vDirection;
flat in vec3 vZenith;
flat in vec2 vAir;

void main() {
    vec3 direction = normalize(vDirection);
    float height = max(direction.y, 0.0);

    vec3 blue = vZenith * (1.0 + vec3(2.2, 1.5, 0.5) * exp(-height * 3.5));
    float haze = exp(-height * vAir.x);

    // A broad glow and a tight one, over one division.
    float offSun = 1.0 - dot(direction, uToSun);
    float broad = 1.0 + offSun * 18.0;
    float tight = 1.0 + offSun * 1500.0;
    float glow = (vAir.y * tight + 0.55 * broad) / (broad * tight);
    float disc = 4.0 * smoothstep(0.00022, 0.00012, offSun);
    vec3 sun = uSunColor * ((glow + disc) * min(height * 20.0, 1.0));

    fragment = Encode(mix(blue, uFogColor, haze) + sun, 1.0);
}

#endif
