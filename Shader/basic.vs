#version 330 core
// Sprites: the unit quad placed by mvp. A sprite batch sends corners already
// placed (mvp is the identity then) and each sprite's tint as aTint; a single
// draw leaves aTint at its constant white.
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec4 aTint;

uniform mat4 mvp;

out vec2 vTexCoord;
flat out vec4 vTint;

void main()
{
    vTexCoord = aTexCoord;
    vTint = aTint;
    gl_Position = mvp * vec4(aPosition, 0.0, 1.0);
}
