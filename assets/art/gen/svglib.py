"""Shared drawing pieces for the game's SVG pictures.

The renderer (Qt's SVG module) knows no filters, clip paths or masks, so softness comes from gradients with
transparent stops and clipping from drawing an occluding frame with an even-odd hole over the scene.
"""
import math
import random

# One palette for the whole game: indigo and teal space outside, amber light inside.
INDIGO_DEEP = "#07061c"
INDIGO = "#15114a"
INDIGO_MID = "#262070"
VIOLET = "#4a2a78"
TEAL_DEEP = "#083a48"
TEAL = "#1d8a96"
TEAL_GLOW = "#5ff0e6"
AMBER = "#f4a340"
AMBER_LIGHT = "#ffd58a"
AMBER_DEEP = "#b8621e"
BRASS = "#c8923a"
WOOD_DARK = "#2a160e"
WOOD = "#5a3420"
CREAM = "#fff3d6"

FONT_TITLE = "DejaVu Serif"
FONT_SANS = "DejaVu Sans"
FONT_MONO = "DejaVu Sans Mono"


class Svg:
    """Collects defs and body for one picture; ids are made unique per picture."""

    def __init__(self, w, h, seed=1):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.top = []
        self.overlay = False
        self.n = 0
        self.rnd = random.Random(seed)

    def uid(self, prefix="g"):
        self.n += 1
        return f"{prefix}{self.n}"

    def add(self, *parts):
        (self.top if self.overlay else self.body).extend(parts)

    def front(self):
        """Draws what follows above everything else, e.g. captions above the vignette."""
        svg = self

        class Front:
            def __enter__(self):
                svg.overlay = True

            def __exit__(self, *exc):
                svg.overlay = False

        return Front()

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        gid = self.uid("l")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        self.defs.append(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"{units}>'
                         + stops_xml(stops) + "</linearGradient>")
        return f"url(#{gid})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self.uid("r")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        fxy = ""
        if fx is not None:
            fxy = f' fx="{fx}" fy="{fy}"'
        self.defs.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"{fxy}{units}>'
                         + stops_xml(stops) + "</radialGradient>")
        return f"url(#{gid})"

    def xml(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'width="{self.w}" height="{self.h}" viewBox="0 0 {self.w} {self.h}">\n'
                f'<defs>\n' + "\n".join(self.defs) + '\n</defs>\n' + "\n".join(self.body + self.top) + "\n</svg>\n")


def stops_xml(stops):
    out = []
    for s in stops:
        off, col = s[0], s[1]
        op = s[2] if len(s) > 2 else 1
        out.append(f'<stop offset="{off}" stop-color="{col}" stop-opacity="{op}"/>')
    return "".join(out)


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


# ---------------------------------------------------------------- space

def sky(s, x, y, w, h, top=INDIGO_DEEP, mid=INDIGO, bottom=TEAL_DEEP):
    s.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{s.lin([(0, top), (0.6, mid), (1, bottom)])}"/>')


