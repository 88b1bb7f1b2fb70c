"""Supersampled cel-style drawing on Pillow.

Every sprite is drawn at SS times its final size and box-filtered down, which
gives smooth edges while the shapes themselves stay hard-edged. A "part" is a
union of primitives filled with one colour, with a dark outline made by
drawing the same primitives grown by the outline width first, and two extra
tones (shadow to the lower right, light rim to the upper left) made from the
part's own mask shifted. Parts are painted back to front, so a later part's
outline draws the contour lines between overlapping parts.
"""
import math

import numpy as np
from PIL import Image, ImageChops, ImageDraw, ImageFont

SS = 4
OUTLINE = (38, 28, 36, 255)
FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
FONT_REG = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
FONT_SERIF_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"


def rgba(c, a=255):
    return (c[0], c[1], c[2], a) if len(c) == 3 else tuple(c)


def shade(c, f):
    """Darken (f < 1) or lighten (f > 1) a colour, keeping alpha."""
    c = rgba(c)
    if f < 1:
        return (int(c[0] * f), int(c[1] * f), int(c[2] * f * 1.04 if c[2] * f * 1.04 < 255 else 255), c[3])
    return tuple(int(v + (255 - v) * (f - 1)) for v in c[:3]) + (c[3],)


def mix(a, b, t):
    a, b = rgba(a), rgba(b)
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(4))


# ---------------------------------------------------------------- primitives
# Each primitive is a function (draw, grow) -> None drawing itself, in
# supersampled pixels, grown by `grow` supersampled pixels on every side.

def E(cx, cy, rx, ry, ang=0.0):
    """Ellipse centred on (cx, cy) with radii rx, ry, rotated by ang radians."""
    def prim(d, g, s):
        if abs(ang) < 1e-4:
            d.ellipse([(cx - rx) * s - g, (cy - ry) * s - g, (cx + rx) * s + g, (cy + ry) * s + g], fill=255)
            return
        pts = []
        ca, sa = math.cos(ang), math.sin(ang)
        for i in range(72):
            t = 2 * math.pi * i / 72
            x = (rx * s + g) * math.cos(t)
            y = (ry * s + g) * math.sin(t)
            pts.append((cx * s + x * ca - y * sa, cy * s + x * sa + y * ca))
        d.polygon(pts, fill=255)
    return prim


def C(x0, y0, x1, y1, r0, r1=None):
    """Capsule from (x0, y0) to (x1, y1), radius r0 at the start and r1 at the end."""
    return S([(x0, y0), (x1, y1)], [r0, r0 if r1 is None else r1], smooth=False)


def S(points, radii, smooth=True, step=0.6):
    """Stroke of round pen through points with a per-point radius (tapers, tails)."""
    if not isinstance(radii, (list, tuple)):
        radii = [radii] * len(points)
    pts = list(points)
    rs = list(radii)
    if smooth and len(pts) > 2:
        pts, rs = _catmull(pts, rs)

    def prim(d, g, s):
        for i in range(len(pts) - 1):
            (xa, ya), (xb, yb) = pts[i], pts[i + 1]
            ra, rb = rs[i], rs[i + 1]
            n = max(1, int(math.hypot(xb - xa, yb - ya) / step))
            for k in range(n + (1 if i == len(pts) - 2 else 0)):
                t = k / n
                x, y, r = xa + (xb - xa) * t, ya + (yb - ya) * t, ra + (rb - ra) * t
                rr = r * s + g
                if rr > 0:
                    d.ellipse([x * s - rr, y * s - rr, x * s + rr, y * s + rr], fill=255)
        if len(pts) == 1:
            x, y = pts[0]
            rr = rs[0] * s + g
            d.ellipse([x * s - rr, y * s - rr, x * s + rr, y * s + rr], fill=255)
    return prim


