"""The game's scenes: intro, menu and backgrounds, the office and its computer, court, news and the rest."""
from svglib import *
from people import person, _mix
from cast import LAWYERS, JUDGES, PERSONS


def scales(s, cx, cy, r, color=AMBER_LIGHT, width=3, opacity=1):
    """The scales of justice, the game's emblem."""
    w = width
    s.add(f'<g opacity="{opacity}" fill="none" stroke="{color}" stroke-width="{w}" stroke-linecap="round">',
          f'<path d="M{f(cx)},{f(cy - r)} L{f(cx)},{f(cy + r * 0.8)}"/>',
          f'<path d="M{f(cx - r * 0.4)},{f(cy + r * 0.8)} L{f(cx + r * 0.4)},{f(cy + r * 0.8)}"/>',
          f'<path d="M{f(cx - r)},{f(cy - r * 0.6)} Q{f(cx)},{f(cy - r * 0.85)} {f(cx + r)},{f(cy - r * 0.6)}"/>')
    for side in (-1, 1):
        px = cx + side * r
        s.add(f'<path d="M{f(px)},{f(cy - r * 0.6)} L{f(px - r * 0.3)},{f(cy)} M{f(px)},{f(cy - r * 0.6)} L{f(px + r * 0.3)},{f(cy)}"/>',
              f'<path d="M{f(px - r * 0.34)},{f(cy)} Q{f(px)},{f(cy + r * 0.35)} {f(px + r * 0.34)},{f(cy)} Z" fill="{color}"/>')
    s.add(f'<circle cx="{f(cx)}" cy="{f(cy - r)}" r="{f(r * 0.1)}" fill="{color}"/>', '</g>')


def space_bg(s, nebula_colors=(VIOLET, TEAL, "#8a2d6e"), n_stars=None, neb=7, neb_op=0.35):
    sky(s, 0, 0, s.w, s.h)
    nebula(s, 0, 0, s.w, s.h, nebula_colors, n=neb, opacity=neb_op)
    stars(s, 0, 0, s.w, s.h, n=n_stars or int(s.w * s.h / 1500), bright=7)


def horizon(s, cy, r, light, dark, atmo=TEAL_GLOW, cx=None):
    """A huge planet whose curved limb crosses the bottom of the picture."""
    cx = s.w / 2 if cx is None else cx
    glow(s, cx, cy, r * 1.12, r * 1.12, atmo, 0.5)
    body = s.rad([(0, light), (0.35, dark), (1, "#04030c")], cx=0.5, cy=0.0, r=0.6, fx=0.5, fy=0.0)
    s.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{body}"/>')
    rim = s.rad([(0, atmo, 0), (0.95, atmo, 0), (0.99, atmo, 0.8), (1, atmo, 0)])
    s.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r * 1.01)}" fill="{rim}"/>')


def city_lights(s, cx, cy, r, n=120, color=AMBER_LIGHT, band=(0.0, 0.25)):
    """Scattered lights on the night side of a horizon planet."""
    for _ in range(n):
        a = s.rnd.uniform(-0.6, 0.6) - math.pi / 2
        d = r * (1 - s.rnd.uniform(*band) ** 1.5 * 0.3) - s.rnd.uniform(4, 40)
        x, y = cx + d * math.cos(a), cy + d * math.sin(a)
        if 0 <= x <= s.w and 0 <= y <= s.h:
            s.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="{s.rnd.choice([0.8, 1, 1.3])}" fill="{color}" opacity="{s.rnd.uniform(0.4, 0.9):.2f}"/>')


def lamp(s, x, y, scale=1.0):
    """A brass desk lamp with its warm pool of light."""
    glow(s, x + 30 * scale, y + 20 * scale, 160 * scale, 110 * scale, AMBER, 0.55)
    shade = s.lin([(0, AMBER_LIGHT), (1, AMBER_DEEP)], 0, 0, 0, 1)
    s.add(f'<g transform="translate({f(x)},{f(y)}) scale({scale})">',
          f'<path d="M0,60 L40,60 L36,52 L4,52 Z" fill="{BRASS}"/>',
          f'<path d="M20,52 L8,10 L34,-14" fill="none" stroke="{BRASS}" stroke-width="4"/>',
          f'<path d="M24,-26 L58,-6 L48,8 L14,-12 Z" fill="{shade}"/>',
          f'<ellipse cx="52" cy="2" rx="9" ry="5" fill="#fffbe0"/>', '</g>')


def holo_screen(s, x, y, w, h, color=TEAL_GLOW, kind="graph"):
    g = s.lin([(0, color, 0.35), (1, color, 0.08)])
    s.add(f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="4" fill="{g}" stroke="{color}" stroke-width="1.5" opacity="0.95"/>')
    if kind == "graph":
        pts = " ".join(f"{f(x + 8 + i * (w - 16) / 9)},{f(y + h - 10 - s.rnd.uniform(0.1, 0.8) * (h - 24))}" for i in range(10))
        s.add(f'<polyline points="{pts}" fill="none" stroke="{color}" stroke-width="2"/>')
    elif kind == "text":
        for i in range(int((h - 14) / 9)):
            s.add(f'<rect x="{f(x + 8)}" y="{f(y + 8 + i * 9)}" width="{f((w - 16) * s.rnd.uniform(0.4, 1))}" height="3" fill="{color}" opacity="0.7"/>')
    elif kind == "planet":
        s.add(f'<circle cx="{f(x + w / 2)}" cy="{f(y + h / 2)}" r="{f(min(w, h) * 0.32)}" fill="none" stroke="{color}" stroke-width="1.5"/>',
              f'<ellipse cx="{f(x + w / 2)}" cy="{f(y + h / 2)}" rx="{f(min(w, h) * 0.32)}" ry="{f(min(w, h) * 0.1)}" fill="none" stroke="{color}" stroke-width="1"/>',
              f'<path d="M{f(x + w / 2)},{f(y + h / 2 - min(w, h) * 0.32)} v{f(min(w, h) * 0.64)}" stroke="{color}" stroke-width="1"/>')
    glow(s, x + w / 2, y + h / 2, w * 0.7, h * 0.7, color, 0.12)


def books(s, x, y, w, h):
    cols = ["#6a1e1e", "#1e3a5a", "#2e4a22", "#5a3a12", "#3a1e4a", "#7a5a1a"]
    bx = x
    while bx < x + w - 8:
        bw = s.rnd.uniform(8, 15)
        bh = h * s.rnd.uniform(0.75, 1)
        c = s.rnd.choice(cols)
        s.add(f'<rect x="{f(bx)}" y="{f(y + h - bh)}" width="{f(bw - 1)}" height="{f(bh)}" fill="{c}"/>',
              f'<rect x="{f(bx + 2)}" y="{f(y + h - bh + 6)}" width="{f(bw - 5)}" height="2" fill="{BRASS}" opacity="0.8"/>')
        bx += bw


def plant(s, x, y, scale=1.0):
    s.add(f'<g transform="translate({f(x)},{f(y)}) scale({scale})">')
    for i in range(9):
        a = -math.pi / 2 + (i - 4) * 0.28
        lx, ly = 60 * math.cos(a), 70 * math.sin(a)
        s.add(f'<path d="M0,0 Q{f(lx * 0.3 - 10)},{f(ly * 0.6)} {f(lx)},{f(ly)} Q{f(lx * 0.5 + 10)},{f(ly * 0.5)} 0,0 Z" fill="{"#3e8a3a" if i % 2 else "#2a6a2e"}"/>')
    s.add(f'<path d="M-18,0 L18,0 L14,30 L-14,30 Z" fill="{BRASS}"/>', '</g>')


# ------------------------------------------------------------------ intro and menu

def varnok():
    s = Svg(800, 600, 101)
    space_bg(s, (VIOLET, TEAL, INDIGO_MID), neb=6, neb_op=0.3)
    glow(s, 400, 250, 260, 200, TEAL, 0.35)
    planet(s, 400, 250, 70, "#f0c878", "#7a3a2a", atmo=AMBER, ring=(AMBER_LIGHT, 0.28),
           bands=[(-0.5, 0.12, "#ffe6b0", 0.3), (-0.1, 0.1, "#a04a2a", 0.35), (0.3, 0.14, "#ffe0a0", 0.25)])
    # Two comet trails meet in a V over the planet.
    for side in (-1, 1):
        g = s.lin([(0, TEAL_GLOW, 0), (1, "#ffffff", 1)], 0.5 - side * 0.5, 0, 0.5 + side * 0.5, 1)
        s.add(f'<path d="M{400 + side * 230},110 Q{400 + side * 90},200 400,372 Q{400 + side * 110},190 {400 + side * 236},102 Z" fill="{g}" opacity="0.9"/>')
    sparkle(s, 400, 372, 14)
    vignette(s, 0.7)
    metal_title(s, 400, 470, "VARNOK", 72)
    text(s, 400, 510, "i n t e r a c t i v e   w o r l d s", 18, TEAL_GLOW, FONT_SANS)
    return s.xml()


def presents():
    s = Svg(800, 600, 102)
    space_bg(s, (VIOLET, INDIGO_MID, TEAL), neb=5, neb_op=0.3)
    glow(s, 400, 300, 300, 120, VIOLET, 0.5)
    horizon(s, 1500, 1000, "#6ad0c0", "#1a3a6a")
    s.add(f'<path d="M250,300 L550,300" stroke="{AMBER_LIGHT}" stroke-width="1" opacity="0.6"/>')
    text(s, 400, 270, "VARNOK", 30, AMBER_LIGHT, FONT_TITLE, "bold")
    text(s, 400, 350, "presents", 44, "#f4ecff", FONT_TITLE, style="italic")
    sparkle(s, 250, 300, 6)
    sparkle(s, 550, 300, 6)
    vignette(s, 0.7)
    return s.xml()


def title_block(s, cx, cy, size=96):
    glow(s, cx, cy - size * 0.35, size * 4.2, size * 1.1, AMBER, 0.35)
    metal_title(s, cx, cy, "QUORVANE", size)
    text(s, cx, cy + size * 0.5, "A   SPACE   LAWYER'S   CAREER", size * 0.2, TEAL_GLOW, FONT_SANS, "bold")


def intro_logo():
    s = Svg(800, 600, 103)
    space_bg(s, neb=6)
    horizon(s, 1350, 880, "#6ad0c0", "#1a3a6a")
    city_lights(s, 400, 1350, 880, n=60)
    planet(s, 110, 330, 34, "#f4d8a0", "#8a4a2a", atmo=AMBER)
    # A court station rides above the horizon: dome, columns and the scales on its spire.
    cx, by = 400, 460
    glow(s, cx, by - 40, 220, 90, AMBER, 0.5)
    dome = s.lin([(0, "#fff0c8"), (0.5, "#c8923a"), (1, "#4a2a10")], 0, 0, 1, 0)
    s.add(f'<path d="M{cx - 170},{by} L{cx + 170},{by} L{cx + 150},{by + 22} L{cx - 150},{by + 22} Z" fill="#3a2a3a"/>',
          f'<path d="M{cx - 120},{by - 70} A120,90 0 0 1 {cx + 120},{by - 70} Z" fill="{dome}"/>')
    for i in range(9):
        x = cx - 120 + i * 30
        s.add(f'<rect x="{x - 6}" y="{by - 70}" width="12" height="70" fill="{dome}"/>')
    s.add(f'<rect x="{cx - 132}" y="{by - 76}" width="264" height="10" fill="#e8c880"/>',
          f'<path d="M{cx},{by - 160} L{cx},{by - 200}" stroke="{BRASS}" stroke-width="4"/>')
    scales(s, cx, by - 214, 26, AMBER_LIGHT, 3)
    for i in range(9):
        x = cx - 105 + i * 30
        s.add(f'<rect x="{x - 7}" y="{by - 50}" width="14" height="28" rx="7" fill="{AMBER_LIGHT}" opacity="0.85"/>')
    rocket(s, 640, 210, 0.55, 35)
    rocket(s, 170, 330, 0.35, -60, body="#c8d0e8", accent=TEAL)
    vignette(s, 0.55)
    title_block(s, 400, 150, 92)
    return s.xml()


def intro_back():
    s = Svg(800, 600, 104)
    sky(s, 0, 0, 800, 600, INDIGO_DEEP, "#120e3a", "#0a1a34")
    nebula(s, 0, 0, 800, 600, (VIOLET, TEAL_DEEP, INDIGO_MID), n=6, opacity=0.28)
    stars(s, 0, 0, 800, 600, n=260, bright=5)
    planet(s, 700, 520, 190, "#8fe0d0", "#1e3e6a", bands=[(-0.6, 0.1, "#ffffff", 0.12), (0.1, 0.15, "#0e2a4a", 0.3)])
    planet(s, 590, 360, 18, "#e8d8c0", "#5a4a4a", atmo="#ffffff")
    rocket(s, 120, 520, 0.3, 70, flame=True)
    vignette(s, 0.6)
    return s.xml()


def menu():
    s = Svg(800, 600, 105)
    space_bg(s, (VIOLET, TEAL, "#8a2d6e"), neb=7)
    planet(s, 600, 170, 120, "#f2cf8e", "#7a3a28", atmo=AMBER, ring=(AMBER_LIGHT, 0.22),
           bands=[(-0.6, 0.12, "#ffe6b0", 0.25), (-0.2, 0.12, "#a04a2a", 0.3), (0.25, 0.18, "#ffe0a0", 0.2)])
    # The court station on its rock.
    rock = s.lin([(0, "#4a3a5a"), (1, "#120c1c")])
    s.add(f'<path d="M470,470 C500,430 760,420 800,440 L800,600 L430,600 C430,560 440,500 470,470 Z" fill="{rock}"/>',
          f'<path d="M470,470 C500,430 760,420 800,440" fill="none" stroke="{AMBER_LIGHT}" stroke-width="3" opacity="0.5"/>')
    for x, y, rx in ((520, 520, 26), (700, 500, 34), (600, 570, 20), (760, 560, 18)):
        s.add(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{rx * 0.35:.1f}" fill="#0a0612" opacity="0.6"/>',
              f'<path d="M{x - rx},{y} A{rx},{rx * 0.35:.1f} 0 0 0 {x + rx},{y}" fill="none" stroke="#6a5a8a" stroke-width="1.5" opacity="0.6"/>')
    for i in range(7):
        s.add(f'<circle cx="{500 + i * 42}" cy="{468 - i * 3}" r="2.5" fill="{TEAL_GLOW}"/>')
    cx, by = 640, 450
    glow(s, cx, by - 30, 200, 90, AMBER, 0.45)
    dome = s.lin([(0, "#fff0c8"), (0.5, "#c8923a"), (1, "#4a2a10")], 0, 0, 1, 0)
    s.add(f'<path d="M{cx - 110},{by - 56} A110,80 0 0 1 {cx + 110},{by - 56} Z" fill="{dome}"/>')
    for i in range(8):
        x = cx - 98 + i * 28
        s.add(f'<rect x="{x - 5}" y="{by - 56}" width="10" height="56" fill="{dome}"/>',
              f'<rect x="{x + 8}" y="{by - 44}" width="10" height="30" rx="5" fill="{AMBER_LIGHT}" opacity="0.8"/>')
    s.add(f'<rect x="{cx - 124}" y="{by}" width="248" height="12" fill="#e8c880"/>',
          f'<rect x="{cx - 118}" y="{by - 62}" width="236" height="8" fill="#e8c880"/>',
          f'<path d="M{cx},{by - 136} L{cx},{by - 170}" stroke="{BRASS}" stroke-width="4"/>')
    scales(s, cx, by - 182, 22)
    rocket(s, 350, 215, 0.5, 60)
    saucer(s, 520, 360, 0.6)
    rocket(s, 760, 330, 0.3, -30, body="#c8d0e8", accent=TEAL, flame=True)
    # Calm band on the left for the menu buttons.
    band = s.lin([(0, "#05041a", 0.65), (0.75, "#05041a", 0.25), (1, "#05041a", 0)], 0, 0, 1, 0)
    s.add(f'<rect x="0" y="0" width="420" height="600" fill="{band}"/>')
    vignette(s, 0.5)
    title_block(s, 215, 90, 54)
    return s.xml()


def space():
    s = Svg(800, 600, 106)
    sky(s, 0, 0, 800, 600, INDIGO_DEEP, INDIGO, "#0c2a48")
    nebula(s, 0, 0, 800, 600, (VIOLET, TEAL, INDIGO_MID), n=8, opacity=0.3)
    stars(s, 0, 0, 800, 600, n=300, bright=6)
    planet(s, 90, 560, 130, "#7fd6c8", "#1f4f7a", bands=[(-0.5, 0.1, "#ffffff", 0.15)])
    planet(s, 720, 80, 26, "#f0c878", "#7a3a2a", atmo=AMBER)
    vignette(s, 0.5)
    return s.xml()


def stars_bg():
    s = Svg(800, 600, 107)
    sky(s, 0, 0, 800, 600, "#04030f", INDIGO_DEEP, "#0b0a2a")
    nebula(s, 0, 0, 800, 600, (VIOLET, TEAL_DEEP), n=5, opacity=0.25)
    stars(s, 0, 0, 800, 600, n=420, bright=12)
    # The galaxy's band.
    # The galaxy's band: soft on both edges, brighter and warmer along its core.
    g = s.lin([(0, "#c8d8ff", 0), (0.35, "#c8d8ff", 0.1), (0.5, "#fff0d8", 0.2), (0.65, "#c8d8ff", 0.1), (1, "#c8d8ff", 0)], 0, 0, 0, 1)
    s.add(f'<g transform="rotate(-27 400 300)"><rect x="-300" y="250" width="1400" height="160" fill="{g}"/></g>')
    glow(s, 560, 230, 140, 60, "#fff0d8", 0.12)
    stars(s, 0, 0, 800, 600, n=300, bright=0, avoid=lambda x, y: abs(y - (330 - 0.51 * (x - 400))) > 55)
    vignette(s, 0.5)
    return s.xml()


def manual():
    s = Svg(800, 600, 108)
    wood = s.lin([(0, "#5a3420"), (1, "#1c0e08")], 0, 0, 1, 1)
    s.add(f'<rect width="800" height="600" fill="{wood}"/>')
    for i in range(30):
        y = s.rnd.uniform(0, 600)
        s.add(f'<path d="M0,{f(y)} C200,{f(y + s.rnd.uniform(-12, 12))} 600,{f(y + s.rnd.uniform(-12, 12))} 800,{f(y)}" stroke="#000" stroke-width="{s.rnd.uniform(1, 3):.1f}" opacity="0.15" fill="none"/>')
    glow(s, 300, 250, 500, 380, AMBER, 0.35)
    # The open handbook: leather cover, then two cream pages.
    s.add(f'<path d="M22,30 L778,30 L778,556 L22,556 Z" fill="#3a0e12" stroke="{BRASS}" stroke-width="3"/>')
    for side in (-1, 1):
        x0 = 400 + side * 4
        x1 = 400 + side * 366
        page = s.lin([(0, "#d8c89a"), (0.08, CREAM), (1, "#f4e6c0")], 0.5 - side * 0.5, 0, 0.5 + side * 0.5, 0)
        s.add(f'<path d="M{x0},44 C{x0 + side * 120},34 {x1 - side * 100},36 {x1},42 L{x1},540 C{x1 - side * 100},534 {x0 + side * 120},532 {x0},542 Z" fill="{page}"/>')
        for k in range(1, 4):
            s.add(f'<path d="M{x1 + side * k * 2},{42 + k} L{x1 + side * k * 2},{540 + k}" stroke="#c8b488" stroke-width="1"/>')
    spine = s.lin([(0, "#000", 0), (0.5, "#000", 0.35), (1, "#000", 0)], 0, 0, 1, 0)
    s.add(f'<rect x="370" y="40" width="60" height="504" fill="{spine}"/>')
    scales(s, 200, 292, 60, "#b08a50", 3, 0.12)
    scales(s, 600, 292, 60, "#b08a50", 3, 0.12)
    text(s, 200, 530, "Space Lawyer's Handbook", 11, "#8a6a40", FONT_TITLE, style="italic")
    text(s, 600, 530, "Galaxy Law Academy", 11, "#8a6a40", FONT_TITLE, style="italic")
    vignette(s, 0.5)
    return s.xml()


def outro():
    s = Svg(800, 600, 109)
    sky(s, 0, 0, 800, 600, INDIGO_DEEP, "#3a1e5a", "#e08a4a")
    stars(s, 0, 0, 800, 300, n=160, bright=4)
    glow(s, 560, 430, 320, 160, "#ffd080", 0.8)
    s.add(f'<circle cx="560" cy="440" r="40" fill="#fff4d0"/>')
    horizon(s, 1500, 1060, "#e0a060", "#4a2030", atmo="#ffc080")
    s.add(f'<path d="M0,520 C160,480 300,510 420,490 C560,470 680,500 800,480 L800,600 L0,600 Z" fill="#1a0c18"/>')
    rocket(s, 250, 250, 0.7, 25)
    g = s.lin([(0, "#ffffff", 0), (1, AMBER_LIGHT, 0.6)], 0, 1, 0, 0)
    s.add(f'<path d="M230,300 C210,380 200,440 190,500 L206,500 C214,440 226,380 240,304 Z" fill="{g}"/>')
    vignette(s, 0.5)
    shadow_text(s, 400, 80, "the court is adjourned", 40, AMBER_LIGHT, FONT_TITLE, "normal")
    text(s, 400, 116, "thank you for playing QUORVANE", 18, "#f4ecff", FONT_SANS)
    return s.xml()


def night():
    s = Svg(800, 600, 110)
    # Through the cabin's window: the planet's night side with its cities.
    wx, wy, ww, wh = 250, 60, 500, 330
    sky(s, wx, wy, ww, wh, INDIGO_DEEP, INDIGO, "#10204a")
    stars(s, wx, wy, ww, wh, n=160, bright=4)
    planet(s, 650, 130, 30, "#e8e8f0", "#5a5a7a", atmo="#c8d8ff")
    horizon(s, 1200, 900, "#2a4a8a", "#0a0a2a", atmo="#6a9aff", cx=500)
    city_lights(s, 500, 1200, 900, n=160)
    wall = s.lin([(0, "#2a1a2a"), (1, "#120a14")])
    frame_hole(s, wx, wy, ww, wh, wall, rx=30)
    s.add(f'<rect x="{wx}" y="{wy}" width="{ww}" height="{wh}" rx="30" fill="none" stroke="#6a4a3a" stroke-width="10"/>',
          f'<path d="M{wx + ww / 2},{wy} v{wh}" stroke="#6a4a3a" stroke-width="6"/>')
    glow(s, 500, 230, 300, 200, "#6a9aff", 0.15)
    # Bed, bedside lamp.
    floor = s.lin([(0, "#24142a"), (1, "#0a060c")])
    s.add(f'<rect x="0" y="470" width="800" height="130" fill="{floor}"/>',
          f'<ellipse cx="420" cy="560" rx="300" ry="34" fill="#3a1e3a" opacity="0.8"/>',
          f'<ellipse cx="420" cy="560" rx="270" ry="26" fill="none" stroke="{BRASS}" stroke-width="2" opacity="0.4"/>')
    head = s.lin([(0, "#6a4a3a"), (1, "#2a1a14")])
    s.add(f'<path d="M190,470 L190,380 Q190,360 210,360 L230,360 Q250,360 250,380 L250,470 Z" fill="{head}"/>')
    blanket = s.lin([(0, "#6a5aa0"), (1, "#2a2050")])
    s.add(f'<path d="M240,420 L800,410 L800,520 L240,520 Z" fill="#1a1024"/>',
          f'<path d="M300,418 C420,400 700,404 800,408 L800,500 C700,510 420,512 300,498 Z" fill="{blanket}"/>',
          f'<path d="M300,418 C420,400 700,404 800,408" fill="none" stroke="#a898e0" stroke-width="2" opacity="0.6"/>',
          f'<path d="M420,410 C430,440 440,470 430,505 M600,406 C610,440 612,470 600,508" fill="none" stroke="#1a1434" stroke-width="3" opacity="0.5"/>',
          f'<path d="M250,418 C260,396 320,392 330,414 L330,432 L250,434 Z" fill="#e8e0f0" opacity="0.9"/>')
    # Shelf with a framed picture of home, and the ship's clock at a quarter past midnight.
    s.add(f'<rect x="40" y="150" width="160" height="8" fill="{WOOD}"/>',
          f'<rect x="60" y="96" width="50" height="54" fill="#1a1024" stroke="{BRASS}" stroke-width="3"/>')
    planet(s, 85, 123, 14, "#9ad87a", "#2a5a2a", atmo="#c8ffb0")
    books(s, 130, 110, 60, 40)
    s.add(f'<circle cx="120" cy="250" r="30" fill="#1a1024" stroke="{BRASS}" stroke-width="4"/>',
          f'<path d="M120,250 L120,228 M120,250 L134,250" stroke="{AMBER_LIGHT}" stroke-width="3" stroke-linecap="round"/>')
    glow(s, 110, 380, 180, 160, AMBER, 0.6)
    s.add(f'<rect x="50" y="420" width="120" height="180" fill="#3a2218"/>',
          f'<path d="M92,420 L128,420 L124,360 L96,360 Z" fill="{BRASS}"/>',
          f'<path d="M80,360 L140,360 L126,318 L94,318 Z" fill="{AMBER_LIGHT}"/>')
    s.add(f'<rect x="0" y="590" width="800" height="10" fill="#000" opacity="0.5"/>')
    vignette(s, 0.55)
    return s.xml()


def turn():
    s = Svg(800, 600, 111)
    sky(s, 0, 0, 800, 600, "#0a0820", INDIGO, "#1a1040")
    nebula(s, 0, 0, 800, 600, (VIOLET, TEAL_DEEP), n=4, opacity=0.25)
    stars(s, 0, 0, 800, 600, n=180, bright=4)
    # A brass chronometer ring with the day's four turns lit.
    cx, cy, r = 400, 300, 250
    glow(s, cx, cy, r * 1.2, r * 1.2, AMBER, 0.25)
    s.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{BRASS}" stroke-width="14" opacity="0.8"/>',
          f'<circle cx="{cx}" cy="{cy}" r="{r - 26}" fill="none" stroke="{BRASS}" stroke-width="3" opacity="0.6"/>')
    for i in range(48):
        a = 2 * math.pi * i / 48
        r1 = r - 12 if i % 4 else r - 22
        s.add(f'<path d="M{f(cx + r1 * math.sin(a))},{f(cy - r1 * math.cos(a))} L{f(cx + (r - 6) * math.sin(a))},{f(cy - (r - 6) * math.cos(a))}" stroke="{AMBER_LIGHT}" stroke-width="{3 if i % 4 == 0 else 1.5}"/>')
    for k in range(4):
        a0, a1 = 2 * math.pi * (k / 4 + 0.02), 2 * math.pi * ((k + 1) / 4 - 0.02)
        rr = r + 26
        s.add(f'<path d="M{f(cx + rr * math.sin(a0))},{f(cy - rr * math.cos(a0))} A{rr},{rr} 0 0 1 {f(cx + rr * math.sin(a1))},{f(cy - rr * math.cos(a1))}" fill="none" stroke="{TEAL_GLOW}" stroke-width="8" opacity="{0.3 + 0.15 * k}"/>')
    inner = s.rad([(0, "#1a1440", 0.9), (1, "#05041a", 0.95)])
    s.add(f'<circle cx="{cx}" cy="{cy}" r="{r - 30}" fill="{inner}"/>')
    vignette(s, 0.55)
    return s.xml()


