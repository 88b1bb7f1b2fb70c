#version 330 core
// Line lists (collider outlines): positions only.
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;

uniform mat4 mvp;

void main()
{
    gl_Position = mvp * vec4(aPosition, 0.0, 1.0);
}
