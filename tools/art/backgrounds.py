"""Four parallax depths, each repeating seamlessly in x.

Drawn at half size and scaled up: the layers sit behind (or far in front of)
the play layer, where soft edges read as depth, and it keeps them quick to
make. Every shape is drawn at x, x - W and x + W so the right edge continues
into the left edge.
"""
import math
import random

from PIL import Image

from canvas import C, Canvas, E, P, R, S, shade

W = 4096


def _wrap(x, w):
    return (x, x - w, x + w)


def _up(img, w, h):
    return img.resize((w, h), Image.LANCZOS)


# The sky's top and bottom colours, where the bands above and below it join on.
SKY_TOP = (64, 142, 166)
SKY_ZENITH = (38, 100, 142)
SKY_FOOT = (86, 126, 102)


def sky():
    w, h = W // 2, 1440 // 2
    c = Canvas(w, h, ss=2)
    top, hor = SKY_TOP, (250, 204, 146)
    bands = 10
    for k in range(bands):
        t = k / (bands - 1)
        col = tuple(int(top[i] + (hor[i] - top[i]) * t ** 1.3) for i in range(3))
        c.flat([R(0, h * 0.62 * k / bands, w, h)], col)
    c.flat([E(w * 0.7, h * 0.55, 70, 70)], (255, 236, 170))
    rnd = random.Random(4)
    for _ in range(7):
        x, y = rnd.uniform(0, w), rnd.uniform(40, 240)
        for xx in _wrap(x, w):
            c.part([E(xx, y, 90, 24), E(xx + 50, y - 14, 60, 22), E(xx - 50, y - 8, 50, 18)],
                   (255, 236, 222), ow=0, shadow=0.93, light=0, sd=6)
    for (base, amp, col, n) in ((h * 0.62, 70, (120, 150, 150), 5), (h * 0.72, 60, (96, 140, 110), 7)):
        prims = [R(0, base + 20, w, h)]
        for k in range(n):
            x = (k + 0.3) * w / n
            r = w / n * 0.75
            for xx in _wrap(x, w):
                prims.append(E(xx, base + 40, r, amp + 30 * math.sin(k * 1.7)))
        c.part(prims, col, ow=0, shadow=0.9, light=0, sd=10)
    return _up(c.result(), W, 1440)


def sky_above():
    """The sky continued upward, for views taller than the sky (a camera zoom):
    bands one sky band tall deepening toward the zenith, a few high clouds; it
    joins the sky's top edge and repeats in x."""
    w, h = 2048 // 2, 720 // 2
    c = Canvas(w, h, ss=2)
    step = 1440 // 2 * 0.62 / 10
    bands = int(math.ceil(h / step))
    for k in range(bands):
        col = tuple(int(SKY_TOP[i] + (SKY_ZENITH[i] - SKY_TOP[i]) * (k + 1) / bands) for i in range(3))
        c.flat([R(0, 0, w, h - step * k)], col)
    rnd = random.Random(5)
    for k in range(3):
        x, y = (k + rnd.uniform(0.2, 0.8)) * w / 3, rnd.uniform(h * 0.3, h * 0.85)
        for xx in _wrap(x, w):
            c.part([E(xx, y, 70, 18), E(xx + 40, y - 10, 46, 16)], (255, 236, 222), ow=0, shadow=0.93, light=0, sd=5)
    return _up(c.result(), 2048, 720)


def sky_below():
    """The ground of the far hills continued downward, darkening, for views
    that reach below the sky; even in x."""
    w, h = 2048, 720
    c = Canvas(w, h, ss=1)
    bands = 8
    for k in range(bands):
        col = tuple(int(SKY_FOOT[i] * (1 - 0.04 * (k + 1))) for i in range(3))
        c.flat([R(0, h * k / bands, w, h)], col)
    return c.result()


