// Depth as the sun sees it.

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;

uniform mat4 uModel;  // All the way to clip space.

void main() {
    gl_Position = uModel * vec4(aPosition, 1.0);
}

#else

void main() {}

#endif
