#version 330 core
// The atlas is a grey coverage map loaded as RGBA: its red channel is how much
// of the pixel the glyph covers, so it scales Color's alpha.
in vec2 vTexCoord;

uniform sampler2D uTexture;
uniform vec4 Color;

out vec4 FragColor;

void main()
{
    float coverage = texture(uTexture, vTexCoord).r;
    FragColor = vec4(Color.rgb, Color.a * coverage);
}
