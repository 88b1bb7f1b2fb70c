#version 330 core
uniform vec4 Color;

out vec4 FragColor;

void main()
{
    FragColor = Color;
}