def _catmull(pts, rs, n=8):
    out, orad = [], []
    P = [pts[0]] + pts + [pts[-1]]
    R = [rs[0]] + rs + [rs[-1]]
    for i in range(1, len(P) - 2):
        for k in range(n):
            t = k / n
            t2, t3 = t * t, t * t * t
            def cr(a, b, c, d_):
                return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d_) * t2 + (-a + 3 * b - 3 * c + d_) * t3)
            out.append((cr(P[i - 1][0], P[i][0], P[i + 1][0], P[i + 2][0]),
                        cr(P[i - 1][1], P[i][1], P[i + 1][1], P[i + 2][1])))
            orad.append(R[i] + (R[i + 1] - R[i]) * t)
    out.append(pts[-1])
    orad.append(rs[-1])
    return out, orad


def P(points):
    """Polygon; grown by stroking its edges with a round pen."""
    def prim(d, g, s):
        sp = [(x * s, y * s) for x, y in points]
        d.polygon(sp, fill=255)
        if g > 0:
            d.line(sp + [sp[0]], fill=255, width=int(2 * g))
            for x, y in sp:
                d.ellipse([x - g, y - g, x + g, y + g], fill=255)
    return prim


def R(x0, y0, x1, y1, rad=0):
    """Axis-aligned (rounded) rectangle."""
    def prim(d, g, s):
        d.rounded_rectangle([x0 * s - g, y0 * s - g, x1 * s + g, y1 * s + g], radius=max(0, rad * s + g), fill=255)
    return prim


def rot(p, ang, o=(0, 0)):
    x, y = p[0] - o[0], p[1] - o[1]
    c, s = math.cos(ang), math.sin(ang)
    return (o[0] + x * c - y * s, o[1] + x * s + y * c)


# ------------------------------------------------------------------- canvas

class Canvas:
    def __init__(self, w, h, ss=SS, bg=(0, 0, 0, 0)):
        self.w, self.h, self.s = w, h, ss
        self.img = Image.new("RGBA", (w * ss, h * ss), bg)
        self.clip = None

    def mask(self, prims, grow=0.0):
        m = Image.new("L", self.img.size, 0)
        d = ImageDraw.Draw(m)
        for p in prims:
            p(d, grow * self.s, self.s)
        return m

    def _shift(self, m, dx, dy):
        out = Image.new("L", m.size, 0)
        out.paste(m, (int(dx), int(dy)))
        return out

    def _paint(self, color, m):
        if self.clip is not None:
            m = ImageChops.multiply(m, self.clip)
        self.img.paste(rgba(color), (0, 0), m)

    def part(self, prims, fill, ow=3.0, outline=OUTLINE, shadow=0.78, light=1.18, sd=None, clip=None):
        """Paint one outlined, shaded part; returns its fill mask."""
        if not isinstance(prims, (list, tuple)):
            prims = [prims]
        old = self.clip
        if clip is not None:
            self.clip = clip if old is None else ImageChops.multiply(clip, old)
        if ow > 0:
            self._paint(outline, self.mask(prims, ow))
        m = self.mask(prims)
        self._paint(fill, m)
        k = (sd if sd is not None else 5.0) * self.s
        if shadow:
            sh = ImageChops.subtract(m, self._shift(m, -k, -k * 1.2))
            self._paint(shade(fill, shadow), sh)
        if light:
            kl = k * 0.45
            inner = ImageChops.multiply(m, self._shift(m, kl * 1.6, kl * 1.6))
            li = ImageChops.subtract(inner, self._shift(m, kl * 2.6, kl * 2.6))
            self._paint(shade(fill, light), li)
        self.clip = old
        return m

    def flat(self, prims, fill, clip=None):
        """Paint primitives with a single colour, no outline or shading."""
        if not isinstance(prims, (list, tuple)):
            prims = [prims]
        m = self.mask(prims)
        if clip is not None:
            m = ImageChops.multiply(m, clip)
        self._paint(fill, m)
        return m

    def line(self, pts, width, color, closed=False):
        d = ImageDraw.Draw(self.img)
        s = self.s
        sp = [(x * s, y * s) for x, y in pts]
        if closed:
            sp = sp + [sp[0]]
        w = int(width * s)
        if self.clip is None:
            d.line(sp, fill=rgba(color), width=w, joint="curve")
            for x, y in (sp[0], sp[-1]):
                d.ellipse([x - w / 2, y - w / 2, x + w / 2, y + w / 2], fill=rgba(color))
        else:
            m = Image.new("L", self.img.size, 0)
            md = ImageDraw.Draw(m)
            md.line(sp, fill=255, width=w, joint="curve")
            for x, y in (sp[0], sp[-1]):
                md.ellipse([x - w / 2, y - w / 2, x + w / 2, y + w / 2], fill=255)
            self._paint(color, m)

    def arc(self, cx, cy, rx, ry, a0, a1, width, color):
        pts = [(cx + rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a)))
               for a in np.linspace(a0, a1, 24)]
        self.line(pts, width, color)

    def text(self, x, y, txt, size, fill, font=FONT_BOLD, stroke=0, stroke_fill=OUTLINE, anchor="mm", spacing=0.15, ang=0.0):
        """Text centred (by default) on (x, y), size in final pixels."""
        f = ImageFont.truetype(font, int(size * self.s))
        if abs(ang) < 1e-4:
            d = ImageDraw.Draw(self.img)
            d.multiline_text((x * self.s, y * self.s), txt, font=f, fill=rgba(fill), anchor=anchor,
                             stroke_width=int(stroke * self.s), stroke_fill=rgba(stroke_fill),
                             align="center", spacing=int(size * self.s * spacing))
            return
        layer = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
        d = ImageDraw.Draw(layer)
        d.multiline_text((x * self.s, y * self.s), txt, font=f, fill=rgba(fill), anchor=anchor,
                         stroke_width=int(stroke * self.s), stroke_fill=rgba(stroke_fill), align="center")
        layer = layer.rotate(math.degrees(ang), center=(x * self.s, y * self.s), resample=Image.BICUBIC)
        self.img.alpha_composite(layer)

    def paste_image(self, im, x, y):
        """Composite a full-resolution image (already at SS scale) at pixel (x, y)."""
        self.img.alpha_composite(im, (int(x * self.s), int(y * self.s)))

    def result(self):
        return downsample(self.img, self.s)


