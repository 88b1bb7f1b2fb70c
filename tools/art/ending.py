"""The end of a level and of the run: the summary's board and the credits' panel.

The game writes the text on both, so they carry none.
"""
from canvas import Canvas, E, R

WOOD = (178, 118, 66)
WOOD_D = (132, 84, 46)
PARCH = (246, 232, 196)
LEAF = (96, 170, 72)


def summary_board(w=1300, h=800):
    """A parchment board in a wooden frame with a leaf at each corner."""
    c = Canvas(w, h, ss=1)
    c.part([R(8, 8, w - 8, h - 8, 40)], WOOD, ow=8, sd=14, shadow=0.8)
    plank = (h - 16) / 6
    for k in range(1, 6):
        c.line([(24, 8 + k * plank), (w - 24, 8 + k * plank)], 3, WOOD_D)
    c.part([R(40, 40, w - 40, h - 40, 30)], PARCH, ow=5, sd=10, shadow=0.92)
    for (x, y, a) in ((60, 40, -0.4), (w - 70, 36, 0.5), (w - 40, h - 60, -0.8), (50, h - 50, 0.9)):
        c.part([E(x, y, 40, 16, a), E(x + 20, y + 10, 30, 12, a + 0.6)], LEAF, ow=4, sd=4)
    return c.result()


def credits_panel(w=1760, h=1600):
    """A calm dark panel behind the credits' column, taller than the screen so
    its ends never show: no line is read against trees or sky."""
    c = Canvas(w, h, ss=1)
    c.flat([R(0, 0, w, h, 60)], (30, 24, 20, 255))
    c.flat([R(12, 0, w - 12, h, 52)], (120, 86, 52, 255))
    c.flat([R(20, 0, w - 20, h, 46)], (48, 38, 30, 255))
    return c.result()


def build(out):
    return {"Summary board.png": summary_board(), "Credits panel.png": credits_panel()}
