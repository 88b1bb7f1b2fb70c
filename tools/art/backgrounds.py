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