def downsample(img, s):
    a = np.asarray(img, dtype=np.float32)
    h, w = a.shape[0] // s, a.shape[1] // s
    a = a[:h * s, :w * s]
    alpha = a[..., 3:4] / 255.0
    pm = np.concatenate([a[..., :3] * alpha, alpha], axis=2)
    pm = pm.reshape(h, s, w, s, 4).mean(axis=(1, 3))
    al = pm[..., 3:4]
    rgb = np.where(al > 1e-6, pm[..., :3] / np.maximum(al, 1e-6), 0)
    al = al * 255.0
    out = np.concatenate([rgb, al], axis=2)
    out[..., 3] = np.where(out[..., 3] < 6, 0, out[..., 3])
    out[out[..., 3] == 0] = 0
    return Image.fromarray(np.clip(out + 0.5, 0, 255).astype(np.uint8), "RGBA")


def sheet(frames, rows, cols):
    """Lay equal cells row by row from the top-left."""
    fw, fh = frames[0].size
    out = Image.new("RGBA", (fw * cols, fh * rows), (0, 0, 0, 0))
    for i, f in enumerate(frames):
        assert f.size == (fw, fh)
        out.paste(f, ((i % cols) * fw, (i // cols) * fh))
    return out


def ease(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def lerp(a, b, t):
    return a + (b - a) * t


def lerp2(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def ik(root, target, l1, l2, bend=1.0):
    """Two-bone joint position: the knee/elbow for a limb from root to target."""
    dx, dy = target[0] - root[0], target[1] - root[1]
    d = math.hypot(dx, dy)
    d = max(1e-3, min(d, l1 + l2 - 1e-3))
    a = (l1 * l1 - l2 * l2 + d * d) / (2 * d)
    h = math.sqrt(max(0.0, l1 * l1 - a * a))
    ux, uy = dx / max(1e-3, math.hypot(dx, dy)), dy / max(1e-3, math.hypot(dx, dy))
    px, py = root[0] + ux * a, root[1] + uy * a
    return (px - uy * h * bend, py + ux * h * bend)
