#version 330 core
// Sprite-sheet cells: the quad's 0..1 coordinate mapped into the cell from
// StartPos (lower-left) to EndPos (upper-right). A sprite batch sends corners
// and coordinates already mapped (mvp the identity, the cell 0..1) and each
// sprite's tint as aTint; a single draw leaves aTint at its constant white.
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec4 aTint;

uniform mat4 mvp;
uniform vec2 StartPos;
uniform vec2 EndPos;

out vec2 vTexCoord;
flat out vec4 vTint;

void main()
{
    vTexCoord = StartPos + aTexCoord * (EndPos - StartPos);
    vTint = aTint;
    gl_Position = mvp * vec4(aPosition, 0.0, 1.0);
}
