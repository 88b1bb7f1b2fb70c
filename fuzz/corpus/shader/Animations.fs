#version 330 core
// The texel tinted by Color; fades and blinks go through Color's alpha.
in vec2 vTexCoord;

uniform sampler2D uTexture;
uniform vec4 Color;

out vec4 FragColor;

void main()
{
    FragColor = texture(uTexture, vTexCoord) * Color;
}