# ------------------------------------------------------------------ the office and its computer

def ship_office():
    s = Svg(651, 600, 201)
    # Back wall with a wide window to space.
    wx, wy, ww, wh = 150, 40, 360, 250
    space_window_scene(s, wx, wy, ww, wh, planet_at=(0.68, 0.6), pr=0.3, ring=(AMBER_LIGHT, 0.25),
                       pal=("#f0c878", "#7a3a2a"), ship=(0.22, 0.35, 0.3, 60))
    wall = s.lin([(0, "#3a2418"), (0.6, "#24140e"), (1, "#140a06")])
    frame_hole(s, wx, wy, ww, wh, wall, rx=40)
    s.add(f'<rect x="{wx}" y="{wy}" width="{ww}" height="{wh}" rx="40" fill="none" stroke="{BRASS}" stroke-width="8"/>',
          f'<rect x="{wx - 8}" y="{wy - 8}" width="{ww + 16}" height="{wh + 16}" rx="46" fill="none" stroke="#1a0c06" stroke-width="4"/>')
    for xx in (wx + ww / 3, wx + 2 * ww / 3):
        s.add(f'<path d="M{f(xx)},{wy} v{wh}" stroke="{BRASS}" stroke-width="4" opacity="0.8"/>')
    # Wall panels and lamps.
    for x in (0, 560):
        s.add(f'<rect x="{x + 10}" y="20" width="80" height="330" rx="6" fill="#2e1a10" stroke="#4a2e1a" stroke-width="3"/>')
    s.add(f'<rect x="8" y="60" width="130" height="230" fill="#20120a"/>')
    for i in range(4):
        books(s, 14, 70 + i * 56, 118, 46)
        s.add(f'<rect x="10" y="{116 + i * 56}" width="126" height="6" fill="{WOOD}"/>')
    glow(s, 590, 120, 80, 110, AMBER, 0.55)
    s.add(f'<path d="M572,80 L608,80 L600,150 L580,150 Z" fill="{AMBER_LIGHT}" opacity="0.9"/>')
    # Hanging diploma with the scales.
    s.add(f'<rect x="540" y="190" width="86" height="100" fill="#f4e6c0" stroke="{BRASS}" stroke-width="5"/>')
    scales(s, 583, 238, 20, AMBER_DEEP, 2)
    # The floor and the big desk.
    floor = s.lin([(0, "#2a1810"), (1, "#0c0604")])
    s.add(f'<rect x="0" y="330" width="651" height="270" fill="{floor}"/>')
    glow(s, 325, 360, 360, 120, AMBER, 0.35)
    plant(s, 600, 440, 1.1)
    top = s.lin([(0, "#8a5a34"), (1, "#4a2a16")])
    s.add(f'<path d="M60,400 L590,400 L630,450 L20,450 Z" fill="{top}"/>',
          f'<path d="M20,450 L630,450 L630,520 L20,520 Z" fill="#2e180c"/>',
          f'<path d="M20,450 L630,450" stroke="{AMBER_LIGHT}" stroke-width="2" opacity="0.6"/>')
    holo_screen(s, 210, 300, 110, 80, TEAL_GLOW, "graph")
    holo_screen(s, 330, 300, 110, 80, TEAL_GLOW, "text")
    s.add(f'<path d="M250,380 L280,380 L286,404 L244,404 Z M370,380 L400,380 L406,404 L364,404 Z" fill="#2a2a3a"/>')
    lamp(s, 90, 342, 1.0)
    s.add(f'<path d="M460,410 L540,404 L552,426 L470,432 Z" fill="#f4ecd8"/>',
          f'<path d="M468,418 L536,413 M470,424 L530,419" stroke="#8a7a6a" stroke-width="1.5"/>',
          f'<rect x="170" y="414" width="64" height="14" rx="3" fill="#1a1a2a"/>')
    # Floor band behind the buttons.
    s.add(f'<rect x="0" y="520" width="651" height="80" fill="#120a06"/>',
          f'<path d="M0,522 L651,522" stroke="{BRASS}" stroke-width="2" opacity="0.5"/>')
    vignette(s, 0.45)
    return s.xml()


def monitor(s, screen_fill=None):
    """The office computer filling the panel: the screen area is (30, 50, 580, 486)."""
    case = s.lin([(0, "#d8ccb0"), (0.5, "#b8a888"), (1, "#6a5a44")], 0, 0, 1, 1)
    s.add(f'<rect width="651" height="600" fill="#1a100a"/>')
    glow(s, 325, 300, 420, 360, AMBER, 0.3)
    s.add(f'<rect x="8" y="20" width="624" height="560" rx="26" fill="{case}"/>',
          f'<rect x="20" y="38" width="600" height="510" rx="14" fill="#2a241c"/>')
    if screen_fill:
        s.add(f'<rect x="30" y="50" width="580" height="486" fill="{screen_fill}"/>')
    s.add(f'<circle cx="590" cy="564" r="5" fill="#6aff8a"/>',
          f'<rect x="60" y="558" width="120" height="10" rx="5" fill="#8a7a60"/>')
    for i in range(8):
        s.add(f'<rect x="{400 + i * 18}" y="558" width="10" height="12" rx="2" fill="#8a7a60"/>')


def screen_glass(s):
    g = s.lin([(0, "#ffffff", 0.1), (0.4, "#ffffff", 0.0), (1, "#000000", 0.15)], 0, 0, 1, 1)
    s.add(f'<rect x="30" y="50" width="580" height="486" fill="{g}"/>')


