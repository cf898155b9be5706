// A clear sky with the sun in it. It meets the fog's colour at the horizon, so that far land melts into it.
// `_AtmosphereThickness` is 1 at sea level; thinner air is darker overhead and keeps its haze lower.
#include "shading"

#ifdef VERTEX

out vec3 vDirection;

// The engine draws a sky on a triangle that covers the screen; uModel turns its corners into directions.
void main() {
    vDirection = mat3(uModel) * vec3(aPosition.xy, 1.0);
    gl_Position = vec4(aPosition.xy, 0.0, 1.0);
}

#else

uniform vec4 uColor;  // Overhead, at sea level.
uniform float _AtmosphereThickness;

in vec3 vDirection;

void main() {
    vec3 direction = normalize(vDirection);
    float air = max(_AtmosphereThickness, 0.02);
    float height = max(direction.y, 0.0);

    vec3 zenith = Linear(uColor.rgb) * mix(vec3(0.1, 0.14, 0.3), vec3(1.0), air);
    vec3 blue = zenith * (1.0 + vec3(2.2, 1.5, 0.5) * exp(-height * 3.5));
    float haze = exp(-height * 9.0 / sqrt(air));

    float offSun = 1.0 - dot(direction, uToSun);
    float glow = air * 0.1 / (1.0 + offSun * 18.0) + 0.55 / (1.0 + offSun * 1500.0);
    float disc = 4.0 * smoothstep(0.00022, 0.00012, offSun);
    vec3 sun = uSunColor * ((glow + disc) * min(height * 20.0, 1.0));

    fragment = Encode(mix(blue, uFogColor, haze) + sun, 1.0);
}

#endif
