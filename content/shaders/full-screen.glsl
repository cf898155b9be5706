// The frame of a shader that makes one picture of another.

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;

out vec2 vUv;

void main() {
    vUv = aPosition.xy * 0.5 + 0.5;
    gl_Position = vec4(aPosition.xy, 0.0, 1.0);
}

#else

uniform sampler2D uTexture;
uniform vec2 uSize;  // Of uTexture, in pixels.

in vec2 vUv;
out vec4 fragment;

#endif