def hatch_logo(s, cx, cy, r, color=TEAL_GLOW):
    """Logo of the office computer's system: a round airlock hatch."""
    s.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{color}" stroke-width="{r * 0.12}"/>',
          f'<circle cx="{cx}" cy="{cy}" r="{r * 0.7}" fill="{color}" opacity="0.2"/>')
    for k in range(6):
        a = k * math.pi / 3
        s.add(f'<path d="M{f(cx)},{f(cy)} L{f(cx + r * 0.7 * math.cos(a))},{f(cy + r * 0.7 * math.sin(a))}" stroke="{color}" stroke-width="{r * 0.08}"/>')
    s.add(f'<circle cx="{cx}" cy="{cy}" r="{r * 0.2}" fill="{color}"/>')


def doors():
    s = Svg(651, 600, 202)
    monitor(s, s.lin([(0, "#0a0820"), (1, "#10183a")]))
    glow(s, 320, 250, 200, 140, TEAL, 0.4)
    hatch_logo(s, 320, 240, 70)
    text(s, 320, 360, "HATCHWAY 9", 40, "#e8fbff", FONT_SANS, "bold")
    text(s, 320, 388, "the operating system for a life in orbit", 14, TEAL_GLOW, FONT_SANS)
    s.add(f'<rect x="200" y="430" width="240" height="14" rx="7" fill="none" stroke="{TEAL_GLOW}" stroke-width="2"/>')
    for i in range(9):
        s.add(f'<rect x="{205 + i * 19}" y="434" width="14" height="6" rx="3" fill="{TEAL_GLOW}" opacity="{0.3 + i * 0.08:.2f}"/>')
    text(s, 320, 480, "starting up ...", 13, "#8aa8c8", FONT_MONO)
    text(s, 600, 528, "(c) Hatchway Orbital Systems", 9, "#5a6a8a", FONT_SANS, anchor="end")
    screen_glass(s)
    return s.xml()


def desktop_wallpaper(s):
    s.add(f'<rect x="30" y="50" width="580" height="486" fill="{s.lin([(0, "#0e2a4a"), (0.6, "#1a4a6a"), (1, "#0e3a3e")])}"/>')
    nebula(s, 30, 50, 580, 440, (TEAL, VIOLET), n=4, opacity=0.3)
    stars(s, 30, 50, 580, 440, n=120, bright=2)
    planet(s, 470, 200, 70, "#f0c878", "#7a3a2a", atmo=AMBER, ring=(AMBER_LIGHT, 0.25))
    hatch_logo(s, 470, 400, 26, "#ffffff")
    # Task bar along the bottom of the screen.
    s.add(f'<rect x="30" y="492" width="580" height="44" fill="#0a1424" opacity="0.9"/>',
          f'<path d="M30,492 h580" stroke="{TEAL_GLOW}" stroke-width="1.5" opacity="0.8"/>')
    # No clock here: a painted one would stand still all day (the watch beside the screen keeps the time).
    text(s, 595, 519, "orbit link", 12, TEAL_GLOW, FONT_MONO, anchor="end")


def desktop():
    s = Svg(651, 600, 203)
    monitor(s)
    desktop_wallpaper(s)
    screen_glass(s)
    return s.xml()


def bluescreen():
    s = Svg(651, 600, 204)
    monitor(s, s.lin([(0, "#1a4ac8"), (1, "#0e2a8a")]))
    glow(s, 320, 200, 200, 120, "#6a9aff", 0.35)
    hatch_logo(s, 320, 170, 52, "#ffffff")
    # The hatch has jammed: a crack across it.
    s.add('<path d="M262,150 L300,170 L318,158 L344,186 L380,176" fill="none" stroke="#0e2a8a" stroke-width="6"/>')
    text(s, 320, 268, "THE HATCH IS JAMMED", 28, "#ffffff", FONT_SANS, "bold")
    lines = ["Your turn ran out while this terminal was open.",
             "Nothing you found is lost; only the time is.",
             "The terminal reopens with the next turn."]
    for i, t in enumerate(lines):
        text(s, 320, 320 + i * 28, t, 16, "#e0e8ff", FONT_SANS)
    s.add('<rect x="170" y="420" width="300" height="34" rx="17" fill="#ffffff" opacity="0.15"/>')
    text(s, 320, 443, "code  COUNSEL-OUT-OF-MINUTES", 15, "#ffffff", FONT_MONO)
    text(s, 320, 500, "HATCHWAY 9", 12, "#a8c0ff", FONT_SANS, "bold")
    screen_glass(s)
    return s.xml()


def window_chrome(s, w, h, title, bar, body, icon=None):
    """An application window of the desktop, with its close box at the top right (360, 0, 21 x 21)."""
    s.add(f'<rect width="{w}" height="{h}" fill="{body}"/>',
          f'<rect width="{w}" height="21" fill="{bar}"/>',
          f'<rect x="0.5" y="0.5" width="{w - 1}" height="{h - 1}" fill="none" stroke="#1a1a2a" stroke-width="1"/>')
    text(s, 26 if icon else 8, 15, title, 11, "#ffffff", FONT_SANS, "bold", anchor="start")
    if icon:
        icon(s, 12, 10)
    s.add(f'<rect x="360" y="0" width="21" height="21" fill="#b03a2a"/>',
          f'<path d="M365,5 L376,16 M376,5 L365,16" stroke="#fff" stroke-width="2"/>')


def thelaw():
    s = Svg(381, 381, 205)
    window_chrome(s, 381, 381, "GALACTIC LAW ARCHIVE", s.lin([(0, "#2a2a7a"), (1, "#4a4ab0")], 0, 0, 1, 0),
                  s.lin([(0, "#d0d0ff"), (1, "#a8a8ec")]),
                  icon=lambda s, x, y: scales(s, x, y, 7, "#ffffff", 1.2))
    scales(s, 190, 200, 90, "#6a6ac8", 5, 0.25)
    # Marble columns frame the archive's page.
    for x in (4, 357):
        col = s.lin([(0, "#e8e8ff"), (0.5, "#ffffff"), (1, "#9a9ad0")], 0, 0, 1, 0)
        s.add(f'<rect x="{x}" y="34" width="20" height="330" fill="{col}"/>',
              f'<rect x="{x - 3}" y="28" width="26" height="8" fill="#8a8ac8"/>',
              f'<rect x="{x - 3}" y="362" width="26" height="8" fill="#8a8ac8"/>',
              f'<path d="M{x + 7},40 v318 M{x + 13},40 v318" stroke="#8a8ac8" stroke-width="1" opacity="0.6"/>')
    s.add(f'<path d="M40,60 h300" stroke="{BRASS}" stroke-width="1.5"/>')
    text(s, 190, 52, "Statutes of the Inner Colonies", 15, "#20206a", FONT_TITLE, "bold")
    s.add(f'<rect x="26" y="66" width="329" height="249" rx="4" fill="#ffffff" opacity="0.35" stroke="#5a5ab0"/>')
    text(s, 190, 374, "archive node 7 - all paragraphs in force", 9, "#40408a", FONT_SANS)
    return s.xml()


def findstar_logo(s, cx, cy, size):
    """The search site's mark: a four-pointed star beside its name."""
    r = size * 0.6
    sx = cx - size * 2.2
    glow(s, sx, cy - size * 0.35, r * 1.6, r * 1.6, AMBER, 0.5)
    s.add(f'<path d="M{f(sx)},{f(cy - size * 0.35 - r)} Q{f(sx + r * 0.15)},{f(cy - size * 0.35 - r * 0.15)} {f(sx + r)},{f(cy - size * 0.35)} '
          f'Q{f(sx + r * 0.15)},{f(cy - size * 0.35 + r * 0.15)} {f(sx)},{f(cy - size * 0.35 + r)} '
          f'Q{f(sx - r * 0.15)},{f(cy - size * 0.35 + r * 0.15)} {f(sx - r)},{f(cy - size * 0.35)} '
          f'Q{f(sx - r * 0.15)},{f(cy - size * 0.35 - r * 0.15)} {f(sx)},{f(cy - size * 0.35 - r)} Z" fill="{AMBER}" stroke="#7a4a10" stroke-width="1.5"/>')
    text(s, sx + r + size * 0.2, cy, "findstar", size, "#2a2a6a", FONT_TITLE, "bold", anchor="start", style="italic")


def browser_chrome(s, title):
    window_chrome(s, 381, 381, title, s.lin([(0, "#7a4a10"), (1, "#c8923a")], 0, 0, 1, 0),
                  s.lin([(0, "#fffff0"), (1, "#fff4c0")]),
                  icon=lambda s, x, y: s.add(f'<circle cx="{x}" cy="{y}" r="6" fill="none" stroke="#fff" stroke-width="2"/>',
                                             f'<ellipse cx="{x}" cy="{y}" rx="9" ry="3" fill="none" stroke="#fff" stroke-width="1.2"/>'))
    s.add(f'<rect x="0" y="21" width="381" height="26" fill="#e8dcb0"/>',
          f'<rect x="60" y="25" width="290" height="18" rx="9" fill="#ffffff" stroke="#a8945a"/>')
    for i, c in enumerate(("#8a7a5a", "#8a7a5a", "#8a7a5a")):
        s.add(f'<circle cx="{14 + i * 16}" cy="34" r="6" fill="{c}"/>')


def browser():
    s = Svg(381, 381, 206)
    browser_chrome(s, "STARWEB - the inter-stellar-net")
    text(s, 68, 38, "net://findstar.gal/search", 10, "#5a4a2a", FONT_MONO, anchor="start")
    findstar_logo(s, 190, 118, 36)
    text(s, 190, 146, "searching all the inter-stellar-net since 2719", 9, "#7a6a4a", FONT_SANS, style="italic")
    s.add(f'<rect x="70" y="194" width="225" height="119" rx="4" fill="#ffffff" stroke="#c8b480"/>')
    text(s, 190, 370, "findstar  -  privacy  -  advertise on 3 planets", 8, "#8a7a5a", FONT_SANS)
    return s.xml()


def homepage():
    s = Svg(381, 381, 207)
    browser_chrome(s, "STARWEB - the inter-stellar-net")
    text(s, 68, 38, "net://findstar.gal/result", 10, "#5a4a2a", FONT_MONO, anchor="start")
    findstar_logo(s, 110, 80, 20)
    s.add(f'<rect x="210" y="64" width="150" height="20" rx="10" fill="#ffffff" stroke="#c8b480"/>')
    for i in range(5):
        y = 110 + i * 50
        s.add(f'<rect x="20" y="{y}" width="{s.rnd.randint(140, 220)}" height="8" fill="#2a4ab0"/>',
              f'<rect x="20" y="{y + 14}" width="{s.rnd.randint(220, 255)}" height="5" fill="#8a8070"/>',
              f'<rect x="20" y="{y + 24}" width="{s.rnd.randint(160, 250)}" height="5" fill="#8a8070"/>',
              f'<rect x="20" y="{y + 34}" width="90" height="4" fill="#2a8a4a"/>')
    s.add(f'<rect x="290" y="100" width="74" height="250" rx="4" fill="#f0e0b0"/>')
    planet(s, 327, 150, 22, "#f0c878", "#7a3a2a", atmo=AMBER)
    text(s, 327, 196, "VISIT", 10, "#7a4a10", FONT_SANS, "bold")
    text(s, 327, 210, "BEDORA", 10, "#7a4a10", FONT_SANS, "bold")
    text(s, 327, 224, "PRIME", 10, "#7a4a10", FONT_SANS, "bold")
    rocket(s, 327, 290, 0.5, 0, flame=True)
    return s.xml()


def quill(s, x, y, k=1.0, color="#fff4e0"):
    s.add(f'<g transform="translate({f(x)},{f(y)}) scale({k}) rotate(-35)">',
          f'<path d="M0,-60 C22,-40 20,10 0,40 C-20,10 -22,-40 0,-60 Z" fill="{color}"/>',
          f'<path d="M0,-50 L0,62" stroke="{BRASS}" stroke-width="3"/>',
          *[f'<path d="M0,{-40 + i * 10} L{(-1) ** i * 14},{-48 + i * 10}" stroke="#c8b4a0" stroke-width="1"/>' for i in range(8)],
          f'<path d="M-3,62 L0,74 L3,62 Z" fill="#2a1a10"/>', '</g>')


def argument_chrome(s, title):
    window_chrome(s, 380, 380, title, s.lin([(0, "#7a1a2a"), (1, "#c04a5a")], 0, 0, 1, 0),
                  s.lin([(0, "#ffe0e0"), (1, "#ffc0c0")]),
                  icon=lambda s, x, y: quill(s, x, y, 0.14, "#ffffff"))
    # The second close box (310, 100) sits on the document's header card.


def argumentwelcome():
    s = Svg(380, 380, 208)
    argument_chrome(s, "QUILLMASTER - argument writer")
    glow(s, 190, 90, 160, 70, "#ffffff", 0.6)
    quill(s, 120, 86, 0.8, "#8a2a3a")
    text(s, 210, 86, "Quillmaster", 26, "#7a1a2a", FONT_TITLE, "bold")
    text(s, 210, 108, "words that win juries", 11, "#9a4a5a", FONT_TITLE, style="italic")
    s.add(f'<rect x="60" y="150" width="260" height="150" rx="8" fill="#ffffff" opacity="0.45" stroke="#c07080"/>')
    s.add(f'<rect x="310" y="100" width="21" height="21" fill="#b03a2a"/>',
          f'<path d="M315,105 L326,116 M326,105 L315,116" stroke="#fff" stroke-width="2"/>')
    text(s, 190, 360, "opening and closing arguments - tone by choice", 9, "#9a4a5a", FONT_SANS)
    return s.xml()


def argument():
    s = Svg(380, 380, 209)
    argument_chrome(s, "QUILLMASTER - writing")
    s.add(f'<rect x="40" y="34" width="300" height="336" fill="#fffdf6" stroke="#d0a0a8"/>')
    text(s, 190, 62, "ARGUMENT", 16, "#7a1a2a", FONT_TITLE, "bold")
    for i in range(22):
        y = 80 + i * 12
        if 150 < y < 230:
            continue
        s.add(f'<rect x="60" y="{y}" width="{s.rnd.randint(170, 260)}" height="4" fill="#8a8090" opacity="0.7"/>')
    quill(s, 318, 326, 0.5, "#8a2a3a")
    s.add(f'<rect x="310" y="100" width="21" height="21" fill="#b03a2a"/>',
          f'<path d="M315,105 L326,116 M326,105 L315,116" stroke="#fff" stroke-width="2"/>')
    return s.xml()


def misc():
    """The chat program: a comm console with bays for the portrait, the list, the transcript and the input."""
    s = Svg(651, 600, 210)
    bg = s.lin([(0, "#161438"), (1, "#070614")])
    s.add(f'<rect width="651" height="600" fill="{bg}"/>')
    for i in range(0, 651, 24):
        s.add(f'<path d="M{i},0 v600" stroke="{TEAL}" stroke-width="1" opacity="0.12"/>')
    for j in range(0, 600, 24):
        s.add(f'<path d="M0,{j} h651" stroke="{TEAL}" stroke-width="1" opacity="0.12"/>')
    glow(s, 400, 280, 320, 300, TEAL, 0.25)
    for (x, y, w, h) in ((20, 20, 150, 200), (20, 356, 161, 196), (190, 20, 441, 533), (190, 560, 441, 25)):
        s.add(f'<rect x="{x - 5}" y="{y - 5}" width="{w + 10}" height="{h + 10}" rx="6" fill="#0a0818" stroke="{TEAL_GLOW}" stroke-width="2" opacity="0.95"/>')
    # Between the portrait and the list: the comm link's antenna and signal.
    cx, cy = 95, 290
    for k in range(3):
        s.add(f'<path d="M{cx - 20 - k * 14},{cy - 10 - k * 10} A{30 + k * 18},{30 + k * 18} 0 0 1 {cx + 20 + k * 14},{cy - 10 - k * 10}" fill="none" stroke="{TEAL_GLOW}" stroke-width="3" opacity="{0.9 - k * 0.25}"/>')
    s.add(f'<path d="M{cx},{cy - 6} L{cx - 14},{cy + 36} M{cx},{cy - 6} L{cx + 14},{cy + 36}" stroke="{BRASS}" stroke-width="4"/>',
          f'<circle cx="{cx}" cy="{cy - 8}" r="6" fill="{AMBER_LIGHT}"/>')
    text(s, 95, 345, "SUBSPACE CHAT", 11, TEAL_GLOW, FONT_SANS, "bold")
    s.add(f'<rect x="0" y="0" width="651" height="600" fill="none" stroke="{BRASS}" stroke-width="6"/>')
    return s.xml()