def trees():
    w, h = W // 2, 1100 // 2
    c = Canvas(w, h, ss=2)
    rnd = random.Random(7)
    for k in range(14):
        x = (k + rnd.uniform(0.1, 0.9)) * w / 14
        s = rnd.uniform(0.7, 1.15)
        tone = rnd.choice([(60, 116, 78), (70, 128, 82), (54, 104, 74)])
        for xx in _wrap(x, w):
            if -200 < xx < w + 200:
                c.part([C(xx, h, xx, h - 260 * s, 16 * s, 10 * s)], (84, 70, 60), ow=3, sd=4)
                c.part([E(xx, h - 300 * s, 90 * s, 80 * s), E(xx - 60 * s, h - 240 * s, 60 * s, 50 * s),
                        E(xx + 60 * s, h - 245 * s, 62 * s, 50 * s), E(xx, h - 380 * s, 60 * s, 55 * s)],
                       tone, ow=3, shadow=0.86, light=1.08, sd=12)
    c.part([R(0, h - 40, w, h)], (58, 110, 70), ow=3, sd=6)
    return _up(c.result(), W, 1100)


def bushes():
    w, h = W // 2, 600 // 2
    c = Canvas(w, h, ss=2)
    rnd = random.Random(11)
    prims = [R(0, h - 70, w, h)]
    for k in range(30):
        x = (k + rnd.uniform(0, 1)) * w / 30
        r = rnd.uniform(40, 80)
        for xx in _wrap(x, w):
            prims.append(E(xx, h - 60, r, r * 0.75))
    c.part(prims, (86, 150, 70), ow=3, shadow=0.84, light=1.1, sd=10)
    for k in range(40):
        x, y = rnd.uniform(0, w), rnd.uniform(h - 110, h - 30)
        col = rnd.choice([(250, 220, 110), (246, 150, 170), (255, 255, 240)])
        for xx in _wrap(x, w):
            c.part([E(xx, y, 5, 5)], col, ow=1.5, shadow=0, light=0)
    return _up(c.result(), W, 600)


def foreground():
    w, h = W // 2, 360 // 2
    c = Canvas(w, h, ss=2)
    rnd = random.Random(3)
    for k in range(70):
        x = rnd.uniform(0, w)
        ht = rnd.uniform(40, 150)
        lean = rnd.uniform(-30, 30)
        col = rnd.choice([(52, 110, 52), (64, 126, 58), (46, 98, 48)])
        for xx in _wrap(x, w):
            c.part([P([(xx - 8, h), (xx + lean, h - ht), (xx + 8, h)])], col, ow=2, shadow=0.85, light=0, sd=3)
    for k in range(10):
        x = rnd.uniform(0, w)
        for xx in _wrap(x, w):
            c.part([E(xx, h - 30, 46, 30, rnd.uniform(-0.5, 0.5)), E(xx + 30, h - 16, 36, 22)],
                   (58, 116, 56), ow=2.5, shadow=0.85, sd=5)
    return _up(c.result(), W, 360)


def build(out):
    return {
        "BG far sky.png": sky(),
        "BG far sky above.png": sky_above(),
        "BG far sky below.png": sky_below(),
        "BG mid trees.png": trees(),
        "BG near bushes.png": bushes(),
        "FG leaves.png": foreground(),
    }


# ------------------------------------------------------- each level's own set
# A play level picks a backdrop by name; its six textures are
# "BG <name> far.png" (opaque, the view's full height), "BG <name> far
# above.png" and "BG <name> far below.png" (the far layer continued for zoomed
# views), "BG <name> mid.png", "BG <name> near.png" and "FG <name>.png".

def _names(name):
    return ("BG %s far.png" % name, "BG %s far above.png" % name, "BG %s far below.png" % name,
            "BG %s mid.png" % name, "BG %s near.png" % name, "FG %s.png" % name)