def glow(s, cx, cy, rx, ry, color, opacity=0.6):
    """A soft light: an ellipse whose colour fades out to its rim."""
    g = s.rad([(0, color, opacity), (0.45, color, opacity * 0.45), (1, color, 0)])
    s.add(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{g}"/>')


def nebula(s, x, y, w, h, colors=(VIOLET, TEAL, "#8a2d6e"), n=7, opacity=0.35):
    for i in range(n):
        c = colors[i % len(colors)]
        cx = x + s.rnd.uniform(0.1, 0.9) * w
        cy = y + s.rnd.uniform(0.1, 0.9) * h
        glow(s, cx, cy, s.rnd.uniform(0.2, 0.5) * w, s.rnd.uniform(0.15, 0.4) * h, c, opacity)


def stars(s, x, y, w, h, n=150, bright=8, avoid=None):
    parts = []
    for _ in range(n):
        sx, sy = x + s.rnd.random() * w, y + s.rnd.random() * h
        if avoid and avoid(sx, sy):
            continue
        r = s.rnd.choice([0.5, 0.6, 0.8, 1.0, 1.2])
        col = s.rnd.choice(["#ffffff", "#cfe8ff", "#fff0c8", "#bff6f0"])
        parts.append(f'<circle cx="{f(sx)}" cy="{f(sy)}" r="{r}" fill="{col}" opacity="{s.rnd.uniform(0.35, 1):.2f}"/>')
    s.add(*parts)
    for _ in range(bright):
        sx, sy = x + s.rnd.random() * w, y + s.rnd.random() * h
        if avoid and avoid(sx, sy):
            continue
        sparkle(s, sx, sy, s.rnd.uniform(4, 9))


def sparkle(s, cx, cy, r, color="#e8fbff"):
    glow(s, cx, cy, r * 1.6, r * 1.6, color, 0.55)
    s.add(f'<path d="M{f(cx - r)},{f(cy)} L{f(cx + r)},{f(cy)} M{f(cx)},{f(cy - r)} L{f(cx)},{f(cy + r)}" '
          f'stroke="{color}" stroke-width="0.8" opacity="0.8"/>',
          f'<circle cx="{f(cx)}" cy="{f(cy)}" r="1.4" fill="#ffffff"/>')


def planet(s, cx, cy, r, light, dark, atmo=TEAL_GLOW, bands=None, ring=None, lightdir=(-0.45, -0.45)):
    """A lit sphere with an atmosphere halo; `ring` = (colour, tilt ratio) draws a ring around it."""
    glow(s, cx, cy, r * 1.25, r * 1.25, atmo, 0.45)
    if ring:
        ring_back(s, cx, cy, r, *ring)
    fx, fy = 0.5 + lightdir[0] * 0.6, 0.5 + lightdir[1] * 0.6
    body = s.rad([(0, light), (0.55, dark), (1, "#05040f")], fx=fx, fy=fy, cx=fx, cy=fy, r=0.85)
    s.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{body}"/>')
    if bands:
        for i, (dy, h, col, op) in enumerate(bands):
            # Bands are chords of the disc, so they need no clipping.
            yy = cy + dy * r
            half = math.sqrt(max(r * r - (yy - cy) ** 2, 0))
            hh = h * r
            y2 = min(yy + hh, cy + r)
            half2 = math.sqrt(max(r * r - (y2 - cy) ** 2, 0))
            s.add(f'<path d="M{f(cx - half)},{f(yy)} A{f(r)},{f(r)} 0 0 0 {f(cx - half2)},{f(y2)} '
                  f'L{f(cx + half2)},{f(y2)} A{f(r)},{f(r)} 0 0 0 {f(cx + half)},{f(yy)} Z" '
                  f'fill="{col}" opacity="{op}"/>')
        # Shade the bands back into the sphere.
        shade = s.rad([(0, "#000000", 0), (0.6, "#000000", 0.15), (1, "#000000", 0.75)], fx=fx, fy=fy, cx=fx, cy=fy, r=0.8)
        s.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{shade}"/>')
    rim = s.rad([(0, atmo, 0), (0.86, atmo, 0), (0.97, atmo, 0.55), (1, atmo, 0)])
    s.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 1.03)}" fill="{rim}"/>')
    if ring:
        ring_front(s, cx, cy, r, *ring)


def ring_back(s, cx, cy, r, color, tilt):
    for k, (w, op) in enumerate([(0.18, 0.35), (0.08, 0.6)]):
        rx, ry = r * (1.75 - k * 0.25), r * (1.75 - k * 0.25) * tilt
        s.add(f'<path d="M{f(cx - rx)},{f(cy)} A{f(rx)},{f(ry)} 0 0 1 {f(cx + rx)},{f(cy)}" fill="none" '
              f'stroke="{color}" stroke-width="{f(r * w)}" opacity="{op}"/>')


def ring_front(s, cx, cy, r, color, tilt):
    for k, (w, op) in enumerate([(0.18, 0.4), (0.08, 0.75)]):
        rx, ry = r * (1.75 - k * 0.25), r * (1.75 - k * 0.25) * tilt
        s.add(f'<path d="M{f(cx - rx)},{f(cy)} A{f(rx)},{f(ry)} 0 0 0 {f(cx + rx)},{f(cy)}" fill="none" '
              f'stroke="{color}" stroke-width="{f(r * w)}" opacity="{op}"/>')


def rocket(s, x, y, scale=1.0, angle=0, body="#d9dce8", accent="#c0462f", flame=True):
    """A retro finned rocket pointing up before rotation; (x, y) is its middle."""
    g = s.lin([(0, "#ffffff"), (0.45, body), (1, "#5a5f78")], 0, 0, 1, 0)
    parts = [f'<g transform="translate({f(x)},{f(y)}) rotate({angle}) scale({scale})">']
    if flame:
        fl = s.rad([(0, "#ffffff"), (0.3, AMBER_LIGHT), (0.7, AMBER, 0.7), (1, "#ff5a1a", 0)], cy=0.2, r=0.7)
        parts.append(f'<ellipse cx="0" cy="58" rx="11" ry="34" fill="{fl}"/>')
    parts += [
        f'<path d="M-14,20 L-30,44 L-30,52 L-10,40 Z" fill="{accent}"/>',
        f'<path d="M14,20 L30,44 L30,52 L10,40 Z" fill="{accent}"/>',
        f'<path d="M0,-50 C14,-34 16,-10 14,40 L-14,40 C-16,-10 -14,-34 0,-50 Z" fill="{g}"/>',
        f'<path d="M0,-50 C6,-43 9,-36 10,-30 L-10,-30 C-9,-36 -6,-43 0,-50 Z" fill="{accent}"/>',
        f'<circle cx="0" cy="-6" r="6.5" fill="#1b3e5a" stroke="{BRASS}" stroke-width="2.5"/>',
        f'<circle cx="-2" cy="-8" r="2" fill="{TEAL_GLOW}" opacity="0.8"/>',
        f'<path d="M-3,40 L-3,50 M3,40 L3,50" stroke="{accent}" stroke-width="3"/>',
        '</g>']
    s.add(*parts)