# ------------------------------------------------------------------ court and news

def court():
    s = Svg(800, 600, 301)
    # A round window to space behind the bench.
    cx, cy, r = 320, 170, 140
    sky(s, cx - r, cy - r, 2 * r, 2 * r, INDIGO_DEEP, INDIGO, TEAL_DEEP)
    nebula(s, cx - r, cy - r, 2 * r, 2 * r, (VIOLET, TEAL), n=3, opacity=0.3)
    stars(s, cx - r, cy - r, 2 * r, 2 * r, n=120, bright=3)
    planet(s, cx + 60, cy + 30, 62, "#8fe0d0", "#1e3e6a", bands=[(-0.4, 0.1, "#ffffff", 0.15)])
    wall = s.lin([(0, "#4a2216"), (0.7, "#2a120a"), (1, "#1a0a06")])
    s.add(f'<path fill-rule="evenodd" d="M0,0 H800 V600 H0 Z M{cx - r},{cy} A{r},{r} 0 1 0 {cx + r},{cy} A{r},{r} 0 1 0 {cx - r},{cy} Z" fill="{wall}"/>')
    # Wall panelling and a brass rail.
    for x in range(0, 800, 70):
        s.add(f'<rect x="{x + 6}" y="330" width="58" height="90" rx="4" fill="#000" opacity="0.18"/>')
    s.add(f'<rect x="0" y="318" width="800" height="6" fill="{BRASS}" opacity="0.7"/>')
    for k in range(12):
        a = k * math.pi / 6
        s.add(f'<path d="M{f(cx + r * math.cos(a))},{f(cy + r * math.sin(a))} L{f(cx + (r + 22) * math.cos(a))},{f(cy + (r + 22) * math.sin(a))}" stroke="{BRASS}" stroke-width="6"/>')
    s.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{BRASS}" stroke-width="10"/>',
          f'<circle cx="{cx}" cy="{cy}" r="{r + 22}" fill="none" stroke="{BRASS}" stroke-width="3"/>')
    glow(s, cx, cy, r * 1.3, r * 1.3, TEAL, 0.15)
    # Columns with capitals, each with a lamp.
    for x in (40, 600, 760):
        col = s.lin([(0, "#6a3a22"), (0.5, "#b07a48"), (1, "#3a1e10")], 0, 0, 1, 0)
        s.add(f'<rect x="{x - 18}" y="20" width="36" height="400" fill="{col}"/>',
              f'<rect x="{x - 26}" y="8" width="52" height="16" fill="{BRASS}"/>',
              f'<rect x="{x - 26}" y="404" width="52" height="16" fill="{BRASS}"/>')
        for k in range(3):
            s.add(f'<path d="M{x - 10 + k * 10},30 v370" stroke="#000" stroke-width="2" opacity="0.18"/>')
        glow(s, x, 110, 70, 70, AMBER, 0.6)
        s.add(f'<path d="M{x - 10},96 L{x + 10},96 L{x + 6},124 L{x - 6},124 Z" fill="{AMBER_LIGHT}"/>')
    # Floor.
    floor = s.lin([(0, "#3a1e12"), (1, "#0c0604")])
    s.add(f'<rect x="0" y="420" width="800" height="180" fill="{floor}"/>')
    for i in range(9):
        s.add(f'<path d="M{400 + (i - 4) * 60},420 L{400 + (i - 4) * 220},600" stroke="#000" stroke-width="2" opacity="0.2"/>')
    glow(s, 320, 470, 300, 80, AMBER, 0.2)
    # The judge's raised bench with a high-backed chair and the emblem.
    s.add(f'<path d="M250,300 L250,236 Q320,210 390,236 L390,300 Z" fill="#3a0e1a" stroke="{BRASS}" stroke-width="3"/>')
    bench = s.lin([(0, "#8a5430"), (1, "#2a140a")])
    s.add(f'<path d="M140,300 L500,300 L510,440 L130,440 Z" fill="{bench}"/>',
          f'<rect x="130" y="290" width="380" height="16" rx="3" fill="#b07a48"/>',
          f'<path d="M130,306 h380" stroke="{AMBER_LIGHT}" stroke-width="1.5" opacity="0.6"/>')
    for x in (170, 430):
        s.add(f'<rect x="{x - 22}" y="326" width="62" height="96" rx="4" fill="#000" opacity="0.2" stroke="{BRASS}" stroke-width="1.5" stroke-opacity="0.5"/>')
    glow(s, 320, 370, 80, 60, AMBER, 0.6)
    s.add(f'<circle cx="320" cy="370" r="42" fill="#2a140a" stroke="{BRASS}" stroke-width="5"/>')
    scales(s, 320, 372, 26, AMBER_LIGHT, 3)
    s.add(f'<rect x="450" y="274" width="30" height="12" rx="3" fill="#6a3a22"/>',
          f'<path d="M455,274 L475,262" stroke="#8a5430" stroke-width="8" stroke-linecap="round"/>')
    # The jury box on the left: the three peoples side by side.
    people = [("d", "#7fb45c", "#4a6a2a"), ("b", "#f1d7a2", "#6e1e3e"), ("z", "#5f4e7a", "#1f1b30")]
    for row in range(2):
        for i in range(5):
            race, skin, cloth = people[(i * 2 + row) % 3]
            x, y = 22 + i * 34 + row * 14, 338 + row * 40
            s.add(f'<path d="M{x - 15},{y + 42} C{x - 15},{y + 18} {x + 15},{y + 18} {x + 15},{y + 42} Z" fill="{cloth}"/>')
            if race == "b":
                s.add(f'<ellipse cx="{x}" cy="{y + 6}" rx="8" ry="13" fill="{skin}"/>',
                      f'<circle cx="{x - 8}" cy="{y + 10}" r="2" fill="{AMBER_LIGHT}"/>')
            elif race == "z":
                s.add(f'<path d="M{x - 16},{y - 6} L{x - 8},{y + 2} L{x + 8},{y + 2} L{x + 16},{y - 6} L{x + 9},{y + 10} L{x},{y + 20} L{x - 9},{y + 10} Z" fill="{skin}"/>',
                      f'<circle cx="{x - 4}" cy="{y + 4}" r="1.6" fill="{TEAL_GLOW}"/><circle cx="{x + 4}" cy="{y + 4}" r="1.6" fill="{TEAL_GLOW}"/>')
            else:
                s.add(f'<circle cx="{x - 11}" cy="{y + 6}" r="5" fill="{skin}"/><circle cx="{x + 11}" cy="{y + 6}" r="5" fill="{skin}"/>',
                      f'<circle cx="{x}" cy="{y + 6}" r="11" fill="{skin}"/>')
        box = s.lin([(0, "#7a4a28"), (1, "#2a140a")])
        s.add(f'<path d="M0,{372 + row * 40} L{196 + row * 10},{372 + row * 40} L{200 + row * 10},{400 + row * 40} L0,{400 + row * 40} Z" fill="{box}"/>',
              f'<path d="M0,{372 + row * 40} h{196 + row * 10}" stroke="{BRASS}" stroke-width="3"/>')
    # The witness stand on the right of the bench.
    s.add(f'<path d="M520,360 L610,360 L614,440 L516,440 Z" fill="{bench}"/>',
          f'<rect x="512" y="352" width="106" height="10" rx="3" fill="#b07a48"/>',
          f'<path d="M540,352 v-40 M590,352 v-40 M536,312 h58" stroke="{BRASS}" stroke-width="4"/>')
    # The two counsel tables in front.
    for x in (200, 430):
        top = s.lin([(0, "#a06a3e"), (1, "#6a3a1e")])
        s.add(f'<path d="M{x},500 L{x + 170},500 L{x + 186},528 L{x - 16},528 Z" fill="{top}"/>',
              f'<rect x="{x - 12}" y="528" width="194" height="60" fill="#3a1e10"/>',
              f'<rect x="{x - 4}" y="536" width="178" height="44" rx="3" fill="none" stroke="{BRASS}" stroke-width="1.5" opacity="0.6"/>',
              f'<path d="M{x + 100},506 L{x + 140},503 L{x + 146},516 L{x + 104},519 Z" fill="#f4ecd8"/>')
        lamp(s, x + 10, 472, 0.45)
    glow(s, 320, 250, 420, 250, AMBER, 0.12)
    vignette(s, 0.5)
    return s.xml()


def news():
    s = Svg(800, 600, 302)
    bg = s.lin([(0, "#0a1030"), (1, "#1a0a2a")])
    s.add(f'<rect width="800" height="600" fill="{bg}"/>')
    # The studio's wall screen: the galaxy map behind the anchor.
    sky(s, 440, 40, 340, 260, INDIGO_DEEP, "#1a2a6a", TEAL_DEEP)
    stars(s, 440, 40, 340, 260, n=80, bright=2)
    planet(s, 640, 150, 70, "#8fe0d0", "#1e3e6a")
    s.add(f'<rect x="440" y="40" width="340" height="260" fill="none" stroke="{TEAL_GLOW}" stroke-width="4"/>')
    for i in range(7):
        s.add(f'<path d="M{i * 120 - 40},600 L{i * 120 + 60},0" stroke="{TEAL}" stroke-width="40" opacity="0.06"/>')
    glow(s, 200, 120, 300, 120, VIOLET, 0.5)
    # The channel's logo in the upper left, above the speech balloon's place.
    s.add(f'<rect x="30" y="30" width="200" height="60" rx="8" fill="#b8281e"/>',
          f'<rect x="30" y="30" width="200" height="60" rx="8" fill="none" stroke="{AMBER_LIGHT}" stroke-width="3"/>')
    # The channel the anchor names; no time of day, since the same studio greets the morning and the evening.
    text(s, 130, 64, "ZODADAVIRI", 27, "#ffffff", FONT_SANS, "bold")
    text(s, 130, 82, "CHANNEL", 12, AMBER_LIGHT, FONT_SANS, "bold")
    text(s, 240, 56, "COURT", 16, AMBER_LIGHT, FONT_SANS, "bold", anchor="start")
    text(s, 240, 76, "NEWS", 16, AMBER_LIGHT, FONT_SANS, "bold", anchor="start")
    # The anchor, a Bedora in studio light, behind the desk.
    anchor = dict(race="b", female=True, role="anchor", hair="longwave", haircol="chestnut", cloth="#1e3a7a")
    glow(s, 610, 300, 220, 200, AMBER, 0.35)
    spot = s.lin([(0, "#fff4d0", 0.35), (1, "#fff4d0", 0)])
    s.add(f'<path d="M560,0 L660,0 L780,440 L440,440 Z" fill="{spot}"/>')
    person(s, anchor, 455, 130, 1.1)
    desk = s.lin([(0, "#3a4a8a"), (1, "#0e1430")])
    s.add(f'<path d="M380,440 L800,420 L800,600 L360,600 Z" fill="{desk}"/>',
          f'<path d="M380,440 L800,420" stroke="{TEAL_GLOW}" stroke-width="3"/>')
    text(s, 600, 520, "ZODADAVIRI", 40, "#ffffff", FONT_SANS, "bold", opacity=0.18)
    # Ticker band.
    s.add(f'<rect x="0" y="560" width="800" height="40" fill="#b8281e"/>',
          f'<rect x="0" y="560" width="120" height="40" fill="#7a140e"/>')
    text(s, 60, 586, "LIVE", 18, "#ffffff", FONT_SANS, "bold")
    text(s, 140, 586, "court news from every colony  -  markets  -  space weather  -  sport", 15, "#ffffff", FONT_SANS, anchor="start")
    vignette(s, 0.35)
    return s.xml()


# ------------------------------------------------------------------ credits

def logo_mini():
    s = Svg(240, 120, 401)
    space_bg(s, neb=3, n_stars=60)
    planet(s, 60, 60, 30, "#f0c878", "#7a3a2a", atmo=AMBER, ring=(AMBER_LIGHT, 0.28))
    metal_title(s, 160, 68, "VARNOK", 30)
    text(s, 160, 88, "interactive worlds", 10, TEAL_GLOW, FONT_SANS)
    return s.xml()


def orlenka():
    """The lead artist's credit picture: an easel in a studio under a skylight to the stars."""
    s = Svg(200, 240, 402)
    sky(s, 0, 0, 200, 240, INDIGO_DEEP, INDIGO, "#2a1a3a")
    stars(s, 0, 0, 200, 120, n=60, bright=2)
    s.add(f'<rect x="0" y="120" width="200" height="120" fill="{s.lin([(0, "#3a2418"), (1, "#140a06")])}"/>')
    glow(s, 100, 150, 120, 90, AMBER, 0.45)
    s.add(f'<path d="M70,220 L100,60 L130,220 M100,60 L100,230" stroke="{WOOD}" stroke-width="6" fill="none"/>')
    s.add(f'<rect x="52" y="78" width="96" height="80" fill="#f4ecd8" stroke="#6a4a2a" stroke-width="3"/>')
    planet(s, 110, 112, 22, "#7fd6c8", "#1f4f7a")
    s.add(f'<path d="M56,150 C80,130 110,150 146,140" stroke="{AMBER}" stroke-width="4" fill="none"/>')
    # Palette and brushes.
    s.add(f'<ellipse cx="150" cy="200" rx="34" ry="20" fill="#c8a878"/>')
    for i, c in enumerate(("#e0405a", AMBER, TEAL_GLOW, "#7fb45c", VIOLET)):
        s.add(f'<circle cx="{130 + i * 10}" cy="{196 + (i % 2) * 8}" r="5" fill="{c}"/>')
    return s.xml()


# ------------------------------------------------------------------ the closing slide show: a look at the next game

CRYSTAL = ("#bff6ff", "#5fd0f0", "#3a4ac8")


def cloud(s, cx, cy, w, light="#ffe8f0", dark="#8a6a9a", opacity=0.9):
    """A soft bank of cloud lit from above."""
    g = s.lin([(0, light), (1, dark)])
    parts = [f'<g opacity="{opacity}">']
    for i in range(7):
        t = i / 6
        rx = w * s.rnd.uniform(0.12, 0.2)
        parts.append(f'<ellipse cx="{f(cx - w / 2 + t * w)}" cy="{f(cy - math.sin(t * math.pi) * w * 0.08)}" rx="{f(rx)}" ry="{f(rx * 0.6)}" fill="{g}"/>')
    parts.append(f'<ellipse cx="{f(cx)}" cy="{f(cy + w * 0.04)}" rx="{f(w * 0.55)}" ry="{f(w * 0.07)}" fill="{dark}"/>')
    parts.append('</g>')
    s.add(*parts)


def crystal(s, x, base, h, w=None, cols=CRYSTAL, lean=0.0):
    w = w or h * 0.22
    top = (x + lean * h, base - h)
    g = s.lin([(0, cols[0], 0.95), (0.5, cols[1], 0.85), (1, cols[2], 0.9)], 0, 0, 1, 1)
    s.add(f'<path d="M{f(x - w / 2)},{f(base)} L{f(x - w / 2 + lean * h * 0.8)},{f(base - h * 0.8)} L{f(top[0])},{f(top[1])} '
          f'L{f(x + w / 2 + lean * h * 0.8)},{f(base - h * 0.8)} L{f(x + w / 2)},{f(base)} Z" fill="{g}"/>',
          f'<path d="M{f(x)},{f(base)} L{f(x + lean * h * 0.8)},{f(base - h * 0.8)} L{f(top[0])},{f(top[1])}" stroke="#ffffff" stroke-width="1.5" opacity="0.6" fill="none"/>')


def island(s, cx, cy, w, h, top_col="#3a6a8a"):
    rock = s.lin([(0, "#4a4a7a"), (1, "#120c2a")])
    s.add(f'<path d="M{f(cx - w / 2)},{f(cy)} L{f(cx + w / 2)},{f(cy)} L{f(cx + w * 0.2)},{f(cy + h * 0.6)} L{f(cx)},{f(cy + h)} L{f(cx - w * 0.25)},{f(cy + h * 0.5)} Z" fill="{rock}"/>',
          f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(w / 2)}" ry="{f(h * 0.1)}" fill="{top_col}"/>')


def airship(s, x, y, k=1.0):
    hull = s.lin([(0, "#f4e0c0"), (1, "#8a6a4a")])
    s.add(f'<g transform="translate({f(x)},{f(y)}) scale({k})">',
          f'<ellipse cx="0" cy="0" rx="70" ry="20" fill="{hull}"/>',
          f'<path d="M-60,-4 L-86,-22 L-80,0 L-86,22 L-60,4 Z" fill="#8a4a2a"/>',
          f'<path d="M-30,18 L30,18 L22,34 L-22,34 Z" fill="#5a3a2a"/>',
          *[f'<circle cx="{i * 10}" cy="26" r="2.5" fill="{AMBER_LIGHT}"/>' for i in range(-2, 3)],
          '</g>')


