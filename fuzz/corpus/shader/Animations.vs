#version 330 core
// Sprite-sheet cells: the quad's 0..1 coordinate mapped into the cell from
// StartPos (lower-left) to EndPos (upper-right).
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;

uniform mat4 mvp;
uniform vec2 StartPos;
uniform vec2 EndPos;

out vec2 vTexCoord;

void main()
{
    vTexCoord = StartPos + aTexCoord * (EndPos - StartPos);
    gl_Position = mvp * vec4(aPosition, 0.0, 1.0);
}