def saucer(s, x, y, scale=1.0, color="#9aa4c8"):
    g = s.lin([(0, "#eef2ff"), (0.5, color), (1, "#2b2f4a")])
    s.add(f'<g transform="translate({f(x)},{f(y)}) scale({scale})">',
          f'<ellipse cx="0" cy="0" rx="46" ry="12" fill="{g}"/>',
          f'<path d="M-20,-4 C-18,-22 18,-22 20,-4 Z" fill="{TEAL_GLOW}" opacity="0.55"/>',
          *[f'<circle cx="{i * 12}" cy="3" r="2.2" fill="{AMBER_LIGHT}"/>' for i in range(-3, 4)],
          '</g>')


def text(s, x, y, t, size, fill="#ffffff", family=FONT_SANS, weight="normal", anchor="middle", opacity=1,
         style="normal", stroke=None):
    st = f' stroke="{stroke[0]}" stroke-width="{stroke[1]}"' if stroke else ""
    t = t.replace("&", "&amp;").replace("<", "&lt;")
    s.add(f'<text xml:space="preserve" x="{f(x)}" y="{f(y)}" font-family="{family}" font-size="{size}" font-weight="{weight}" '
          f'font-style="{style}" text-anchor="{anchor}" fill="{fill}" opacity="{opacity}"{st}>{t}</text>')


def shadow_text(s, x, y, t, size, fill, family=FONT_TITLE, weight="bold", dx=2, dy=2, anchor="middle"):
    text(s, x + dx, y + dy, t, size, "#000000", family, weight, anchor, 0.6)
    text(s, x, y, t, size, fill, family, weight, anchor)


def metal_title(s, x, y, t, size, family=FONT_TITLE):
    """Title lettering in warm brass with a dark outline and a glow behind it."""
    # Relative to the text's box: Qt places a user-space gradient on text wrongly.
    gold = s.lin([(0, "#fff4c8"), (0.45, AMBER_LIGHT), (0.55, AMBER), (1, AMBER_DEEP)], 0, 0, 0, 1)
    text(s, x + 3, y + 4, t, size, "#000000", family, "bold", opacity=0.55)
    text(s, x, y, t, size, gold, family, "bold", stroke=("#3a1c06", 1.5))


def frame_hole(s, x, y, w, h, fill, rx=0, W=None, H=None, ox=0, oy=0):
    """Covers everything of the area (ox, oy, W, H) except a rounded window: how a scene is clipped."""
    W = W or s.w
    H = H or s.h
    hole = rounded_rect_path(x, y, w, h, rx)
    s.add(f'<path fill-rule="evenodd" d="M{ox},{oy} h{W} v{H} h{-W} Z {hole}" fill="{fill}"/>')


def rounded_rect_path(x, y, w, h, r):
    if r <= 0:
        return f"M{f(x)},{f(y)} h{f(w)} v{f(h)} h{f(-w)} Z"
    return (f"M{f(x + r)},{f(y)} H{f(x + w - r)} A{r},{r} 0 0 1 {f(x + w)},{f(y + r)} V{f(y + h - r)} "
            f"A{r},{r} 0 0 1 {f(x + w - r)},{f(y + h)} H{f(x + r)} A{r},{r} 0 0 1 {f(x)},{f(y + h - r)} "
            f"V{f(y + r)} A{r},{r} 0 0 1 {f(x + r)},{f(y)} Z")


def rrect(s, x, y, w, h, r, fill, stroke=None, sw=1, opacity=1):
    st = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    s.add(f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{r}" ry="{r}" fill="{fill}"{st} opacity="{opacity}"/>')


def vignette(s, strength=0.6, color="#000000"):
    g = s.rad([(0, color, 0), (0.65, color, 0), (1, color, strength)], r=0.75)
    s.add(f'<rect x="0" y="0" width="{s.w}" height="{s.h}" fill="{g}"/>')


def space_window_scene(s, x, y, w, h, planet_at=(0.7, 0.55), pr=0.3, pal=("#7fd6c8", "#1f4f7a"), ring=None, ship=None):
    """Space as seen through a window of (x, y, w, h); the caller covers the rest with a frame."""
    sky(s, x, y, w, h, INDIGO_DEEP, INDIGO, "#1a2f6a")
    nebula(s, x, y, w, h, n=5, opacity=0.3)
    stars(s, x, y, w, h, n=int(w * h / 900), bright=3)
    planet(s, x + planet_at[0] * w, y + planet_at[1] * h, pr * min(w, h), pal[0], pal[1], ring=ring)
    if ship:
        rocket(s, x + ship[0] * w, y + ship[1] * h, ship[2], ship[3], flame=True)