def tess_sky(s, top="#0a0a2a", mid="#3a2a6a", bottom="#c86a8a"):
    sky(s, 0, 0, s.w, s.h, top, mid, bottom)
    stars(s, 0, 0, s.w, s.h * 0.5, n=120, bright=3)


def tess_title(s, y, size=64):
    glow(s, 400, y - size * 0.35, size * 4, size, "#8ae8ff", 0.4)
    g = s.lin([(0, "#ffffff"), (0.5, "#bff6ff"), (1, "#5a8ae0")])
    text(s, 403, y + 3, "TESSARINE", size, "#000", FONT_TITLE, "bold", opacity=0.5)
    text(s, 400, y, "TESSARINE", size, g, FONT_TITLE, "bold", stroke=("#1a2a6a", 1.5))


def sea(s, y, col1="#2a2a6a", col2="#0a0a20"):
    s.add(f'<rect x="0" y="{y}" width="{s.w}" height="{s.h - y}" fill="{s.lin([(0, col1), (1, col2)])}"/>')
    for i in range(24):
        yy = y + 6 + i * (s.h - y) / 24
        x0 = s.rnd.uniform(0, s.w * 0.7)
        s.add(f'<path d="M{f(x0)},{f(yy)} h{f(s.rnd.uniform(40, 200))}" stroke="#ffd0f0" stroke-width="1.2" opacity="{s.rnd.uniform(0.15, 0.4):.2f}"/>')


def loi(n):
    s = Svg(800, 600, 500 + n)
    if n == 1:
        tess_sky(s, "#05051a", "#101040", "#2a1a5a")
        sea(s, 430)
        for x, h, l in ((330, 220, -0.05), (400, 300, 0), (470, 200, 0.06), (370, 140, -0.1), (440, 160, 0.1)):
            crystal(s, x, 440, h, lean=l)
        glow(s, 400, 280, 200, 200, "#8ae8ff", 0.35)
        with s.front():
            tess_title(s, 110)
        with s.front():
            text(s, 400, 540, "a new world from the makers of QUORVANE", 18, "#d8e8ff", FONT_SANS)
    elif n == 2:
        tess_sky(s, "#0a0a2a", "#4a2a6a", "#f09a7a")
        glow(s, 560, 360, 260, 120, "#ffd0a0", 0.7)
        sea(s, 380, "#5a3a7a", "#120a2a")
        for i in range(14):
            x = 80 + i * 50 + s.rnd.uniform(-10, 10)
            crystal(s, x, 390, s.rnd.uniform(80, 240), lean=s.rnd.uniform(-0.05, 0.05))
        airship(s, 230, 150, 1.0)
        airship(s, 620, 90, 0.5)
        with s.front():
            text(s, 400, 560, "the glass city of Vell, where the storms are sold by the gram", 18, "#ffffff", FONT_TITLE, style="italic")
    elif n == 3:
        tess_sky(s, "#05051a", "#1a1a4a", "#3a2a6a")
        glow(s, 400, 320, 300, 260, "#8ae8ff", 0.45)
        crystal(s, 400, 560, 480, 170)
        with s.front():
            text(s, 400, 70, "every shard remembers", 28, "#e8fbff", FONT_TITLE, style="italic")
    elif n == 4:
        tess_sky(s, "#10081a", "#3a1a3a", "#5a2a3a")
        for i in range(5):
            x = s.rnd.uniform(100, 700)
            s.add(f'<path d="M{f(x)},0 L{f(x - 30)},{f(200)} L{f(x + 10)},{f(210)} L{f(x - 40)},{f(420)}" stroke="#e8f4ff" stroke-width="4" fill="none"/>')
            glow(s, x - 20, 200, 120, 200, "#a8c8ff", 0.35)
        cloud(s, 220, 90, 500, "#6a5a8a", "#1a1028")
        cloud(s, 620, 120, 460, "#5a4a7a", "#140c20")
        sea(s, 440, "#2a1a3a", "#080410")
        for x in (180, 420, 640):
            crystal(s, x, 450, 90, cols=("#e8c8ff", "#a060f0", "#3a1a8a"))
            glow(s, x, 400, 50, 60, "#c8a0ff", 0.5)
        with s.front():
            text(s, 400, 80, "storms that can be caught", 28, "#ffffff", FONT_TITLE, style="italic")
    elif n == 5:
        tess_sky(s, "#0a0a2a", "#2a3a7a", "#8ac8e8")
        glow(s, 620, 420, 240, 120, "#fff0d0", 0.6)
        cloud(s, 200, 470, 420, "#ffffff", "#6a8ab8")
        cloud(s, 640, 520, 380, "#ffe8f0", "#7a6a9a")
        airship(s, 400, 300, 3.2)
        airship(s, 140, 170, 0.6)
        cloud(s, 420, 590, 700, "#f0f4ff", "#5a7aa8")
        with s.front():
            text(s, 400, 80, "skyships of brass and sail", 28, "#ffffff", FONT_TITLE, style="italic")
    elif n == 6:
        s.add(f'<rect width="800" height="600" fill="#05040f"/>')
        hero = dict(race="z", female=True, role="pilot", hair="longstraight", haircol="white", gear="goggles", cloth="#3a2a5a", eyecol="#bff6ff")
        glow(s, 400, 300, 300, 300, "#5fd0f0", 0.4)
        person(s, hero, 190, 40, 1.5)
        with s.front():
            text(s, 400, 570, "Ilse, the storm thief", 26, "#e8fbff", FONT_TITLE, style="italic")
    elif n == 7:
        sky(s, 0, 0, 800, 600, "#02020a", "#0a0a2a", "#141040")
        for i in range(30):
            x = s.rnd.uniform(0, 800)
            top = s.rnd.random() < 0.5
            h = s.rnd.uniform(80, 260)
            if top:
                s.add(f'<g transform="translate(0,600) scale(1,-1)">')
                crystal(s, x, 600, h, cols=("#e8c8ff", "#a060f0", "#3a1a8a"))
                s.add('</g>')
            else:
                crystal(s, x, 600, h)
        glow(s, 400, 300, 350, 200, "#a060f0", 0.3)
        with s.front():
            text(s, 400, 310, "the singing caves", 34, "#ffffff", FONT_TITLE, style="italic")
    elif n == 8:
        s.add(f'<rect width="800" height="600" fill="#05040f"/>')
        glow(s, 400, 300, 400, 160, "#5fd0f0", 0.5)
        s.add(f'<path d="M100,300 Q400,80 700,300 Q400,520 100,300 Z" fill="#f4f0ff"/>')
        iris = s.rad([(0, "#05040f"), (0.25, "#05040f"), (0.3, "#bff6ff"), (0.8, "#3a4ac8"), (1, "#1a1a5a")])
        s.add(f'<circle cx="400" cy="300" r="150" fill="{iris}"/>')
        crystal(s, 400, 360, 120, 40)
        s.add(f'<circle cx="350" cy="250" r="26" fill="#ffffff" opacity="0.8"/>')
    elif n == 9:
        tess_sky(s, "#05051a", "#2a2a6a", "#e08aa0")
        planet(s, 640, 120, 60, "#ffe8f0", "#a06080", atmo="#ffd0f0")
        planet(s, 520, 70, 22, "#e0f0ff", "#5a6a9a", atmo="#ffffff")
        for cx, cy, w, h in ((180, 300, 260, 200), (520, 360, 200, 160), (700, 260, 140, 120), (360, 190, 120, 90)):
            island(s, cx, cy, w, h)
            for i in range(5):
                crystal(s, cx + s.rnd.uniform(-w / 3, w / 3), cy, s.rnd.uniform(30, 90))
            g = s.lin([(0, "#bff6ff", 0.8), (1, "#bff6ff", 0)])
            s.add(f'<rect x="{f(cx + w * 0.1)}" y="{f(cy + 4)}" width="8" height="{f(h * 1.6)}" fill="{g}"/>')
        airship(s, 300, 450, 0.7)
        with s.front():
            shadow_text(s, 400, 560, "a world of glass and storms", 30, "#ffffff", FONT_TITLE, "normal")
    else:
        tess_sky(s, "#02020a", "#0a0a2a", "#1a1a4a")
        glow(s, 400, 260, 380, 200, "#5fd0f0", 0.35)
        for x, h in ((300, 150), (360, 220), (400, 280), (440, 220), (500, 150)):
            crystal(s, x, 380, h)
        with s.front():
            tess_title(s, 470, 80)
        with s.front():
            text(s, 400, 530, "COMING SOON FROM VARNOK", 22, AMBER_LIGHT, FONT_SANS, "bold")
    vignette(s, 0.55)
    return s.xml()


# ------------------------------------------------------------------ places, planets and case pictures for the cases

def planet_picture(name, seed, light, dark, atmo, ring=None, bands=None, moon=None):
    s = Svg(400, 400, seed)
    sky(s, 0, 0, 400, 400, "#04030f", INDIGO_DEEP, "#0b0a2a")
    nebula(s, 0, 0, 400, 400, (VIOLET, TEAL_DEEP), n=3, opacity=0.3)
    stars(s, 0, 0, 400, 400, n=160, bright=3)
    planet(s, 200, 200, 130, light, dark, atmo=atmo, ring=ring, bands=bands)
    if moon:
        planet(s, 335, 80, 22, *moon, atmo="#ffffff")
    return name, s.xml()


def farm():
    s = Svg(651, 600, 601)
    sky(s, 0, 0, 651, 600, "#1a3a6a", "#e08a5a", "#f8d080")
    planet(s, 520, 90, 40, "#fff0e0", "#c8a080", atmo="#ffffff")
    glow(s, 180, 330, 220, 100, "#fff0b0", 0.8)
    for i, (y, c) in enumerate(((330, "#5a8a3a"), (380, "#3e6a2a"), (450, "#2e5a22"))):
        s.add(f'<path d="M0,{y} C200,{y - 30} 420,{y + 20} 651,{y - 20} L651,600 L0,600 Z" fill="{c}"/>')
    for r in range(10):
        y = 470 + r * 14
        s.add(f'<path d="M0,{y} C200,{y - 20} 420,{y + 10} 651,{y - 12}" stroke="#8ac050" stroke-width="3" fill="none" opacity="0.5"/>')
    # Dome barn and silo.
    s.add(f'<path d="M360,380 A90,70 0 0 1 540,380 Z" fill="#c0562a"/>',
          f'<rect x="420" y="340" width="40" height="40" fill="#3a1a10"/>',
          f'<rect x="560" y="260" width="44" height="130" rx="22" fill="#d8d0c0"/>',
          f'<path d="M560,300 h44 M560,340 h44" stroke="#8a8070" stroke-width="3"/>')
    for x in (80, 130, 250):
        s.add(f'<path d="M{x},360 L{x + 24},300 L{x + 48},360 Z" fill="#1e4a1a"/>')
    rocket(s, 280, 180, 0.35, 20)
    vignette(s, 0.4)
    return s.xml()


def mine():
    s = Svg(651, 600, 602)
    sky(s, 0, 0, 651, 600, "#120a0a", "#3a1e14", "#1a0c08")
    for i in range(6):
        x = i * 120 - 20
        s.add(f'<path d="M{x},0 L{x + 60},{s.rnd.randint(60, 140)} L{x + 140},0 Z" fill="#0a0604"/>')
    glow(s, 330, 300, 300, 160, AMBER, 0.55)
    # Tunnel mouth with rails into the glow.
    s.add(f'<path d="M180,520 L260,260 A70,60 0 0 1 400,260 L480,520 Z" fill="#0a0604" opacity="0.6"/>',
          f'<path d="M250,600 L310,300 M410,600 L350,300" stroke="#8a8a9a" stroke-width="4"/>')
    for i in range(10):
        y = 320 + i * 30
        w = 40 + i * 18
        s.add(f'<path d="M{330 - w / 2},{y} h{w}" stroke="#5a3a1a" stroke-width="5"/>')
    for k, (w, top, th) in enumerate(((360, 150, 18), (250, 210, 12), (170, 250, 8))):
        x0 = 330 - w / 2
        beam = s.lin([(0, "#8a5a2a"), (1, "#3a200c")], 0, 0, 1, 0)
        s.add(f'<rect x="{f(x0)}" y="{top}" width="{th}" height="{f(600 - top - 60 + k * -40)}" fill="{beam}"/>',
              f'<rect x="{f(x0 + w - th)}" y="{top}" width="{th}" height="{f(600 - top - 60 + k * -40)}" fill="{beam}"/>',
              f'<rect x="{f(x0 - th / 2)}" y="{top - th}" width="{f(w + th)}" height="{th}" fill="#6a4018"/>')
    for i in range(9):
        t = i / 8
        x = 150 + t * 360
        y = 120 + 40 * math.sin(t * math.pi)
        glow(s, x, y + 8, 26, 26, AMBER_LIGHT, 0.7)
        s.add(f'<circle cx="{f(x)}" cy="{f(y + 8)}" r="4" fill="#fff4d0"/>')
    s.add(f'<path d="M150,120 Q330,200 510,120" fill="none" stroke="#1a0c04" stroke-width="1.5"/>')
    for x, y, h in ((70, 300, 70), (95, 300, 45), (560, 330, 80), (590, 330, 50), (40, 470, 40), (610, 480, 60)):
        glow(s, x, y - h / 2, h * 0.8, h * 0.8, AMBER, 0.4)
        crystal(s, x, y, h, cols=("#ffe8b0", AMBER, "#8a3a10"), lean=0.1 if x > 300 else -0.1)
    s.add(f'<path d="M40,560 L160,560 L150,500 L50,500 Z" fill="#4a3a2a"/>',
          f'<circle cx="70" cy="565" r="12" fill="#2a2a2a"/><circle cx="130" cy="565" r="12" fill="#2a2a2a"/>')
    for x in (60, 90, 120):
        s.add(f'<circle cx="{x}" cy="494" r="14" fill="#8a6a4a"/>')
    vignette(s, 0.5)
    return s.xml()


def cantina():
    s = Svg(651, 600, 603)
    s.add(f'<rect width="651" height="600" fill="{s.lin([(0, "#1a0e20"), (1, "#0a0610")])}"/>')
    for x in (60, 300, 540):
        glow(s, x, 60, 120, 90, "#ff5ab0", 0.35)
        s.add(f'<path d="M{x - 20},20 L{x + 20},20 L{x + 30},60 L{x - 30},60 Z" fill="#ff8ad0"/>')
    # Neon sign and bottles behind the bar.
    s.add(f'<rect x="170" y="100" width="310" height="60" rx="30" fill="none" stroke="{TEAL_GLOW}" stroke-width="5"/>')
    text(s, 325, 143, "THE BROKEN ORBIT", 26, TEAL_GLOW, FONT_SANS, "bold")
    glow(s, 325, 130, 200, 60, TEAL_GLOW, 0.35)
    for row in range(2):
        s.add(f'<rect x="60" y="{210 + row * 60}" width="530" height="6" fill="{BRASS}"/>')
        for i in range(18):
            c = s.rnd.choice(("#5a9a3a", AMBER, "#a0305a", TEAL_GLOW, "#8a6aff"))
            x = 70 + i * 29
            s.add(f'<path d="M{x},{210 + row * 60} v-30 q0,-8 5,-10 v-10 h4 v10 q5,2 5,10 v30 Z" fill="{c}" opacity="0.85"/>')
    bar = s.lin([(0, "#6a3a22"), (1, "#1a0a06")])
    s.add(f'<path d="M0,360 L651,340 L651,450 L0,466 Z" fill="{bar}"/>',
          f'<path d="M0,360 L651,340" stroke="{AMBER_LIGHT}" stroke-width="3"/>')
    # The stools stand on the floor above the prompt's line (20, 480 to 621, 511), which lies on the dark floor.
    for x in (100, 260, 420, 560):
        s.add(f'<rect x="{x - 30}" y="404" width="60" height="10" rx="5" fill="#a0305a"/>',
              f'<rect x="{x - 4}" y="414" width="8" height="52" fill="{BRASS}"/>',
              f'<ellipse cx="{x}" cy="467" rx="16" ry="3" fill="{BRASS}"/>')
    s.add(f'<rect x="0" y="472" width="651" height="128" fill="#0a0408"/>')
    vignette(s, 0.5)
    return s.xml()


