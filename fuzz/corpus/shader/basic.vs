#version 330 core
// Sprites: the unit quad placed by mvp.
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;

uniform mat4 mvp;

out vec2 vTexCoord;

void main()
{
    vTexCoord = aTexCoord;
    gl_Position = mvp * vec4(aPosition, 0.0, 1.0);
}
