#version 330 core
// The texel tinted by Color; fades and blinks go through Color's alpha. In a
// sprite batch Color is white and the sprite's own tint comes as vTint.
in vec2 vTexCoord;
flat in vec4 vTint;

uniform sampler2D uTexture;
uniform vec4 Color;

out vec4 FragColor;

void main()
{
    FragColor = texture(uTexture, vTexCoord) * Color * vTint;
}