def hangar():
    s = Svg(651, 600, 604)
    s.add(f'<rect width="651" height="600" fill="{s.lin([(0, "#1a1a2e"), (1, "#08080e")])}"/>')
    # Open bay to space, then girders.
    space_window_scene(s, 120, 60, 420, 250, planet_at=(0.3, 0.7), pr=0.4, pal=("#e8a0d0", "#4a2a6a"))
    frame_hole(s, 120, 60, 420, 250, "#181828", rx=8)
    for x in range(0, 651, 80):
        s.add(f'<path d="M{x},0 L{x + 40},60 L{x + 80},0" stroke="#3a3a5a" stroke-width="6" fill="none"/>')
    s.add(f'<rect x="0" y="300" width="651" height="300" fill="{s.lin([(0, "#2a2a3a"), (1, "#0a0a12")])}"/>')
    for i in range(8):
        s.add(f'<path d="M{325 - 40 - i * 60},600 L325,310 M{325 + 40 + i * 60},600 L325,310" stroke="#ffd040" stroke-width="2" opacity="0.25"/>')
    glow(s, 325, 420, 250, 100, TEAL, 0.4)
    s.add(f'<ellipse cx="325" cy="470" rx="190" ry="26" fill="none" stroke="#ffd040" stroke-width="4" opacity="0.6"/>',
          f'<ellipse cx="325" cy="470" rx="150" ry="18" fill="#000" opacity="0.35"/>')
    rocket(s, 325, 372, 2.0, 0, flame=False)
    s.add(f'<path d="M470,470 L470,250 M530,470 L530,250 M470,290 h60 M470,350 h60 M470,410 h60 M470,250 L420,300" stroke="#5a5a7a" stroke-width="5"/>')
    for i in range(13):
        s.add(f'<path d="M{i * 52},590 l26,-20 h26 l-26,20 Z" fill="#ffd040" opacity="0.8"/>')
    for x in (60, 590):
        s.add(f'<rect x="{x - 30}" y="430" width="60" height="60" fill="#c8902a"/>',
              f'<path d="M{x - 30},430 l60,60 M{x + 30},430 l-60,60" stroke="#6a4a10" stroke-width="3"/>')
    vignette(s, 0.5)
    return s.xml()


def market():
    s = Svg(651, 600, 605)
    sky(s, 0, 0, 651, 600, "#2a1a4a", "#c87a4a", "#f0c068")
    glow(s, 330, 250, 300, 160, "#fff0c0", 0.6)
    for i in range(8):
        bw = s.rnd.uniform(40, 80)
        bx = i * 84 + s.rnd.uniform(-10, 10)
        bh = s.rnd.uniform(150, 300)
        s.add(f'<path d="M{f(bx)},420 L{f(bx)},{f(420 - bh)} Q{f(bx + bw / 2)},{f(420 - bh - 50)} {f(bx + bw)},{f(420 - bh)} L{f(bx + bw)},420 Z" fill="#6a3a3a" opacity="0.7"/>')
    s.add(f'<rect x="0" y="400" width="651" height="200" fill="#5a3a2a"/>')
    for i, c in enumerate(("#b8281e", "#1d8a96", "#c8923a", "#6a2a8a")):
        x = 20 + i * 160
        stripe = s.lin([(0, c), (0.5, "#fff0d0"), (1, c)], 0, 0, 1, 0)
        s.add(f'<path d="M{x},340 L{x + 140},340 L{x + 150},380 L{x - 10},380 Z" fill="{stripe}"/>',
              f'<rect x="{x}" y="380" width="140" height="90" fill="#3a2016"/>',
              f'<rect x="{x}" y="380" width="6" height="140" fill="#2a1008"/><rect x="{x + 134}" y="380" width="6" height="140" fill="#2a1008"/>')
        for j in range(5):
            s.add(f'<circle cx="{x + 20 + j * 25}" cy="400" r="9" fill="{s.rnd.choice((AMBER, "#e0405a", "#7fb45c", TEAL_GLOW))}"/>')
    saucer(s, 480, 90, 0.6)
    vignette(s, 0.4)
    return s.xml()


def villa():
    s = Svg(651, 600, 606)
    s.add(f'<rect width="651" height="600" fill="{s.lin([(0, "#f0e0c0"), (1, "#a08060")])}"/>')
    # Tall arched windows onto a golden sky.
    for x in (80, 280, 480):
        sky(s, x, 60, 100, 260, "#3a2a5a", "#c88a5a", "#f8d890")
        planet(s, x + 50, 140, 18, "#fff0e0", "#c8a080", atmo="#ffffff")
        s.add(f'<path fill-rule="evenodd" d="M{x - 10},40 h120 v300 h-120 Z M{x},110 A50,50 0 0 1 {x + 100},110 V320 H{x} Z" fill="#e8d4b0"/>',
              f'<path d="M{x},110 A50,50 0 0 1 {x + 100},110 V320 H{x} Z" fill="none" stroke="{BRASS}" stroke-width="5"/>')
    for x in (80, 280, 480):
        for side, x0 in ((-1, x - 4), (1, x + 104)):
            cur = s.lin([(0, "#8a1e3e"), (0.5, "#c0365a"), (1, "#5a0e26")], 0, 0, 1, 0)
            s.add(f'<path d="M{x0 - 16},36 L{x0 + 16},36 C{x0 + 10 - side * 8},150 {x0 + 6 + side * 4},260 {x0 + 18 * side},344 L{x0 - 18 * side},344 C{x0 - 10},260 {x0 - 14},150 {x0 - 16},36 Z" fill="{cur}"/>')
    s.add(f'<rect x="0" y="28" width="651" height="10" fill="{BRASS}"/>')
    s.add(f'<rect x="0" y="360" width="651" height="240" fill="{s.lin([(0, "#8a5a3a"), (1, "#3a1e10")])}"/>')
    for i in range(8):
        s.add(f'<path d="M{i * 90},360 L{i * 90 - 60},600" stroke="#000" opacity="0.12" stroke-width="2"/>')
    s.add(f'<ellipse cx="325" cy="520" rx="260" ry="50" fill="#4a1a5a"/>',
          f'<ellipse cx="325" cy="520" rx="230" ry="38" fill="none" stroke="{AMBER_LIGHT}" stroke-width="3"/>',
          f'<ellipse cx="325" cy="520" rx="120" ry="18" fill="none" stroke="{TEAL_GLOW}" stroke-width="2" opacity="0.7"/>')
    glow(s, 325, 120, 140, 90, AMBER_LIGHT, 0.6)
    s.add(f'<path d="M325,0 v70" stroke="{BRASS}" stroke-width="3"/>',
          f'<path d="M265,100 Q325,140 385,100 L375,90 Q325,120 275,90 Z" fill="{BRASS}"/>')
    for i in range(7):
        x = 275 + i * 16.6
        crystal(s, x, 130, 26, 8, cols=("#ffffff", "#fff0c0", "#c8a050"))
        s.add(f'<circle cx="{f(x)}" cy="{96 + abs(i - 3) * -2 + 8}" r="3" fill="#fffbe0"/>')
    glow(s, 325, 440, 260, 80, AMBER, 0.35)
    # Low couch, gold vase and a statue.
    s.add(f'<path d="M190,420 L460,420 L470,470 L180,470 Z" fill="#6e1e3e"/>',
          f'<rect x="180" y="390" width="290" height="34" rx="14" fill="#8a2a4e"/>',
          f'<path d="M560,470 C530,420 540,380 570,370 L590,370 C620,380 630,420 600,470 Z" fill="{BRASS}"/>')
    vignette(s, 0.4)
    return s.xml()


def case_picture(name, seed, kind):
    s = Svg(800, 600, seed)
    if kind == 1:
        sky(s, 0, 0, 800, 600, "#1a3a6a", "#e08a5a", "#f8d080")
        horizon(s, 1300, 900, "#6a9a4a", "#1a3a1a", atmo="#fff0b0")
        for x in range(0, 800, 60):
            s.add(f'<path d="M{x},{420 + (x % 120) / 6} L{x + 20},{360 + (x % 180) / 5} L{x + 40},{420 + (x % 120) / 6} Z" fill="#1e3a14"/>')
        glow(s, 620, 260, 200, 140, "#fff0b0", 0.7)
        rocket(s, 200, 200, 0.5, 30)
    elif kind == 2:
        sky(s, 0, 0, 800, 600, "#2a1a4a", "#a05a4a", "#f0c068")
        glow(s, 400, 380, 400, 200, "#fff0c0", 0.6)
        for i in range(14):
            bw = s.rnd.uniform(30, 70)
            bx = i * 58 + s.rnd.uniform(-8, 8)
            bh = s.rnd.uniform(180, 420)
            s.add(f'<path d="M{f(bx)},600 L{f(bx)},{f(600 - bh)} Q{f(bx + bw / 2)},{f(600 - bh - 60)} {f(bx + bw)},{f(600 - bh)} L{f(bx + bw)},600 Z" fill="#3a1e2a" opacity="0.85"/>')
            for j in range(int(bh / 30)):
                s.add(f'<rect x="{f(bx + bw / 2 - 3)}" y="{f(600 - bh + 20 + j * 30)}" width="6" height="10" fill="{AMBER_LIGHT}" opacity="0.8"/>')
        # Low on the right, clear of the introduction text that fills the picture from the top left.
        saucer(s, 640, 380, 0.8)
    else:
        space_bg(s, (VIOLET, "#8a2d6e", TEAL), neb=8)
        planet(s, 620, 420, 200, "#b090d0", "#2a1a4a", atmo="#c080ff", bands=[(-0.4, 0.1, "#ffffff", 0.1), (0.2, 0.15, "#1a0a2a", 0.3)])
        for i in range(6):
            rocket(s, 100 + i * 70, 150 + (i % 3) * 60, 0.25, 70 + i * 5, body="#8a8aa0", accent="#5a3a8a")
    vignette(s, 0.5)
    return name, s.xml()


# ------------------------------------------------------------------ The Hollowmere Flood (Fennmarch, a river world)

def _reeds(s, x0, x1, base, n, col="#2e5a2a"):
    for _ in range(n):
        x = s.rnd.uniform(x0, x1)
        h = s.rnd.uniform(18, 46)
        lean = s.rnd.uniform(-8, 8)
        s.add(f'<path d="M{f(x)},{f(base)} Q{f(x + lean / 2)},{f(base - h / 2)} {f(x + lean)},{f(base - h)}" '
              f'stroke="{col}" stroke-width="2.2" fill="none"/>')


def _water(s, y, h, top="#2a5a6a", bottom="#0a1a22", ripples=14, x=0, w=None):
    w = s.w if w is None else w
    s.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{s.lin([(0, top), (1, bottom)])}"/>')
    for _ in range(ripples):
        rx = x + s.rnd.uniform(0, w)
        ry = y + s.rnd.uniform(6, h - 4)
        s.add(f'<path d="M{f(rx - 18)},{f(ry)} q18,-4 36,0" stroke="#bfe8e0" stroke-width="1.2" fill="none" opacity="0.35"/>')


def _hills(s, y, col, amp=30, seed_phase=0.0):
    pts = " ".join(f"L{x},{f(y - amp * (0.5 + 0.5 * math.sin(x / 90 + seed_phase)) - s.rnd.uniform(0, 8))}" for x in range(0, 660, 30))
    s.add(f'<path d="M0,{y} {pts} L651,{y + 60} L0,{y + 60} Z" fill="{col}"/>')


