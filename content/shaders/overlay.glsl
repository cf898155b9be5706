// The user interface, in screen pixels.

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

uniform vec2 uSize;

out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = aUv;
    vColor = vec4(aColor.rgb, 1.0) * aColor.a;
    gl_Position = vec4(aPosition.xy / uSize * 2.0 - 1.0, 0.0, 1.0);
}

#else

uniform sampler2D uTexture;

in vec2 vUv;
in vec4 vColor;
out vec4 fragment;

void main() {
#ifdef TEXTURED
    fragment = vColor * texture(uTexture, vUv, -0.4);
#else
    fragment = vColor;
#endif
}

#endif