def _lerp_col(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def _gradient(c, w, h, top, bottom, bands=10, reach=0.62, power=1.3):
    """Flat bands from `top` at the top edge to `bottom` at reach x h and below."""
    for k in range(bands):
        t = k / (bands - 1)
        c.flat([R(0, h * reach * k / bands, w, h)], _lerp_col(top, bottom, t ** power))


def _glow(c, prims, col, alpha):
    """Translucent flat shape (a halo, a shaft of light), composited over what is there."""
    m = c.mask(prims).point(lambda v: v * alpha // 255)
    layer = Image.new("RGBA", c.img.size, (col[0], col[1], col[2], 255))
    layer.putalpha(m)
    c.img.alpha_composite(layer)


def _clouds(c, w, rnd, n, y0, y1, col, size=1.0, shadow=0.93):
    for k in range(n):
        x, y = (k + rnd.uniform(0.1, 0.9)) * w / n, rnd.uniform(y0, y1)
        s = size * rnd.uniform(0.8, 1.2)
        for xx in _wrap(x, w):
            c.part([E(xx, y, 90 * s, 24 * s), E(xx + 50 * s, y - 14 * s, 60 * s, 22 * s),
                    E(xx - 50 * s, y - 8 * s, 50 * s, 18 * s)], col, ow=0, shadow=shadow, light=0, sd=6)


def _hills(c, w, h, base, amp, col, n, phase, ow=0, sd=10, shadow=0.9):
    """A row of rounded hills along y = base, filled down to the bottom edge."""
    prims = [R(0, base + 20, w, h + 10)]
    for k in range(n):
        x = (k + 0.3 + 0.25 * math.sin(k * 2.3 + phase)) * w / n
        r = w / n * 0.78
        for xx in _wrap(x, w):
            prims.append(E(xx, base + 40, r, amp + amp * 0.45 * math.sin(k * 1.7 + phase)))
    return c.part(prims, col, ow=ow, shadow=shadow, light=0, sd=sd)


def _above(top, zenith, cloud, seed):
    w, h = 2048 // 2, 720 // 2
    c = Canvas(w, h, ss=2)
    step = 1440 // 2 * 0.62 / 10
    bands = int(math.ceil(h / step))
    for k in range(bands):
        c.flat([R(0, 0, w, h - step * k)], _lerp_col(top, zenith, (k + 1) / bands))
    if cloud:
        _clouds(c, w, random.Random(seed), 3, h * 0.3, h * 0.85, cloud, size=0.8)
    return _up(c.result(), 2048, 720)


def _below(foot, fade=0.04):
    w, h = 2048, 720
    c = Canvas(w, h, ss=1)
    for k in range(8):
        c.flat([R(0, h * k / 8, w, h)], tuple(int(v * (1 - fade * (k + 1))) for v in foot))
    return c.result()


def _round_tree(c, x, h, s, trunk, tone, ow=3):
    c.part([C(x, h + 10, x, h - 200 * s, 14 * s, 9 * s)], trunk, ow=ow, sd=4)
    c.part([E(x, h - 240 * s, 80 * s, 72 * s), E(x - 55 * s, h - 190 * s, 56 * s, 46 * s),
            E(x + 55 * s, h - 195 * s, 58 * s, 46 * s), E(x, h - 310 * s, 52 * s, 48 * s)],
           tone, ow=ow, shadow=0.86, light=1.08, sd=12)


def _flower(c, x, y, petal, heart, r=5):
    c.part([E(x - r, y, r, r), E(x + r, y, r, r), E(x, y - r, r, r), E(x, y + r, r, r)], petal, ow=1.2, shadow=0, light=0)
    c.part([E(x, y, r * 0.6, r * 0.6)], heart, ow=0, shadow=0, light=0)


def _blades(c, w, h, rnd, n, tones, hmin, hmax, width=8):
    for _ in range(n):
        x = rnd.uniform(0, w)
        ht = rnd.uniform(hmin, hmax)
        lean = rnd.uniform(-30, 30)
        col = rnd.choice(tones)
        for xx in _wrap(x, w):
            c.part([P([(xx - width, h), (xx + lean, h - ht), (xx + width, h)])], col, ow=2, shadow=0.85, light=0, sd=3)


# Tutorial: a bright morning meadow, soft and open.
MORNING_TOP, MORNING_ZENITH = (120, 186, 228), (76, 146, 208)
MORNING_HILL = (124, 186, 112)


def morning_far():
    w, h = W // 2, 1440 // 2
    c = Canvas(w, h, ss=2)
    _gradient(c, w, h, MORNING_TOP, (238, 242, 222), power=1.1)
    _glow(c, [E(w * 0.22, h * 0.3, 120, 120)], (255, 252, 226), 90)
    c.flat([E(w * 0.22, h * 0.3, 58, 58)], (255, 250, 214))
    _clouds(c, w, random.Random(21), 6, 40, 260, (255, 255, 255), shadow=0.95)
    _hills(c, w, h, h * 0.46, 60, (164, 204, 180), 4, 0.5)
    _hills(c, w, h, h * 0.56, 50, (140, 196, 140), 6, 1.9)
    _hills(c, w, h, h * 0.68, 40, MORNING_HILL, 5, 3.1, sd=8)
    return _up(c.result(), W, 1440)


def morning_mid():
    w, h = W // 2, 1100 // 2
    c = Canvas(w, h, ss=2)
    rnd = random.Random(23)
    _hills(c, w, h, h * 0.5, 40, (132, 192, 110), 4, 2.5, ow=3, sd=8, shadow=0.9)
    # Few trees, far apart: an open meadow.
    for k in range(7):
        x = (k + rnd.uniform(0.2, 0.8)) * w / 7
        s = rnd.uniform(0.6, 0.95)
        tone = rnd.choice([(98, 170, 88), (112, 182, 96), (90, 160, 86)])
        for xx in _wrap(x, w):
            if -200 < xx < w + 200:
                _round_tree(c, xx, h - 30, s, (120, 96, 74), tone)
    _hills(c, w, h, h - 70, 24, (110, 178, 96), 9, 0.7, ow=3, sd=6, shadow=0.88)
    return _up(c.result(), W, 1100)


def morning_near():
    w, h = W // 2, 600 // 2
    c = Canvas(w, h, ss=2)
    rnd = random.Random(25)
    prims = [R(0, h - 60, w, h)]
    for k in range(22):
        x = (k + rnd.uniform(0, 1)) * w / 22
        r = rnd.uniform(34, 64)
        for xx in _wrap(x, w):
            prims.append(E(xx, h - 52, r, r * 0.7))
    c.part(prims, (126, 192, 92), ow=3, shadow=0.86, light=1.1, sd=10)
    for _ in range(60):
        x, y = rnd.uniform(0, w), rnd.uniform(h - 100, h - 24)
        petal = rnd.choice([(255, 255, 250), (255, 236, 120), (255, 255, 250)])
        for xx in _wrap(x, w):
            _flower(c, xx, y, petal, (250, 190, 60), r=3.5)
    return _up(c.result(), W, 600)


def morning_front():
    w, h = W // 2, 360 // 2
    c = Canvas(w, h, ss=2)
    rnd = random.Random(27)
    _blades(c, w, h, rnd, 60, [(84, 160, 70), (98, 174, 78), (74, 148, 64)], 36, 130)
    for _ in range(14):
        x, y = rnd.uniform(0, w), rnd.uniform(h - 70, h - 20)
        for xx in _wrap(x, w):
            c.part([C(xx, h, xx, y, 2.5)], (74, 148, 64), ow=1.5, shadow=0, light=0)
            _flower(c, xx, y, (255, 255, 250), (250, 196, 60), r=7)
    return _up(c.result(), W, 360)


# Meadow: golden afternoon, rolling hills, ponds. Its far layer is wider than
# the widest zoomed view, so the sun never shows twice.
GOLD_TOP, GOLD_ZENITH = (104, 150, 186), (62, 110, 160)
GOLD_HILL = (178, 164, 88)
GOLD_W = 5120


def _pond(c, x, y, rx, ry):
    c.part([E(x, y, rx, ry)], (104, 160, 186), ow=2, shadow=0, light=0)
    c.flat([E(x - rx * 0.25, y - ry * 0.2, rx * 0.45, ry * 0.22)], (176, 214, 222))


def golden_far():
    w, h = GOLD_W // 2, 1440 // 2
    c = Canvas(w, h, ss=2)
    _gradient(c, w, h, GOLD_TOP, (252, 208, 150), power=0.75)
    _glow(c, [E(w * 0.62, h * 0.34, 150, 150)], (255, 236, 186), 80)
    c.flat([E(w * 0.62, h * 0.34, 76, 76)], (255, 240, 190))
    _clouds(c, w, random.Random(31), 7, 40, 250, (255, 232, 206), size=1.1, shadow=0.9)
    rnd = random.Random(33)
    _hills(c, w, h, h * 0.44, 70, (198, 178, 142), 5, 0.2)
    _hills(c, w, h, h * 0.54, 60, (174, 166, 104), 7, 2.2)
    for k in range(3):
        x = (k + rnd.uniform(0.2, 0.8)) * w / 3
        for xx in _wrap(x, w):
            _pond(c, xx, h * 0.6, rnd.uniform(50, 80), 7)
    _hills(c, w, h, h * 0.66, 46, GOLD_HILL, 6, 4.0, sd=8)
    for k in range(4):
        x = (k + rnd.uniform(0.2, 0.8)) * w / 4
        for xx in _wrap(x, w):
            _pond(c, xx, h * 0.8, rnd.uniform(60, 110), 10)
    return _up(c.result(), GOLD_W, 1440)


def golden_mid():
    w, h = W // 2, 1100 // 2
    c = Canvas(w, h, ss=2)
    rnd = random.Random(35)
    # Trees on the far side of a rolling ridge, ponds in its dips.
    for k in range(9):
        x = (k + rnd.uniform(0.2, 0.8)) * w / 9
        s = rnd.uniform(0.55, 0.9)
        tone = rnd.choice([(112, 134, 60), (126, 142, 62), (100, 124, 58)])
        for xx in _wrap(x, w):
            if -200 < xx < w + 200:
                _round_tree(c, xx, h - 170, s, (112, 84, 62), tone)
    _hills(c, w, h, h - 220, 60, (170, 158, 80), 5, 1.1, ow=3, sd=10, shadow=0.88)
    for k in range(3):
        x = (k + rnd.uniform(0.2, 0.8)) * w / 3
        for xx in _wrap(x, w):
            _pond(c, xx, h - 120, rnd.uniform(80, 120), 11)
    _hills(c, w, h, h - 80, 30, (176, 164, 84), 8, 2.9, ow=3, sd=6, shadow=0.88)
    return _up(c.result(), W, 1100)


def _cattail(c, x, base, ht, lean):
    c.part([C(x, base, x + lean, base - ht, 2.5)], (120, 134, 60), ow=1.5, shadow=0, light=0)
    c.part([C(x + lean * 0.85, base - ht * 0.85, x + lean * 0.97, base - ht * 0.97, 5)], (118, 78, 52), ow=1.5,
           shadow=0.8, light=0, sd=2)


def golden_near():
    w, h = W // 2, 600 // 2
    c = Canvas(w, h, ss=2)
    rnd = random.Random(37)
    prims = [R(0, h - 64, w, h)]
    for k in range(26):
        x = (k + rnd.uniform(0, 1)) * w / 26
        r = rnd.uniform(36, 70)
        for xx in _wrap(x, w):
            prims.append(E(xx, h - 56, r, r * 0.72))
    c.part(prims, (168, 164, 76), ow=3, shadow=0.84, light=1.08, sd=10)
    for _ in range(30):
        x = rnd.uniform(0, w)
        for xx in _wrap(x, w):
            _cattail(c, xx, h - 40, rnd.uniform(70, 130), rnd.uniform(-10, 10))
    return _up(c.result(), W, 600)


def golden_front():
    w, h = W // 2, 360 // 2
    c = Canvas(w, h, ss=2)
    rnd = random.Random(39)
    _blades(c, w, h, rnd, 70, [(160, 152, 60), (140, 140, 54), (178, 166, 80)], 40, 150)
    for _ in range(10):
        x = rnd.uniform(0, w)
        for xx in _wrap(x, w):
            _cattail(c, xx, h, rnd.uniform(110, 170), rnd.uniform(-16, 16))
    return _up(c.result(), W, 360)


# Forest: deep, tall trunks in darker greens and blues, shafts of light.
FOREST_TOP, FOREST_ZENITH = (22, 50, 62), (12, 30, 42)
FOREST_CANOPY = (26, 60, 66)
FOREST_FLOOR = (40, 70, 66)


def _trunks(c, w, h, rnd, n, cols, r0, r1, ow, top=-20):
    for k in range(n):
        x = (k + rnd.uniform(0.15, 0.85)) * w / n
        r = rnd.uniform(r0, r1)
        col = rnd.choice(cols)
        for xx in _wrap(x, w):
            if -r1 * 3 < xx < w + r1 * 3:
                c.part([P([(xx - r * 1.5, h + 10), (xx - r, h - 40), (xx - r * 0.8, top),
                           (xx + r * 0.8, top), (xx + r, h - 40), (xx + r * 1.5, h + 10)])],
                       col, ow=ow, shadow=0.82, light=1.08 if ow else 0, sd=max(3, r * 0.5))


def _canopy(c, w, y, rnd, n, col, rmin, rmax, ow, top=None, jitter=0, squash=0.6):
    """A row of leaf clumps along y; filled up to `top` when given (the far layer's roof)."""
    prims = [] if top is None else [R(0, top, w, y)]
    for k in range(n):
        x = (k + rnd.uniform(0, 1)) * w / n
        r = rnd.uniform(rmin, rmax)
        yy = y + rnd.uniform(-1, 1) * jitter
        for xx in _wrap(x, w):
            prims.append(E(xx, yy, r, r * squash))
    c.part(prims, col, ow=ow, shadow=0.85, light=1.06 if ow else 0, sd=8)


def forest_far():
    w, h = W // 2, 1440 // 2
    c = Canvas(w, h, ss=2)
    _gradient(c, w, h, FOREST_TOP, (64, 108, 110), reach=0.9, power=1.0)
    rnd = random.Random(41)
    _trunks(c, w, h, rnd, 16, [(52, 90, 100), (56, 96, 104)], 12, 20, 0)
    _canopy(c, w, 70, rnd, 20, FOREST_CANOPY, 50, 90, 0, top=-10)
    # Shafts of light slanting down through the gaps.
    for k in range(6):
        x = (k + rnd.uniform(0.2, 0.8)) * w / 6
        wd = rnd.uniform(30, 60)
        for xx in _wrap(x, w):
            _glow(c, [P([(xx - wd, 0), (xx + wd, 0), (xx + wd + 260, h), (xx - wd + 140, h)])], (236, 240, 190), 44)
    _trunks(c, w, h, rnd, 11, [(34, 66, 78), (38, 72, 80)], 18, 30, 0)
    _hills(c, w, h, h * 0.9, 24, (44, 84, 76), 9, 0.4, sd=6)
    return _up(c.result(), W, 1440)


def forest_mid():
    w, h = W // 2, 1100 // 2
    c = Canvas(w, h, ss=2)
    rnd = random.Random(43)
    _trunks(c, w, h - 20, rnd, 8, [(58, 62, 78), (50, 58, 74), (62, 66, 74)], 22, 36, 3, top=140)
    _canopy(c, w, 130, rnd, 26, (30, 70, 64), 70, 120, 3, jitter=40, squash=0.75)
    # Where the light reaches the floor.
    for k in range(5):
        x = (k + rnd.uniform(0.2, 0.8)) * w / 5
        for xx in _wrap(x, w):
            c.flat([E(xx, h - 28, 90, 10)], (120, 160, 120))
    _hills(c, w, h, h - 44, 14, (34, 78, 62), 12, 1.3, ow=3, sd=6, shadow=0.86)
    return _up(c.result(), W, 1100)


def forest_near():
    w, h = W // 2, 600 // 2
    c = Canvas(w, h, ss=2)
    rnd = random.Random(45)
    prims = [R(0, h - 60, w, h)]
    for k in range(24):
        x = (k + rnd.uniform(0, 1)) * w / 24
        r = rnd.uniform(40, 76)
        for xx in _wrap(x, w):
            prims.append(E(xx, h - 56, r, r * 0.8))
    c.part(prims, (38, 92, 70), ow=3, shadow=0.82, light=1.1, sd=10)
    for _ in range(16):
        x = rnd.uniform(0, w)
        for xx in _wrap(x, w):
            c.part([C(xx, h - 40, xx, h - 62, 3)], (200, 206, 190), ow=1.5, shadow=0, light=0)
            c.part([E(xx, h - 64, 11, 7)], (150, 196, 210), ow=1.5, shadow=0.82, light=0, sd=2)
    return _up(c.result(), W, 600)


def _frond(c, x, h, ht, lean, col):
    tip = (x + lean, h - ht)
    pts = [(x, h), (x + lean * 0.5, h - ht * 0.6), tip]
    c.part([S(pts, [9, 7, 2])], col, ow=2, shadow=0.85, light=0, sd=3)
    for k in range(1, 6):
        t = k / 6
        px, py = x + lean * t, h - ht * t
        ln = 34 * (1 - t * 0.7)
        for side in (-1, 1):
            c.part([E(px + side * ln * 0.6, py - ln * 0.25, ln * 0.62, ln * 0.2, side * 0.5)], col, ow=2,
                   shadow=0.85, light=0, sd=2)


def forest_front():
    w, h = W // 2, 360 // 2
    c = Canvas(w, h, ss=2)
    rnd = random.Random(47)
    _blades(c, w, h, rnd, 40, [(26, 64, 50), (32, 76, 56), (22, 56, 48)], 30, 110)
    for _ in range(12):
        x = rnd.uniform(0, w)
        col = rnd.choice([(28, 70, 54), (24, 62, 60)])
        ht, lean = rnd.uniform(100, 160), rnd.uniform(-40, 40)
        for xx in _wrap(x, w):
            _frond(c, xx, h, ht, lean, col)
    return _up(c.result(), W, 360)


# Grove: dusk among old round trees, the sun low and warm, fireflies coming out.
GROVE_TOP, GROVE_ZENITH = (92, 74, 124), (58, 46, 96)
GROVE_HILL = (70, 84, 70)


def grove_far():
    w, h = W // 2, 1440 // 2
    c = Canvas(w, h, ss=2)
    _gradient(c, w, h, GROVE_TOP, (246, 170, 118), reach=0.75, power=0.9)
    _glow(c, [E(w * 0.4, h * 0.6, 170, 170)], (255, 206, 140), 70)
    c.flat([E(w * 0.4, h * 0.6, 70, 70)], (255, 214, 150))
    _clouds(c, w, random.Random(51), 5, 60, 240, (214, 150, 160), size=1.2, shadow=0.9)
    rnd = random.Random(53)
    _hills(c, w, h, h * 0.62, 50, (132, 104, 128), 5, 0.7)
    for k in range(12):
        x = (k + rnd.uniform(0.2, 0.8)) * w / 12
        s = rnd.uniform(0.5, 0.8)
        for xx in _wrap(x, w):
            if -200 < xx < w + 200:
                _round_tree(c, xx, h * 0.8, s, (86, 70, 86), (98, 96, 104), ow=0)
    _hills(c, w, h, h * 0.82, 30, (84, 90, 88), 8, 2.5, sd=6)
    return _up(c.result(), W, 1440)


def grove_mid():
    w, h = W // 2, 1100 // 2
    c = Canvas(w, h, ss=2)
    rnd = random.Random(55)
    for k in range(7):
        x = (k + rnd.uniform(0.2, 0.8)) * w / 7
        s = rnd.uniform(0.9, 1.3)
        tone = rnd.choice([(74, 100, 76), (66, 94, 80), (82, 104, 72)])
        for xx in _wrap(x, w):
            if -300 < xx < w + 300:
                _round_tree(c, xx, h - 60, s, (92, 70, 60), tone)
    _hills(c, w, h, h - 60, 20, (64, 88, 66), 10, 1.9, ow=3, sd=6, shadow=0.86)
    return _up(c.result(), W, 1100)


def _fireflies(c, w, h, rnd, n, y0, y1):
    for _ in range(n):
        x, y = rnd.uniform(0, w), rnd.uniform(y0, y1)
        for xx in _wrap(x, w):
            _glow(c, [E(xx, y, 9, 9)], (255, 236, 140), 90)
            c.flat([E(xx, y, 2.5, 2.5)], (255, 248, 190))


def grove_near():
    w, h = W // 2, 600 // 2
    c = Canvas(w, h, ss=2)
    rnd = random.Random(57)
    prims = [R(0, h - 60, w, h)]
    for k in range(22):
        x = (k + rnd.uniform(0, 1)) * w / 22
        r = rnd.uniform(44, 80)
        for xx in _wrap(x, w):
            prims.append(E(xx, h - 56, r, r * 0.78))
    c.part(prims, (56, 92, 66), ow=3, shadow=0.82, light=1.1, sd=10)
    _fireflies(c, w, h, rnd, 26, 40, h - 90)
    return _up(c.result(), W, 600)


def grove_front():
    w, h = W // 2, 360 // 2
    c = Canvas(w, h, ss=2)
    rnd = random.Random(59)
    _blades(c, w, h, rnd, 50, [(40, 70, 52), (48, 80, 56), (36, 62, 50)], 30, 120)
    for _ in range(8):
        x = rnd.uniform(0, w)
        col = rnd.choice([(44, 76, 54), (38, 68, 58)])
        ht, lean = rnd.uniform(90, 140), rnd.uniform(-40, 40)
        for xx in _wrap(x, w):
            _frond(c, xx, h, ht, lean, col)
    return _up(c.result(), W, 360)


LEVEL_SETS = {
    "tutorial": (morning_far, lambda: _above(MORNING_TOP, MORNING_ZENITH, (255, 255, 255), 22),
                 lambda: _below(MORNING_HILL), morning_mid, morning_near, morning_front),
    "meadow": (golden_far, lambda: _above(GOLD_TOP, GOLD_ZENITH, (255, 232, 206), 32),
               lambda: _below(GOLD_HILL), golden_mid, golden_near, golden_front),
    "forest": (forest_far, lambda: _above(FOREST_CANOPY, FOREST_ZENITH, None, 42),
               lambda: _below(FOREST_FLOOR, 0.05), forest_mid, forest_near, forest_front),
    "grove": (grove_far, lambda: _above(GROVE_TOP, GROVE_ZENITH, (214, 150, 160), 52),
              lambda: _below(GROVE_HILL), grove_mid, grove_near, grove_front),
}


def build_level_set(name):
    return {texture: draw() for texture, draw in zip(_names(name), LEVEL_SETS[name])}