def weir():
    """The Hollowmere Weir at dusk: the lake behind, the wall with its open sluice, the wheel on the walk, the
    keeper's hut at the right end and the jetty under the wall."""
    s = Svg(651, 600, 621)
    sky(s, 0, 0, 651, 230, "#14203a", "#3a5a5a", "#c8d890")
    planet(s, 110, 70, 34, "#e8f4d0", "#5a7a5a", atmo="#e8ffd0", ring=("#d8f0c0", 0.25))
    glow(s, 480, 190, 240, 60, "#f0f8c0", 0.5)
    _hills(s, 175, "#2e4a2e", 28, 1.0)
    _hills(s, 195, "#1e3a22", 20, 2.5)
    # The lake behind the weir, high and still.
    _water(s, 205, 95, "#5a8a7a", "#1e3e42", 16)
    # The weir wall: dressed stone with three sluice arches; the middle one stands open.
    stone = s.lin([(0, "#8a8a78"), (1, "#4a4a40")])
    s.add(f'<rect x="0" y="292" width="651" height="100" fill="{stone}"/>',
          f'<rect x="0" y="280" width="651" height="14" fill="#6a6a5a"/>',
          f'<path d="M0,280 h651" stroke="#b0ae98" stroke-width="2"/>')
    for r in range(4):
        y = 306 + r * 22
        off = 0 if r % 2 == 0 else 24
        for x in range(-24 + off, 651, 48):
            s.add(f'<rect x="{x}" y="{y}" width="46" height="20" fill="none" stroke="#3a3a32" stroke-width="1" opacity="0.5"/>')
    for x, open_ in ((120, False), (300, True), (490, False)):
        s.add(f'<path d="M{x},392 V340 A30,30 0 0 1 {x + 60},340 V392 Z" fill="#14140f"/>')
        if open_:
            foam = s.lin([(0, "#e8fff8"), (0.5, "#9ad0c8"), (1, "#3a7a7a")], 0, 0, 0, 1)
            s.add(f'<path d="M{x + 4},345 Q{x + 30},330 {x + 56},345 L{x + 70},600 L{x - 10},600 Z" fill="{foam}" opacity="0.85"/>')
        else:
            s.add(f'<rect x="{x + 4}" y="340" width="52" height="52" fill="#3a2a1a"/>',
                  f'<path d="M{x + 4},356 h52 M{x + 4},372 h52" stroke="#1a120a" stroke-width="3"/>')
    # The river below the wall, torn white where the open sluice pours.
    _water(s, 392, 208, "#2a4a4a", "#081418", 20)
    glow(s, 330, 470, 140, 90, "#e8fff8", 0.45)
    for _ in range(40):
        fx_ = s.rnd.gauss(330, 40)
        fy_ = s.rnd.uniform(400, 590)
        s.add(f'<circle cx="{f(fx_)}" cy="{f(fy_)}" r="{f(s.rnd.uniform(2, 7))}" fill="#e8fff8" opacity="{s.rnd.uniform(0.3, 0.8):.2f}"/>')
    # The great sluice wheel on the weir walk, above the open arch.
    cx, cy, r = 327, 262, 46
    s.add(f'<rect x="{cx - 8}" y="{cy}" width="16" height="30" fill="#3a2a1a"/>',
          f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="#5a3a1a" stroke-width="9"/>',
          f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{BRASS}" stroke-width="3"/>')
    for k in range(8):
        a = k * math.pi / 4
        s.add(f'<path d="M{cx},{cy} L{f(cx + r * math.cos(a))},{f(cy + r * math.sin(a))}" stroke="#5a3a1a" stroke-width="6"/>')
        s.add(f'<circle cx="{f(cx + (r + 7) * math.cos(a))}" cy="{f(cy + (r + 7) * math.sin(a))}" r="4" fill="{BRASS}"/>')
    s.add(f'<circle cx="{cx}" cy="{cy}" r="12" fill="{BRASS}" stroke="#3a2a0a" stroke-width="2"/>',
          f'<rect x="{cx - 2}" y="{cy - 5}" width="4" height="8" fill="#1a1008"/>',
          f'<path d="M{cx - 30},292 C{cx - 30},300 {cx + 30},300 {cx + 30},292" stroke="#2a2a2a" stroke-width="3" fill="none"/>')
    # The keeper's hut at the right end of the walk, its window lit.
    s.add(f'<rect x="480" y="214" width="120" height="70" fill="#6a5a48"/>',
          f'<path d="M470,218 L540,176 L612,218 Z" fill="#3a2a1e"/>',
          f'<rect x="500" y="236" width="30" height="24" fill="{AMBER_LIGHT}"/>',
          f'<path d="M515,236 v24 M500,248 h30" stroke="#3a2a1e" stroke-width="2"/>',
          f'<rect x="552" y="240" width="28" height="44" fill="#2a1a10"/>',
          f'<rect x="590" y="186" width="10" height="22" fill="#4a3a2e"/>')
    glow(s, 515, 248, 50, 36, AMBER_LIGHT, 0.55)
    # The jetty under the wall, at the left, with its mooring post.
    # The jetty stays above the place panel's prompt (y 480 and below).
    s.add(f'<path d="M40,428 L220,418 L220,430 L40,440 Z" fill="#6a4a2a"/>',
          f'<path d="M60,440 v34 M120,436 v36 M200,430 v38" stroke="#3a2414" stroke-width="7"/>',
          f'<rect x="190" y="398" width="10" height="34" fill="#3a2414"/>',
          f'<path d="M195,406 q-20,20 -48,24" stroke="#2e5a2a" stroke-width="3" fill="none"/>')
    for i in range(9):
        s.add(f'<path d="M{44 + i * 20},{439 - i * 1.2} l16,-1" stroke="#8a6a3a" stroke-width="1" opacity="0.6"/>')
    _reeds(s, 0, 90, 600, 20)
    _reeds(s, 560, 651, 600, 20)
    vignette(s, 0.45)
    return s.xml()


def lowtown():
    """Lower Hollowmere after the flood: the boathouse with its stopped clock, cottages with the mud line, the
    notice post on the quay, and standing water everywhere."""
    s = Svg(651, 600, 622)
    sky(s, 0, 0, 651, 300, "#3a4a4a", "#8a9a8a", "#c8d0b0")
    for i in range(5):
        glow(s, s.rnd.uniform(50, 600), s.rnd.uniform(30, 140), 140, 40, "#e8ece0", 0.35)
    _hills(s, 230, "#4a5a44", 34, 0.3)
    s.add(f'<rect x="0" y="286" width="651" height="110" fill="{s.lin([(0, "#4a5a44"), (1, "#5a5a40")])}"/>')
    # The boathouse on the left: a tall gable, its big doors torn open, the clock under the roof.
    s.add(f'<rect x="130" y="240" width="150" height="150" fill="#5a4432"/>',
          f'<path d="M118,244 L205,178 L292,244 Z" fill="#3a2a20"/>',
          f'<path d="M158,390 V300 h94 V390 Z" fill="#1a120c"/>',
          f'<path d="M158,300 L140,392 M252,300 L272,392" stroke="#4a3424" stroke-width="6"/>')
    s.add(f'<circle cx="205" cy="236" r="22" fill="#f0e8d0" stroke="{BRASS}" stroke-width="4"/>',
          f'<path d="M205,236 L189,245 M205,236 L214,228" stroke="#1a1a1a" stroke-width="3" stroke-linecap="round"/>')
    for k in range(12):
        a = k * math.pi / 6
        s.add(f'<circle cx="{f(205 + 17 * math.cos(a))}" cy="{f(236 + 17 * math.sin(a))}" r="1.3" fill="#3a3a3a"/>')
    # Cottages in the middle, each with the brown line of the flood at shoulder height.
    for x, w, roof in ((320, 130, "#6a3a2a"), (456, 110, "#5a4a3a")):
        s.add(f'<rect x="{x}" y="260" width="{w}" height="130" fill="#b8ae98"/>',
              f'<path d="M{x - 10},264 L{x + w / 2},214 L{x + w + 10},264 Z" fill="{roof}"/>',
              f'<rect x="{x + 18}" y="284" width="24" height="22" fill="#3a4a5a"/>',
              f'<rect x="{x + w - 42}" y="284" width="24" height="22" fill="#3a4a5a"/>',
              f'<rect x="{x}" y="318" width="{w}" height="72" fill="#6a5436" opacity="0.55"/>',
              f'<path d="M{x},318 h{w}" stroke="#4a3420" stroke-width="4"/>')
    # The quay in front and the notice post on it.
    s.add(f'<rect x="0" y="388" width="651" height="20" fill="#6a665a"/>',
          f'<path d="M0,388 h651" stroke="#9a9682" stroke-width="2"/>')
    s.add(f'<rect x="510" y="340" width="10" height="126" fill="#4a3424"/>',
          f'<rect x="478" y="342" width="74" height="54" fill="#f4ecd0" stroke="#8a7a5a" stroke-width="2"/>')
    for i in range(5):
        s.add(f'<rect x="486" y="{352 + i * 8}" width="{58 - (i % 2) * 16}" height="3" fill="#3a3020"/>')
    s.add(f'<circle cx="484" cy="347" r="2" fill="#d8d8e0"/><circle cx="546" cy="347" r="2" fill="#d8d8e0"/>')
    # Standing flood water and mud everywhere below the quay.
    _water(s, 408, 192, "#6a6a4a", "#2a2a1a", 18)
    for _ in range(10):
        x = s.rnd.uniform(20, 630)
        y = s.rnd.uniform(440, 580)
        s.add(f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(s.rnd.uniform(20, 50))}" ry="6" fill="#4a3e28" opacity="0.7"/>')
    s.add(f'<path d="M80,520 l40,-14 l34,8 l-30,12 Z" fill="#5a3a22"/>',
          f'<path d="M380,560 q30,-16 70,-6" stroke="#3a2a18" stroke-width="6" fill="none"/>')
    _reeds(s, 0, 120, 600, 16, "#4a5a2a")
    vignette(s, 0.45)
    return s.xml()


def timberyard():
    """Ashgrove Timber Yard: log stacks on the left, the agent's cabin with the harbour plan in its window, a
    crane against the sky and the skiff at the jetty in front."""
    s = Svg(651, 600, 623)
    sky(s, 0, 0, 651, 300, "#1e2a4a", "#5a6a7a", "#e8c890")
    glow(s, 500, 230, 200, 70, AMBER_LIGHT, 0.5)
    _hills(s, 240, "#2a3e2a", 36, 2.0)
    # The crane against the sky.
    s.add(f'<path d="M300,300 L300,60 L520,60" stroke="#3a3a3a" stroke-width="8" fill="none"/>',
          f'<path d="M300,110 L360,60 M300,160 L420,60" stroke="#3a3a3a" stroke-width="3"/>',
          f'<path d="M500,60 v90" stroke="#2a2a2a" stroke-width="2"/>',
          f'<rect x="488" y="150" width="24" height="10" fill="#6a4a2a"/>')
    s.add(f'<rect x="0" y="300" width="651" height="120" fill="{s.lin([(0, "#6a5436"), (1, "#3a2c1c")])}"/>')
    # Log stacks: ends of red fenwood logs, stamped with the company's leaf.
    for row in range(5):
        for i in range(7 - (row % 2)):
            cx = 50 + i * 30 + (15 if row % 2 else 0)
            cy = 384 - row * 26
            s.add(f'<circle cx="{cx}" cy="{cy}" r="14" fill="#a0522a" stroke="#5a2a14" stroke-width="2"/>',
                  f'<circle cx="{cx}" cy="{cy}" r="6" fill="none" stroke="#d8905a" stroke-width="1.5"/>')
    # The agent's cabin, its window showing the plan of the harbour.
    s.add(f'<rect x="400" y="250" width="210" height="120" fill="#5a3a22"/>',
          f'<path d="M388,254 L505,206 L622,254 Z" fill="#2a1a10"/>')
    for y in range(262, 370, 12):
        s.add(f'<path d="M400,{y} h210" stroke="#3a2414" stroke-width="1.5"/>')
    s.add(f'<rect x="420" y="268" width="110" height="74" fill="#f0ead0" stroke="#2a1a10" stroke-width="4"/>',
          f'<path d="M428,320 C450,300 470,330 500,306 L522,300" stroke="#3a6aa0" stroke-width="3" fill="none"/>')
    for i in range(4):
        s.add(f'<rect x="{434 + i * 20}" y="282" width="12" height="18" fill="none" stroke="#3a6aa0" stroke-width="1.5"/>')
    s.add(f'<path d="M428,330 h90" stroke="#a03a2a" stroke-width="1.5" stroke-dasharray="4,3"/>',
          f'<rect x="552" y="290" width="36" height="80" fill="#2a1a10"/>')
    glow(s, 475, 305, 80, 50, AMBER_LIGHT, 0.35)
    # The river and the jetty with the skiff tied up at it, above the place panel's prompt (y 480 and below).
    _water(s, 420, 180, "#3a5a5a", "#0a1618", 14)
    s.add(f'<path d="M300,420 L651,420 L651,436 L300,436 Z" fill="#6a4a2a"/>',
          f'<path d="M340,436 v60 M440,436 v60 M540,436 v60" stroke="#3a2414" stroke-width="8"/>')
    s.add(f'<path d="M60,436 Q70,470 120,474 L250,474 Q292,470 296,436 Z" fill="#7a5a3a" stroke="#3a2414" stroke-width="3"/>',
          f'<path d="M70,442 h220" stroke="#a07a4a" stroke-width="3"/>',
          f'<rect x="160" y="434" width="40" height="8" fill="#5a3a22"/>',
          f'<ellipse cx="230" cy="436" rx="16" ry="8" fill="#1a3a4a" stroke="{TEAL_GLOW}" stroke-width="2"/>',
          f'<path d="M80,472 q20,10 40,2 q20,10 44,0" stroke="#3e7a3a" stroke-width="4" fill="none"/>',
          f'<path d="M296,436 L330,428" stroke="#c8b080" stroke-width="2"/>')
    vignette(s, 0.45)
    return s.xml()


def hollowmere_case():
    """The case picture: the weir pouring into a drowned valley under Fennmarch's ringed moon."""
    s = Svg(800, 600, 624)
    sky(s, 0, 0, 800, 600, "#0a1424", "#1e3a4a", "#5a7a6a")
    stars(s, 0, 0, 800, 260, n=120, bright=3)
    planet(s, 660, 215, 44, "#e8f4d0", "#4a6a4a", atmo="#e8ffd0", ring=("#d8f0c0", 0.25))
    _hills(s, 260, "#1a2e20", 40, 0.7)
    s.add(f'<rect x="0" y="270" width="800" height="60" fill="{s.lin([(0, "#4a7a6a"), (1, "#1e3a3a")])}"/>')
    s.add(f'<rect x="0" y="322" width="800" height="60" fill="#5a5a4a"/>', f'<path d="M0,322 h800" stroke="#9a9a82" stroke-width="3"/>')
    _water(s, 382, 218, "#2a4a4a", "#060c10", 30)
    for x in (180, 370, 560):
        s.add(f'<path d="M{x},382 V350 A30,24 0 0 1 {x + 60},350 V382 Z" fill="#14140f"/>')
    foam = s.lin([(0, "#e8fff8"), (1, "#3a7a7a", 0.3)], 0, 0, 0, 1)
    s.add(f'<path d="M374,352 Q400,340 426,352 L520,600 L280,600 Z" fill="{foam}"/>')
    glow(s, 400, 470, 160, 110, "#e8fff8", 0.35)
    for x in (120, 200, 640, 720):
        s.add(f'<path d="M{x - 24},470 L{x},444 L{x + 24},470 Z" fill="#2a1e16"/>',
              f'<rect x="{x - 18}" y="470" width="36" height="18" fill="#3a2e22"/>')
        glow(s, x, 480, 40, 14, AMBER_LIGHT, 0.35)
    vignette(s, 0.5)
    return s.xml()


def hollowmere_scenes():
    return [("places/weir", weir()), ("places/lowtown", lowtown()), ("places/timberyard", timberyard()),
            ("places/hollowmere", hollowmere_case()),
            planet_picture("places/fennmarch", 704, "#b8e0a0", "#1e4a3a", "#d8ffc0", ring=("#d8f0c0", 0.22),
                           bands=[(-0.45, 0.06, "#5fb0d0", 0.35), (-0.05, 0.05, "#5fb0d0", 0.3), (0.4, 0.07, "#2a5a2a", 0.4)])]


# ------------------------------------------------------------------ The Star Pearls of Wender (Kelmarra)

def pearlvault():
    s = Svg(651, 600, 621)
    s.add(f'<rect width="651" height="600" fill="{s.lin([(0, "#1e3a44"), (0.7, "#0e2229"), (1, "#07141a")])}"/>')
    # Stone courses of the wall.
    for row in range(9):
        y = 20 + row * 50
        s.add(f'<path d="M0,{y} H651" stroke="#0a1a20" stroke-width="2" opacity="0.6"/>')
        for i in range(8):
            x = (i * 90 + (45 if row % 2 else 0)) % 700
            s.add(f'<path d="M{x},{y} v50" stroke="#0a1a20" stroke-width="2" opacity="0.5"/>')
    glow(s, 330, 0, 320, 160, "#bfe8ff", 0.35)
    # The round window high on the left: a stormy night sea behind thick glass.
    sky(s, 38, 46, 88, 88, "#0a1424", "#2a4a66", "#6a8aa0")
    s.add('<path d="M38,112 Q60,104 82,112 T126,110 V134 H38 Z" fill="#1a3448"/>',
          '<path d="M38,120 Q60,114 82,120 T126,118" stroke="#9ac8e0" stroke-width="1.5" fill="none" opacity="0.6"/>')
    frame_hole(s, 38, 46, 88, 88, "#1e3a44", rx=44, W=110, H=110, ox=27, oy=35)
    s.add(f'<circle cx="82" cy="90" r="46" fill="none" stroke="{BRASS}" stroke-width="9"/>',
          '<circle cx="82" cy="90" r="40" fill="none" stroke="#fff4d0" stroke-width="1" opacity="0.4"/>',
          '<path d="M56,66 Q70,56 88,56" stroke="#ffffff" stroke-width="3" fill="none" opacity="0.35"/>')
    for a in range(8):
        x = 82 + 46 * math.cos(a * math.pi / 4)
        y = 90 + 46 * math.sin(a * math.pi / 4)
        s.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="3" fill="#7a5a22"/>')
    # Floor.
    s.add(f'<rect x="0" y="440" width="651" height="160" fill="{s.lin([(0, "#2a3438"), (1, "#0a0e10")])}"/>',
          '<path d="M0,440 H651" stroke="#4a6a72" stroke-width="3"/>')
    for i in range(9):
        s.add(f'<path d="M{i * 80 - 40},440 L{i * 110 - 200},600" stroke="#000" stroke-width="2" opacity="0.25"/>')
    # The round vault door in its steel ring.
    glow(s, 216, 290, 180, 170, "#5ff0e6", 0.12)
    steel = s.rad([(0, "#c8d4dc"), (0.6, "#7a8a96"), (1, "#3a4650")], cx=0.4, cy=0.35)
    s.add(f'<circle cx="216" cy="292" r="134" fill="#0a1418"/>',
          f'<circle cx="216" cy="290" r="130" fill="{steel}"/>',
          '<circle cx="216" cy="290" r="112" fill="#5a6a76" stroke="#2a343c" stroke-width="4"/>')
    for r, op in ((96, 0.5), (78, 0.35)):
        s.add(f'<circle cx="216" cy="290" r="{r}" fill="none" stroke="#2a343c" stroke-width="3" opacity="{op}"/>')
    for a in range(16):
        x = 216 + 121 * math.cos(a * math.pi / 8)
        y = 290 + 121 * math.sin(a * math.pi / 8)
        s.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="5" fill="#d8e2ea" stroke="#3a4650" stroke-width="1.5"/>')
    # The wheel and the keyhole at its hub.
    for a in range(6):
        x = 216 + 60 * math.cos(a * math.pi / 3 + 0.3)
        y = 290 + 60 * math.sin(a * math.pi / 3 + 0.3)
        s.add(f'<path d="M216,290 L{f(x)},{f(y)}" stroke="{BRASS}" stroke-width="9" stroke-linecap="round"/>',
              f'<circle cx="{f(x)}" cy="{f(y)}" r="9" fill="{BRASS}"/>')
    s.add(f'<circle cx="216" cy="290" r="60" fill="none" stroke="{BRASS}" stroke-width="6"/>',
          f'<circle cx="216" cy="290" r="20" fill="{AMBER_LIGHT}" stroke="#7a5a22" stroke-width="3"/>',
          '<path d="M216,282 v14" stroke="#2a1a0a" stroke-width="4" stroke-linecap="round"/>',
          '<path d="M140,190 Q190,170 250,178" stroke="#ffffff" stroke-width="4" fill="none" opacity="0.25"/>')
    # The key panel beside the door, with its service tag.
    s.add('<rect x="376" y="218" width="40" height="68" rx="5" fill="#2a343c" stroke="#9aa8b4" stroke-width="2"/>',
          f'<rect x="382" y="224" width="28" height="16" rx="2" fill="{TEAL_GLOW}" opacity="0.85"/>',
          '<path d="M385,232 h8 M396,232 h10" stroke="#0a3a3a" stroke-width="2"/>')
    for r in range(3):
        for c in range(3):
            s.add(f'<rect x="{383 + c * 9}" y="{246 + r * 9}" width="6" height="6" rx="1" fill="#c8d4dc"/>')
    glow(s, 396, 232, 40, 26, TEAL_GLOW, 0.35)
    s.add('<path d="M404,286 L410,300" stroke="#c8b88a" stroke-width="1"/>',
          '<rect x="402" y="298" width="16" height="22" fill="#f4ecd4" transform="rotate(-12 410 309)"/>',
          '<path d="M404,306 h10 M404,310 h8" stroke="#6a5a3a" stroke-width="1" transform="rotate(-12 410 309)"/>')
    # The rack of pearl trays: blue velvet, the best ones empty, white pearls beside them.
    wood = s.lin([(0, "#6a4028"), (1, "#3a2010")], 0, 0, 1, 0)
    s.add(f'<rect x="452" y="150" width="176" height="290" fill="{wood}" stroke="#2a1408" stroke-width="3"/>')
    for row in range(6):
        y = 162 + row * 46
        s.add(f'<rect x="460" y="{y + 30}" width="160" height="6" fill="#8a5a34"/>')
        for col in range(4):
            x = 464 + col * 39
            s.add(f'<rect x="{x}" y="{y + 8}" width="34" height="22" rx="2" fill="#1a2a6a" stroke="#0a1030" stroke-width="1"/>')
            if (row + col) % 3 == 2:
                for j in range(3):
                    s.add(f'<circle cx="{x + 8 + j * 9}" cy="{y + 19}" r="3.5" fill="#f4f2ea"/>')
    glow(s, 540, 290, 120, 150, "#9ab8ff", 0.12)
    vignette(s, 0.45)
    return s.xml()


def netdocks():
    s = Svg(651, 600, 622)
    sky(s, 0, 0, 651, 300, "#0a1020", "#2a3a58", "#7a8aa0")
    planet(s, 470, 80, 30, "#f0f4ff", "#8a9ab0", atmo="#ffffff")
    for cx, cy, w in ((140, 70, 220), (380, 130, 260), (600, 40, 180)):
        for i in range(4):
            glow(s, cx + (i - 1.5) * w / 5, cy + s.rnd.uniform(-8, 8), w / 3, 26, "#c8d0e0", 0.25)
    # The sea, and out on the left the far pier at the end of its drowned causeway.
    s.add(f'<rect x="0" y="260" width="651" height="340" fill="{s.lin([(0, "#3a5068"), (0.4, "#1a2a3e"), (1, "#0a121c")])}"/>')
    for i in range(14):
        y = 270 + i * 18 + i * i * 0.6
        s.add(f'<path d="M0,{f(y)} Q80,{f(y - 4)} 160,{f(y)} T320,{f(y)} T480,{f(y)} T651,{f(y)}" stroke="#9ab8d0" stroke-width="1.2" fill="none" opacity="{f(0.15 + i * 0.02)}"/>')
    for i in range(7):
        x = 40 + i * 14
        s.add(f'<rect x="{x}" y="{256 + i}" width="3" height="{10 - i}" fill="#0a121c"/>')
    s.add('<rect x="20" y="248" width="40" height="10" fill="#0a121c"/>')
    glow(s, 40, 246, 14, 10, AMBER_LIGHT, 0.7)
    # The mending frame on the pier, with its net.
    s.add('<path d="M40,430 L80,250 L120,430 M60,430 L130,250 L160,430" stroke="#5a3a22" stroke-width="8" fill="none"/>',
          '<path d="M70,275 H140" stroke="#5a3a22" stroke-width="6"/>')
    for i in range(9):
        s.add(f'<path d="M{68 + i * 8},280 L{52 + i * 10},420" stroke="#c8b890" stroke-width="1" opacity="0.7"/>',
              f'<path d="M{60 - i},{290 + i * 15} H{150 - i * 0.5}" stroke="#c8b890" stroke-width="1" opacity="0.7"/>')
    # The Kittiwake: an old hull with a short mast and glass floats hung along her rail.
    s.add('<path d="M255,230 V322" stroke="#3a2a1e" stroke-width="6"/>',
          '<path d="M255,236 L320,300 H255 Z" fill="#8a7a62" opacity="0.8"/>',
          f'<path d="M180,322 H470 L440,402 Q330,420 210,402 Z" fill="{s.lin([(0, "#6a4a30"), (1, "#2a1a10")])}"/>',
          '<path d="M180,322 H470" stroke="#c8a878" stroke-width="5"/>',
          '<path d="M196,350 H456" stroke="#2a1a10" stroke-width="2" opacity="0.6"/>')
    text(s, 360, 388, "KITTIWAKE", 14, "#e8dcc0", FONT_SANS, "bold")
    for i, x in enumerate((304, 326, 348, 370, 392)):
        heavy = i == 2
        col = "#2a6a4a" if heavy else "#5ab88a"
        s.add(f'<path d="M{x},322 V{330 + (6 if heavy else 0)}" stroke="#c8b890" stroke-width="1.5"/>',
              f'<circle cx="{x}" cy="{338 + (6 if heavy else 0)}" r="9" fill="{col}" stroke="#1a3a2a" stroke-width="1.5" opacity="0.9"/>',
              f'<circle cx="{x - 3}" cy="{334 + (6 if heavy else 0)}" r="2.5" fill="#ffffff" opacity="0.7"/>')
    glow(s, 348, 340, 70, 30, "#9affd0", 0.15)
    # The tide board on its post, chalked with the night's water.
    s.add('<rect x="566" y="140" width="10" height="300" fill="#3a2a1e"/>',
          '<rect x="542" y="152" width="56" height="246" fill="#e8e4d8" stroke="#3a2a1e" stroke-width="3"/>')
    for i in range(12):
        y = 162 + i * 20
        w = 20 if i % 2 == 0 else 10
        s.add(f'<path d="M546,{y} h{w}" stroke="#2a2a3a" stroke-width="2"/>')
        if i % 2 == 0:
            text(s, 580, y + 5, str(12 - i), 11, "#2a2a3a", FONT_SANS, "bold")
    s.add('<path d="M546,246 h48" stroke="#c0362a" stroke-width="3"/>',
          '<rect x="542" y="300" width="56" height="98" fill="#2a4a66" opacity="0.5"/>')
    # The pier planks in front.
    s.add(f'<rect x="0" y="440" width="651" height="160" fill="{s.lin([(0, "#4a3a2a"), (1, "#1a120a")])}"/>')
    for i in range(8):
        s.add(f'<path d="M0,{452 + i * 20} H651" stroke="#0a0604" stroke-width="2" opacity="0.5"/>')
    for x in (20, 230, 450, 630):
        s.add(f'<rect x="{x - 8}" y="420" width="16" height="40" fill="#2a1a10"/>')
    vignette(s, 0.45)
    return s.xml()


def brinelantern():
    s = Svg(651, 600, 623)
    s.add(f'<rect width="651" height="600" fill="{s.lin([(0, "#1a1030"), (1, "#08060e")])}"/>')
    for i in range(10):
        s.add(f'<rect x="{i * 66}" y="0" width="4" height="470" fill="#0a0614" opacity="0.7"/>')
    # The brine lantern itself, hanging from the beam.
    s.add(f'<rect x="0" y="20" width="651" height="14" fill="{WOOD_DARK}"/>', '<path d="M200,34 V70" stroke="#8a7a5a" stroke-width="2"/>')
    glow(s, 200, 110, 200, 140, "#5ff0a0", 0.35)
    s.add('<path d="M176,70 H224 L234,96 V140 L224,156 H176 L166,140 V96 Z" fill="#2a5a4a" stroke="#c8923a" stroke-width="3"/>',
          '<path d="M176,96 H224 V140 H176 Z" fill="#9affd0" opacity="0.8"/>')
    # Bottles of brine spirit on the shelves behind the bar.
    for row in range(2):
        s.add(f'<rect x="20" y="{180 + row * 56}" width="420" height="6" fill="{BRASS}"/>')
        for i in range(14):
            c = s.rnd.choice(("#2a8a6a", "#5ab8a0", "#8a6aff", TEAL_GLOW, "#c0365a"))
            x = 30 + i * 29
            s.add(f'<path d="M{x},{180 + row * 56} v-28 q0,-7 5,-9 v-9 h4 v9 q5,2 5,9 v28 Z" fill="{c}" opacity="0.8"/>')
    # The counter, and on it the fence's pearl scale.
    bar = s.lin([(0, "#4a2a3a"), (1, "#140810")])
    s.add(f'<path d="M0,372 H450 L460,470 H0 Z" fill="{bar}"/>',
          f'<path d="M0,372 H450" stroke="{AMBER_LIGHT}" stroke-width="3"/>')
    s.add(f'<rect x="296" y="360" width="28" height="10" fill="{BRASS}"/>',
          f'<rect x="307" y="306" width="6" height="56" fill="{BRASS}"/>',
          f'<path d="M262,312 H358" stroke="{BRASS}" stroke-width="4"/>',
          f'<circle cx="310" cy="308" r="6" fill="{AMBER_LIGHT}"/>',
          '<path d="M262,312 L254,344 M262,312 L282,344 M358,312 L338,342 M358,312 L366,342" stroke="#c8b890" stroke-width="1"/>',
          f'<path d="M250,344 Q268,358 286,344 Z" fill="{BRASS}"/>',
          f'<path d="M334,342 Q350,356 370,342 Z" fill="{BRASS}"/>',
          '<circle cx="268" cy="346" r="3" fill="#7ab8ff"/>')
    glow(s, 310, 340, 70, 40, AMBER_LIGHT, 0.25)
    # The curtained booth at the back, a shape waiting in it.
    s.add('<rect x="472" y="132" width="166" height="286" fill="#0a0610" stroke="#3a2030" stroke-width="4"/>')
    glow(s, 555, 300, 70, 60, AMBER, 0.3)
    s.add('<ellipse cx="555" cy="316" rx="50" ry="10" fill="#3a2416"/>',
          '<rect x="551" y="318" width="8" height="90" fill="#2a1a10"/>',
          '<path d="M590,310 Q590,250 610,240 Q630,250 630,310 Z" fill="#120a18"/>',
          '<circle cx="610" cy="232" r="14" fill="#120a18"/>')
    for side in (0, 1):
        x0 = 472 if side == 0 else 600
        cur = s.lin([(0, "#5a0e26"), (0.5, "#a02a4a"), (1, "#4a0a1e")], 0, 0, 1, 0)
        s.add(f'<path d="M{x0},132 H{x0 + 38} Q{x0 + 30 - side * 20},280 {x0 + 38},418 H{x0} Z" fill="{cur}"/>')
    s.add('<rect x="466" y="124" width="178" height="10" fill="#c8923a"/>')
    s.add('<rect x="0" y="470" width="651" height="130" fill="#07040a"/>')
    vignette(s, 0.5)
    return s.xml()


def case_kelmarra():
    s = Svg(800, 600, 624)
    sky(s, 0, 0, 800, 600, "#060a18", "#1e2e4a", "#5a6a80")
    # The moon stands low, clear of the introduction text across the top.
    planet(s, 700, 250, 40, "#e8eef8", "#7a8aa0", atmo="#ffffff")
    for i in range(6):
        glow(s, s.rnd.uniform(0, 800), s.rnd.uniform(40, 240), s.rnd.uniform(120, 220), 30, "#a8b4c8", 0.2)
    s.add(f'<rect x="0" y="380" width="800" height="220" fill="{s.lin([(0, "#2a3a50"), (1, "#060a10")])}"/>')
    for i in range(12):
        y = 390 + i * 16 + i * i * 0.5
        s.add(f'<path d="M0,{f(y)} Q100,{f(y - 4)} 200,{f(y)} T400,{f(y)} T600,{f(y)} T800,{f(y)}" stroke="#9ab8d0" stroke-width="1.2" fill="none" opacity="{f(0.12 + i * 0.02)}"/>')
    # The harbour front: the co-op's vault house with its lit round window, and boats at their moorings.
    s.add('<path d="M60,380 V250 L160,200 L260,250 V380 Z" fill="#1a2430"/>',
          '<rect x="270" y="300" width="240" height="80" fill="#141c26"/>')
    glow(s, 160, 270, 40, 40, AMBER_LIGHT, 0.7)
    s.add(f'<circle cx="160" cy="270" r="18" fill="{AMBER_LIGHT}"/>',
          f'<circle cx="160" cy="270" r="18" fill="none" stroke="{BRASS}" stroke-width="4"/>')
    for x in (300, 350, 400, 450):
        s.add(f'<rect x="{x}" y="320" width="20" height="26" fill="{AMBER_LIGHT}" opacity="0.7"/>')
    for bx, k in ((560, 1.0), (690, 0.7)):
        s.add(f'<path d="M{bx - 60 * k},{400} H{bx + 60 * k} L{bx + 45 * k},{400 + 24 * k} H{bx - 45 * k} Z" fill="#2a1a10"/>',
              f'<path d="M{bx},{400} V{400 - 90 * k}" stroke="#2a1a10" stroke-width="{4 * k}"/>')
        for j in range(4):
            s.add(f'<circle cx="{f(bx - 36 * k + j * 24 * k)}" cy="{f(408 * 1)}" r="{f(5 * k)}" fill="#5ab88a" opacity="0.8"/>')
    # A scatter of star pearls in the foreground, each with its blue heart.
    for i in range(7):
        x, y = 120 + i * 90 + s.rnd.uniform(-20, 20), 520 + s.rnd.uniform(-20, 30)
        s.add(f'<circle cx="{f(x)}" cy="{f(y)}" r="14" fill="{s.rad([(0, "#ffffff"), (0.6, "#e0e8f4"), (1, "#8a9ab0")], cx=0.35, cy=0.35)}"/>',
              f'<circle cx="{f(x + 1)}" cy="{f(y + 1)}" r="5" fill="#3a7aff" opacity="0.7"/>')
        glow(s, x, y, 30, 30, "#9ac0ff", 0.3)
    vignette(s, 0.5)
    return s.xml()


def kelmarra_scenes():
    _, planet_xml = planet_picture("kelmarra", 731, "#a8c0d0", "#1a2a3e", "#d8ecff", moon=("#e8e8f0", "#5a5a7a"),
                       bands=[(-0.5, 0.1, "#ffffff", 0.3), (-0.1, 0.08, "#ffffff", 0.2), (0.3, 0.12, "#0a1a2a", 0.35)])
    return [("places/pearlvault", pearlvault()), ("places/netdocks", netdocks()), ("places/brinelantern", brinelantern()),
            ("places/kelmarra", planet_xml), ("places/case-kelmarra", case_kelmarra())]


def all_scenes():
    out = [
        ("varnok", varnok()), ("presents", presents()), ("intro-logo", intro_logo()), ("intro-back", intro_back()),
        ("menu", menu()), ("space", space()), ("stars", stars_bg()), ("manual", manual()), ("outro", outro()),
        ("night", night()), ("turn", turn()), ("ShipOffice", ship_office()), ("doors", doors()),
        ("desktop", desktop()), ("bluescreen", bluescreen()), ("thelaw", thelaw()), ("browser", browser()),
        ("homepage", homepage()), ("argumentwelcome", argumentwelcome()), ("argument", argument()),
        ("misc", misc()), ("court", court()), ("news", news()), ("logo-mini", logo_mini()), ("orlenka", orlenka()),
        ("places/farm", farm()), ("places/mine", mine()), ("places/cantina", cantina()), ("places/hangar", hangar()),
        ("places/market", market()), ("places/villa", villa()),
    ]
    out += [(f"loi{n}", loi(n)) for n in range(1, 11)]
    out += hollowmere_scenes()
    out += [(f"places/{n}", x) for n, x in (
        planet_picture("planet1", 701, "#9ad87a", "#2a5a2a", "#c8ffb0", moon=("#e8e8f0", "#5a5a7a"),
                       bands=[(-0.5, 0.12, "#ffffff", 0.25), (0.1, 0.1, "#3a7aa0", 0.4)]),
        planet_picture("planet2", 702, "#f6dca0", "#8a5a2a", AMBER, ring=(AMBER_LIGHT, 0.3),
                       bands=[(-0.6, 0.15, "#ffffff", 0.2), (-0.1, 0.12, "#a05a2a", 0.35), (0.35, 0.12, "#ffe0a0", 0.3)]),
        planet_picture("planet3", 703, "#a48ad0", "#2a1a4a", "#c080ff", moon=("#ffd0a0", "#8a4a2a"),
                       bands=[(-0.3, 0.08, "#5fd0f0", 0.25), (0.3, 0.1, "#1a0a2a", 0.4)]),
        case_picture("case1", 711, 1), case_picture("case2", 712, 2), case_picture("case3", 713, 3))]
    out += kelmarra_scenes()
    return out
