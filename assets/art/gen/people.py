"""Portraits of the three peoples, drawn in a 280 x 300 frame (the 140 x 150 portrait box at double size).

A person is a dict: race "d"/"b"/"z", female, role, hair, hair colour, clothes colour and a few extras.
`person(s, p, x, y, k)` draws the bust into any picture (so scenes reuse the same people); `portrait_svg`
adds the background that fits the person's role and people.
"""
from svglib import *

SKIN = {
    "d": dict(base="#7fb45c", shade="#4a7d33", light="#c2e596", lip_m="#4d6e2c", lip_f="#a4544c", blush="#d98a6a"),
    "b": dict(base="#f1d7a2", shade="#c39a5c", light="#fff7e2", lip_m="#b58860", lip_f="#b8405a", blush="#f0a08a"),
    "z": dict(base="#5f4e7a", shade="#342a4c", light="#9684b8", lip_m="#35284a", lip_f="#7a2f6e", blush="#8a4a8a"),
}

# Head outlines and their bounds (left, right, top, chin); women's heads are a little finer.
HEADS = {
    ("d", False): ("M78,122 C78,70 108,60 140,60 C172,60 202,70 202,122 C202,176 176,200 140,200 "
                   "C104,200 78,176 78,122 Z", 78, 202, 60, 200),
    ("d", True): ("M84,124 C84,74 112,66 140,66 C168,66 196,74 196,124 C196,172 172,196 140,196 "
                  "C108,196 84,172 84,124 Z", 84, 196, 66, 196),
    ("b", False): ("M96,116 C96,62 120,50 140,50 C160,50 184,62 184,116 C184,168 166,204 140,208 "
                   "C114,204 96,168 96,116 Z", 96, 184, 50, 208),
    ("b", True): ("M100,118 C100,66 122,54 140,54 C158,54 180,66 180,118 C180,166 162,200 140,203 "
                  "C118,200 100,166 100,118 Z", 100, 180, 54, 203),
    ("z", False): ("M140,56 C178,56 196,80 198,116 L186,160 L154,200 Q140,210 126,200 L94,160 L82,116 "
                   "C84,80 102,56 140,56 Z", 82, 198, 56, 206),
    ("z", True): ("M140,60 C174,60 192,82 193,118 L182,158 L153,196 Q140,204 127,196 L98,158 L87,118 "
                  "C88,82 106,60 140,60 Z", 87, 193, 60, 200),
}

HAIR_COLOURS = {
    "brown": ("#5a3a1e", "#8a5a2e"), "auburn": ("#6e2a14", "#b4542a"), "straw": ("#a2762e", "#e0b860"),
    "moss": ("#2f4a1c", "#5e7e2e"), "platinum": ("#c9b98f", "#fff6d8"), "gold": ("#9a6a16", "#f0c050"),
    "chestnut": ("#4a2412", "#8e4a26"), "ink": ("#12101c", "#3a3456"), "silver": ("#6e7488", "#d8dcea"),
    "teal": ("#0d3e4a", "#2fb0b0"), "plum": ("#2a1030", "#6a2a72"), "white": ("#a6a8b4", "#ffffff"),
    "grey": ("#4a4a52", "#9a9aa6"),
}


def _hair_grad(s, name):
    dark, light = HAIR_COLOURS[name]
    return s.lin([(0, light), (0.5, dark), (1, dark)], 0.2, 0, 0.8, 1), dark, light


def person(s, p, x=0, y=0, k=1.0):
    """Draws person p with the frame's top-left at (x, y), scaled by k."""
    race, fem = p["race"], p.get("female", False)
    sk = SKIN[race]
    head, L, R, T, C = HEADS[(race, fem)]
    hair_fill, hair_dark, hair_light = _hair_grad(s, p.get("haircol", "brown"))
    s.add(f'<g transform="translate({f(x)},{f(y)}) scale({k})">')

    _hair_back(s, p, L, R, T, C, hair_fill, hair_dark)
    _body(s, p, sk)
    _neck(s, race, fem, sk)
    _ears(s, p, sk, L, R)
    # Face with a warm key light from the upper left and a cool teal rim on the right.
    face = s.rad([(0, sk["light"]), (0.45, sk["base"]), (1, sk["shade"])], cx=0.38, cy=0.35, r=0.75, fx=0.35, fy=0.3)
    s.add(f'<path d="{head}" fill="{face}"/>')
    rim = s.lin([(0, TEAL_GLOW, 0), (0.75, TEAL_GLOW, 0), (1, TEAL_GLOW, 0.45)], 0, 0, 1, 0)
    s.add(f'<path d="{head}" fill="{rim}"/>')
    _face(s, p, sk, L, R, T, C)
    _hair_front(s, p, L, R, T, C, hair_fill, hair_dark, hair_light)
    _gear(s, p, L, R, T)
    s.add('</g>')


# ------------------------------------------------------------------ body

def _body(s, p, sk):
    race, fem, role = p["race"], p.get("female", False), p.get("role", "lawyer")
    col = p.get("cloth", "#2d3a6a")
    if fem:
        sh = "M0,300 L0,286 C10,252 52,236 96,230 L184,230 C228,236 270,252 280,286 L280,300 Z"
    else:
        sh = "M0,300 L0,262 C8,236 56,222 98,218 L182,218 C224,222 272,236 280,262 L280,300 Z"
    if race == "b":  # tall and slender
        sh = sh.replace("C10,252 52,236 96,230", "C16,256 60,240 102,234").replace(
            "L184,230 C228,236 270,252", "L178,234 C220,240 264,256")
    cloth = s.lin([(0, _mix(col, "#ffffff", 0.25)), (0.5, col), (1, _mix(col, "#000000", 0.55))], 0, 0, 1, 0.3)
    s.add(f'<path d="{sh}" fill="{cloth}"/>')
    top = 230 if fem else 218
    # Folds where the sleeves meet the chest.
    fold = _mix(col, "#000000", 0.45)
    s.add(f'<path d="M64,{top + 30} C74,{top + 50} 78,{top + 66} 76,300" fill="none" stroke="{fold}" stroke-width="3" opacity="0.5"/>',
          f'<path d="M216,{top + 30} C206,{top + 50} 202,{top + 66} 204,300" fill="none" stroke="{fold}" stroke-width="3" opacity="0.5"/>',
          f'<path d="M40,{top + 40} C60,{top + 28} 90,{top + 22} 110,{top + 20}" fill="none" stroke="#ffffff" stroke-width="2" opacity="0.15"/>')
    if role in ("lawyer", "anchor"):
        shirt = "#f4f0e6" if race != "z" else "#1a1626"
        s.add(f'<path d="M116,{top} L140,296 L164,{top} Z" fill="{shirt}"/>')
        if not fem:
            tie = p.get("tie", "#9a2a2a")
            s.add(f'<path d="M134,{top + 6} L146,{top + 6} L150,{top + 52} L140,{top + 70} L130,{top + 52} Z" fill="{tie}"/>',
                  f'<path d="M134,{top + 6} L146,{top + 6} L143,{top + 16} L137,{top + 16} Z" fill="{_mix(tie, "#000000", 0.3)}"/>')
        lap = _mix(col, "#000000", 0.35)
        s.add(f'<path d="M100,{top} L140,300 L112,300 L86,{top + 26} Z" fill="{lap}"/>',
              f'<path d="M180,{top} L140,300 L168,300 L194,{top + 26} Z" fill="{lap}"/>')
        if fem:
            s.add(f'<circle cx="140" cy="{top + 40}" r="7" fill="{BRASS}" stroke="#fff2c0" stroke-width="1.5"/>',
                  f'<circle cx="140" cy="{top + 40}" r="3" fill="{TEAL_GLOW}"/>')
        s.add(f'<circle cx="104" cy="{top + 46}" r="4" fill="{AMBER_LIGHT}" stroke="{BRASS}"/>')  # bar badge
    elif role == "judge":
        s.add(f'<path d="M118,{top} L140,250 L162,{top} Z" fill="#f4f0e6"/>',
              f'<path d="M132,{top + 20} L148,{top + 20} L152,{top + 60} L128,{top + 60} Z" fill="#ffffff"/>',
              f'<path d="M132,{top + 40} L148,{top + 40}" stroke="#c8c0b0" stroke-width="2"/>')
        for i in range(13):
            a = math.pi * (0.12 + 0.76 * i / 12)
            cx, cy = 140 - 58 * math.cos(a), top - 4 + 52 * math.sin(a)
            s.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="5" fill="{AMBER_LIGHT}" stroke="{BRASS}" stroke-width="2"/>')
        s.add(f'<circle cx="140" cy="{top + 62}" r="12" fill="{BRASS}" stroke="#fff2c0" stroke-width="2"/>',
              f'<path d="M133,{top + 62} L147,{top + 62} M140,{top + 55} L140,{top + 69}" stroke="#5a3a10" stroke-width="2"/>')
    elif role == "farmer":
        s.add(f'<path d="M120,{top} L140,262 L160,{top} Z" fill="{_mix(sk["base"], "#000", 0.1)}"/>')
        for xx in (84, 184):
            s.add(f'<rect x="{xx}" y="{top + 8}" width="14" height="90" fill="#3a5a8a"/>',
                  f'<circle cx="{xx + 7}" cy="{top + 58}" r="4" fill="{BRASS}"/>')
        for yy in range(top + 14, 300, 16):
            s.add(f'<path d="M0,{yy} L280,{yy - 6}" stroke="#000" stroke-width="3" opacity="0.12"/>')
    elif role == "miner":
        s.add(f'<path d="M20,268 L260,268 L262,282 L18,282 Z" fill="#e8f0c0" opacity="0.85"/>',
              f'<path d="M110,{top} L140,{top + 26} L170,{top} L170,{top + 8} L140,{top + 36} L110,{top + 8} Z" fill="#3a2a1a"/>')
    elif role == "forester":
        s.add(f'<path d="M86,{top - 4} C100,{top + 24} 180,{top + 24} 194,{top - 4} L200,{top + 14} C170,{top + 44} 110,{top + 44} 80,{top + 14} Z" fill="#c9b48a"/>')
    elif role in ("trader", "capitalist"):
        trim = "#fff0b0"
        s.add(f'<path d="M104,{top - 30} L176,{top - 30} L186,{top + 6} L94,{top + 6} Z" fill="{_mix(col, "#000000", 0.2)}" stroke="{BRASS}" stroke-width="3"/>')
        s.add(f'<path d="M140,{top + 8} L140,300" stroke="{BRASS}" stroke-width="5"/>')
        for i in range(9):
            a = math.pi * (0.15 + 0.7 * i / 8)
            cx, cy = 140 - 44 * math.cos(a), top + 4 + 34 * math.sin(a)
            s.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="3.6" fill="{trim}" stroke="{BRASS}"/>')
        gem = TEAL_GLOW if role == "trader" else "#e0405a"
        s.add(f'<path d="M140,{top + 30} L150,{top + 42} L140,{top + 56} L130,{top + 42} Z" fill="{gem}" stroke="{BRASS}" stroke-width="3"/>')
        if role == "capitalist":
            for xx, sign in ((40, 1), (240, -1)):
                s.add(f'<path d="M{xx - 40 * sign},300 C{xx - 30 * sign},260 {xx + 10 * sign},240 {xx + 60 * sign},236 '
                      f'L{xx + 66 * sign},250 C{xx + 24 * sign},262 {xx},280 {xx - 4 * sign},300 Z" fill="#f2eadc"/>')
    elif role == "pilot":
        s.add(f'<path d="M80,{top - 6} C100,{top + 30} 180,{top + 30} 200,{top - 6} L210,{top + 16} L170,{top + 44} L140,{top + 24} L110,{top + 44} L70,{top + 16} Z" fill="#e6d6b6"/>',
              f'<rect x="40" y="{top + 46}" width="40" height="14" rx="3" fill="{TEAL}"/>',
              f'<path d="M44,{top + 53} h32" stroke="{TEAL_GLOW}" stroke-width="2"/>')
    elif role == "smuggler":
        s.add(f'<path d="M92,{top - 10} C110,{top + 14} 170,{top + 14} 188,{top - 10} L194,{top + 22} C170,{top + 40} 110,{top + 40} 86,{top + 22} Z" fill="{p.get("scarf", "#7a2a3a")}"/>',
              f'<path d="M60,{top + 40} L120,300" stroke="#1a1420" stroke-width="6"/>',
              f'<circle cx="76" cy="{top + 70}" r="6" fill="{BRASS}"/>')
    elif role == "worker":
        s.add(f'<path d="M116,{top} L140,260 L164,{top} Z" fill="{_mix(col, "#ffffff", 0.5)}"/>')
    # A soft teal rim along the shoulders and shading under the chin.
    s.add(f'<path d="{sh}" fill="none" stroke="{TEAL_GLOW}" stroke-width="2" opacity="0.25"/>')


def _neck(s, race, fem, sk):
    w = 20 if race == "b" or fem else 25
    top = 168
    bottom = 236 if race == "b" else 232
    g = s.lin([(0, sk["shade"]), (0.5, sk["base"]), (1, sk["shade"])], 0, 0, 1, 0)
    s.add(f'<path d="M{140 - w},{top} L{140 - w - 2},{bottom - 10} Q140,{bottom + 8} {140 + w + 2},{bottom - 10} L{140 + w},{top} Z" fill="{g}"/>',
          f'<path d="M{140 - w},{top + 20} Q140,{top + 46} {140 + w},{top + 20} L{140 + w},{top} L{140 - w},{top} Z" fill="{sk["shade"]}" opacity="0.6"/>')


def _ears(s, p, sk, L, R):
    race, fem = p["race"], p.get("female", False)
    if race == "d":
        for cx in (L + 2, R - 2):
            s.add(f'<ellipse cx="{cx}" cy="128" rx="15" ry="17" fill="{sk["base"]}"/>',
                  f'<ellipse cx="{cx}" cy="129" rx="8" ry="10" fill="{sk["shade"]}" opacity="0.7"/>')
    elif race == "b":
        for cx in (L + 3, R - 3):
            s.add(f'<ellipse cx="{cx}" cy="124" rx="8" ry="17" fill="{sk["base"]}"/>',
                  f'<ellipse cx="{cx}" cy="124" rx="4" ry="10" fill="{sk["shade"]}" opacity="0.6"/>')
        # Bedoras always wear gold at the ears: drops for women, a ring for men.
        for cx in (L + 2, R - 2):
            if fem:
                s.add(f'<path d="M{cx},140 L{cx},152" stroke="{BRASS}" stroke-width="2"/>',
                      f'<path d="M{cx},150 L{cx + 7},164 L{cx},178 L{cx - 7},164 Z" fill="{AMBER_LIGHT}" stroke="{BRASS}" stroke-width="2"/>',
                      f'<circle cx="{cx}" cy="164" r="3" fill="{TEAL_GLOW}"/>')
            else:
                s.add(f'<circle cx="{cx}" cy="144" r="5" fill="none" stroke="{AMBER_LIGHT}" stroke-width="2.5"/>')
    else:
        s.add(f'<path d="M{L + 6},108 L{L - 30},78 L{L + 10},146 Z" fill="{sk["base"]}"/>',
              f'<path d="M{L + 6},114 L{L - 18},90 L{L + 8},136 Z" fill="{sk["shade"]}"/>',
              f'<path d="M{R - 6},108 L{R + 30},78 L{R - 10},146 Z" fill="{sk["base"]}"/>',
              f'<path d="M{R - 6},114 L{R + 18},90 L{R - 8},136 Z" fill="{sk["shade"]}"/>')
        if fem:
            s.add(f'<circle cx="{L - 6}" cy="104" r="3" fill="{TEAL_GLOW}"/>', f'<circle cx="{R + 6}" cy="104" r="3" fill="{TEAL_GLOW}"/>')


# ------------------------------------------------------------------ face

def _face(s, p, sk, L, R, T, C):
    race, fem = p["race"], p.get("female", False)
    age = p.get("age", 0)
    ey = {"d": 128, "b": 122, "z": 124}[race]
    if fem:
        ey += 2
    dx = {"d": 26, "b": 21, "z": 24}[race]
    iris = p.get("eyecol", {"d": "#6a4a1a", "b": "#c07a1a", "z": TEAL_GLOW}[race])
    brow = _mix(HAIR_COLOURS[p.get("haircol", "brown")][0], "#000000", 0.2)

    if fem or race == "d":
        for cx in (140 - dx - 4, 140 + dx + 4):
            blush = s.rad([(0, sk["blush"], 0.55 if fem else 0.3), (1, sk["blush"], 0)])
            s.add(f'<ellipse cx="{cx}" cy="{ey + 30}" rx="18" ry="11" fill="{blush}"/>')

    for side in (-1, 1):
        cx = 140 + side * dx
        if race == "d":
            r = 11 if not fem else 12
            s.add(f'<ellipse cx="{cx}" cy="{ey}" rx="{r}" ry="{r - 1}" fill="#fbf6e8"/>',
                  f'<circle cx="{cx + 1}" cy="{ey + 1}" r="{r * 0.62:.1f}" fill="{iris}"/>',
                  f'<circle cx="{cx + 1}" cy="{ey + 1}" r="3.4" fill="#140c06"/>',
                  f'<circle cx="{cx - 2}" cy="{ey - 3}" r="2.4" fill="#ffffff"/>',
                  f'<path d="M{cx - r - 2},{ey - 2} Q{cx},{ey - r - 7} {cx + r + 2},{ey - 2}" fill="none" stroke="{sk["shade"]}" stroke-width="3"/>')
            s.add(f'<path d="M{cx - 14},{ey - 20} Q{cx},{ey - 30} {cx + 14},{ey - 21}" fill="none" stroke="{brow}" stroke-width="{4 if not fem else 3}" stroke-linecap="round"/>')
        elif race == "b":
            w = 15
            s.add(f'<path d="M{cx - w * side},{ey + 1} Q{cx},{ey - 11} {cx + w * side},{ey - 2} Q{cx},{ey + 7} {cx - w * side},{ey + 1} Z" fill="#fbf3e0"/>',
                  f'<circle cx="{cx}" cy="{ey - 1}" r="5.6" fill="{iris}"/>',
                  f'<circle cx="{cx}" cy="{ey - 1}" r="2.6" fill="#2a1604"/>',
                  f'<circle cx="{cx - 2}" cy="{ey - 3}" r="1.6" fill="#ffffff"/>',
                  f'<path d="M{cx - w * side},{ey + 1} Q{cx},{ey - 12} {cx + (w + (5 if fem else 1)) * side},{ey - 4}" fill="none" stroke="#3a2410" stroke-width="{3 if fem else 2}"/>')
            s.add(f'<path d="M{cx - 16 * side},{ey - 14} Q{cx},{ey - 26} {cx + 17 * side},{ey - 18}" fill="none" stroke="{brow}" stroke-width="{2.5 if fem else 3.5}" stroke-linecap="round"/>')
            if fem:
                s.add(f'<path d="M{cx - w * side},{ey - 4} Q{cx},{ey - 16} {cx + w * side},{ey - 6}" fill="none" stroke="{AMBER_DEEP}" stroke-width="4" opacity="0.35"/>')
        else:
            # Zanatti eyes glow faintly: a soft light around a bright, narrow iris.
            glow(s, cx, ey - 1, 24, 14, iris, 0.35)
            s.add(f'<path d="M{cx - 16 * side},{ey + 4} L{cx + 16 * side},{ey - 6} Q{cx + 2 * side},{ey + 8} {cx - 16 * side},{ey + 4} Z" fill="#120c1e"/>',
                  f'<ellipse cx="{cx + 2 * side}" cy="{ey}" rx="6" ry="4" fill="{iris}"/>',
                  f'<ellipse cx="{cx + 2 * side}" cy="{ey}" rx="1.6" ry="3.6" fill="#0a0612"/>',
                  f'<circle cx="{cx}" cy="{ey - 2}" r="1.4" fill="#ffffff"/>')
            s.add(f'<path d="M{cx - 18 * side},{ey - 10} L{cx + 18 * side},{ey - 24}" stroke="{brow}" stroke-width="{3 if fem else 4.5}" stroke-linecap="round"/>')
            if fem:
                s.add(f'<path d="M{cx + 14 * side},{ey - 5} L{cx + 24 * side},{ey - 12}" stroke="#120c1e" stroke-width="2.5"/>')
        if fem and race != "z":
            # Lashes.
            for i in range(3):
                lx = cx + side * (6 + i * 4)
                s.add(f'<path d="M{lx},{ey - 8 + i * 2} l{side * 4},-5" stroke="#1a1008" stroke-width="1.6"/>')

    if race == "d" and p.get("freckles", True):
        for fx, fy in ((-30, 24), (-22, 28), (-34, 31), (-26, 34), (30, 24), (22, 28), (34, 31), (26, 34)):
            s.add(f'<circle cx="{140 + fx}" cy="{ey + fy}" r="1.6" fill="{sk["shade"]}" opacity="0.7"/>')

    # Nose
    if race == "d":
        s.add(f'<path d="M136,{ey + 22} Q130,{ey + 34} 140,{ey + 36} Q150,{ey + 34} 145,{ey + 22}" fill="{sk["shade"]}" opacity="0.45"/>',
              f'<ellipse cx="140" cy="{ey + 31}" rx="9" ry="7" fill="{sk["light"]}" opacity="0.35"/>')
    elif race == "b":
        s.add(f'<path d="M142,{ey + 6} L146,{ey + 38} Q140,{ey + 44} 133,{ey + 40}" fill="none" stroke="{sk["shade"]}" stroke-width="2.5" opacity="0.8"/>')
    else:
        s.add(f'<path d="M140,{ey + 8} L150,{ey + 38} L138,{ey + 40} Z" fill="{sk["shade"]}" opacity="0.7"/>',
              f'<path d="M140,{ey + 8} L136,{ey + 36}" stroke="{sk["light"]}" stroke-width="1.5" opacity="0.6"/>')

    # Mouth
    my = {"d": ey + 52, "b": ey + 60, "z": ey + 56}[race]
    lip = sk["lip_f"] if fem else sk["lip_m"]
    if race == "d":
        s.add(f'<path d="M116,{my - 4} Q140,{my + 18} 164,{my - 4} Q140,{my + 6} 116,{my - 4} Z" fill="{lip}"/>',
              f'<path d="M122,{my - 1} Q140,{my + 8} 158,{my - 1}" fill="none" stroke="#ffffff" stroke-width="3" opacity="0.7"/>')
        if not fem:
            s.add(f'<path d="M112,{my - 8} Q114,{my - 2} 118,{my - 3} M168,{my - 8} Q166,{my - 2} 162,{my - 3}" fill="none" stroke="{sk["shade"]}" stroke-width="2"/>')
    elif race == "b":
        if fem:
            s.add(f'<path d="M126,{my} Q133,{my - 6} 140,{my - 3} Q147,{my - 6} 154,{my} Q140,{my + 10} 126,{my} Z" fill="{lip}"/>')
        else:
            s.add(f'<path d="M126,{my} Q140,{my + 5} 154,{my - 1}" fill="none" stroke="{lip}" stroke-width="3.5" stroke-linecap="round"/>')
    else:
        if fem:
            s.add(f'<path d="M126,{my} L140,{my - 3} L156,{my - 2} Q142,{my + 8} 126,{my} Z" fill="{lip}"/>')
        else:
            s.add(f'<path d="M124,{my + 1} L146,{my} L158,{my - 5}" fill="none" stroke="{lip}" stroke-width="3" stroke-linecap="round"/>')
        s.add(f'<path d="M{L + 18},{ey + 20} L{L + 30},{ey + 48}" stroke="{sk["shade"]}" stroke-width="3" opacity="0.6"/>',
              f'<path d="M{R - 18},{ey + 20} L{R - 30},{ey + 48}" stroke="{sk["shade"]}" stroke-width="3" opacity="0.6"/>')
    if p.get("scar"):
        s.add(f'<path d="M{140 + dx - 6},{ey - 26} L{140 + dx + 8},{ey + 22}" stroke="{sk["light"]}" stroke-width="2.5" opacity="0.8"/>')
    if age:
        s.add(f'<path d="M{140 - dx - 16},{ey + 10} q4,6 10,6 M{140 + dx + 16},{ey + 10} q-4,6 -10,6" fill="none" stroke="{sk["shade"]}" stroke-width="1.8"/>',
              f'<path d="M118,{ey - 40} q22,-6 44,0" fill="none" stroke="{sk["shade"]}" stroke-width="1.6" opacity="0.7"/>')
    if p.get("beard"):
        hf, hd, hl = _hair_grad(s, p.get("beardcol", p.get("haircol", "brown")))
        kind = p["beard"]
        if kind == "full":
            s.add(f'<path d="M{L + 4},{ey + 6} C{L + 4},{C + 6} {R - 4},{C + 6} {R - 4},{ey + 6} '
                  f'C{R - 14},{ey + 40} {R - 28},{my - 8} 140,{my - 10} C{L + 28},{my - 8} {L + 14},{ey + 40} {L + 4},{ey + 6} Z" fill="{hf}"/>',
                  f'<path d="M120,{my - 4} Q140,{my + 10} 160,{my - 4} Q140,{my + 2} 120,{my - 4} Z" fill="{lip}"/>')
        elif kind == "goatee":
            s.add(f'<path d="M128,{my + 10} Q140,{C + 16} 152,{my + 10} Q140,{my + 16} 128,{my + 10} Z" fill="{hf}"/>',
                  f'<path d="M122,{my - 8} Q140,{my - 16} 158,{my - 8} Q140,{my - 10} 122,{my - 8} Z" fill="{hd}"/>')
        elif kind == "stubble":
            s.add(f'<path d="M{L + 8},{ey + 20} C{L + 14},{C + 4} {R - 14},{C + 4} {R - 8},{ey + 20} C{R - 20},{C - 14} {L + 20},{C - 14} {L + 8},{ey + 20} Z" fill="{hd}" opacity="0.3"/>')


# ------------------------------------------------------------------ hair

def _hair_back(s, p, L, R, T, C, fill, dark):
    h = p.get("hair", "crop")
    if h in ("braids",):
        for x0, dir_ in ((L + 4, -1), (R - 4, 1)):
            for i in range(6):
                s.add(f'<ellipse cx="{x0 + dir_ * (8 + i * 2)}" cy="{150 + i * 22}" rx="13" ry="14" fill="{fill}" stroke="{dark}" stroke-width="2"/>')
            s.add(f'<circle cx="{x0 + dir_ * 20}" cy="{150 + 6 * 22 - 4}" r="7" fill="{AMBER}"/>')
    elif h == "longwave":
        s.add(f'<path d="M{L - 12},{T + 40} C{L - 40},{T + 120} {L - 10},{T + 170} {L - 34},{T + 230} L{R + 34},{T + 230} '
              f'C{R + 10},{T + 170} {R + 40},{T + 120} {R + 12},{T + 40} Z" fill="{fill}"/>')
    elif h == "longstraight":
        # Falls behind the shoulders and ends in points.
        s.add(f'<path d="M{L - 8},{T + 20} C{L - 20},{T + 90} {L - 28},{T + 160} {L - 20},{T + 224} L{L - 4},{T + 206} '
              f'L{L + 12},{T + 228} L{R - 12},{T + 228} L{R + 4},{T + 206} L{R + 20},{T + 224} '
              f'C{R + 28},{T + 160} {R + 20},{T + 90} {R + 8},{T + 20} Z" fill="{fill}"/>')
    elif h == "updo":
        s.add(f'<ellipse cx="140" cy="{T - 22}" rx="40" ry="36" fill="{fill}"/>',
              f'<ellipse cx="140" cy="{T - 50}" rx="26" ry="22" fill="{fill}"/>')
    elif h == "bun":
        s.add(f'<circle cx="140" cy="{T - 14}" r="30" fill="{fill}" stroke="{dark}" stroke-width="2"/>')
    elif h == "curls":
        for i in range(11):
            a = math.pi * (1.0 + i / 10)
            s.add(f'<circle cx="{f(140 + 72 * math.cos(a))}" cy="{f(T + 60 + 64 * math.sin(a))}" r="20" fill="{fill}"/>')
        for xx in (L - 6, R + 6):
            for yy in (T + 80, T + 104, T + 126):
                s.add(f'<circle cx="{xx}" cy="{yy}" r="16" fill="{fill}"/>')
    elif h == "bob":
        s.add(f'<path d="M{L - 14},{T + 30} L{L - 20},{T + 128} L{L + 30},{T + 140} L{R - 30},{T + 140} L{R + 20},{T + 128} L{R + 14},{T + 30} Z" fill="{fill}"/>')
    elif h == "hood":
        g = s.lin([(0, "#3a3048"), (1, "#0e0a16")], 0, 0, 1, 1)
        s.add(f'<path d="M{L - 36},300 L{L - 30},{T + 20} C{L - 20},{T - 40} {R + 20},{T - 40} {R + 30},{T + 20} L{R + 36},300 Z" fill="{g}"/>')


def _hair_front(s, p, L, R, T, C, fill, dark, light):
    h = p.get("hair", "crop")
    W = R - L
    hl = T + 34  # hairline
    if h in ("crop", "tousle", "slick", "spike", "mohawk", "receding"):
        if h == "receding":
            s.add(f'<path d="M{L - 2},{hl + 30} C{L - 4},{T + 10} {L + 20},{T + 2} {L + 30},{T + 14} '
                  f'C{L + 20},{T + 30} {L + 10},{hl + 10} {L + 8},{hl + 34} Z" fill="{fill}"/>',
                  f'<path d="M{R + 2},{hl + 30} C{R + 4},{T + 10} {R - 20},{T + 2} {R - 30},{T + 14} '
                  f'C{R - 20},{T + 30} {R - 10},{hl + 10} {R - 8},{hl + 34} Z" fill="{fill}"/>')
            return
        top = _peak(T - (8 if h in ("tousle", "slick") else 4), hl + 26)
        d = (f"M{L - 3},{hl + 26} C{L - 8},{top} {R + 8},{top} {R + 3},{hl + 26} "
             f"L{R - 4},{hl + 16} C{R - 14},{hl - 6} {L + W * 0.6},{hl - 4} {L + W * 0.45},{hl + 2} "
             f"C{L + W * 0.3},{hl - 6} {L + 12},{hl} {L + 4},{hl + 16} Z")
        s.add(f'<path d="{d}" fill="{fill}"/>')
        if h == "tousle":
            for i in range(6):
                x0 = L + 8 + i * W / 6
                s.add(f'<path d="M{f(x0)},{hl + 4} q10,-22 {f(W / 6 + 4)},-6 q-6,14 -{f(W / 6 - 6)},14 Z" fill="{fill}"/>')
        if h == "slick":
            s.add(f'<path d="M{L + 14},{T + 8} C{L + 40},{T - 8} {R - 30},{T - 6} {R - 8},{T + 16}" fill="none" stroke="{light}" stroke-width="3" opacity="0.7"/>',
                  f'<path d="M{L + 24},{T + 20} C{L + 50},{T + 4} {R - 40},{T + 4} {R - 14},{T + 26}" fill="none" stroke="{light}" stroke-width="2" opacity="0.5"/>')
        if h == "spike":
            for i in range(7):
                x0 = L + i * W / 7
                s.add(f'<path d="M{f(x0)},{T + 14} L{f(x0 + W / 7 + 24)},{T - 30 + (i % 2) * 10} L{f(x0 + W / 7)},{T + 20} Z" fill="{fill}"/>')
        if h == "mohawk":
            s.add(f'<path d="M{L - 3},{hl + 26} C{L - 8},{top} {R + 8},{top} {R + 3},{hl + 26}" fill="{_mix(dark, "#000", 0.3)}" opacity="0.7"/>',
                  f'<path d="M124,{T + 16} L130,{T - 44} L140,{T - 30} L150,{T - 50} L158,{T - 20} L156,{T + 16} Z" fill="{fill}"/>')
        s.add(f'<path d="M{L + W * 0.25},{T + 4} Q{L + W * 0.5},{T - 6} {L + W * 0.75},{T + 6}" fill="none" stroke="{light}" stroke-width="2" opacity="0.5"/>')
    elif h in ("bun", "curls", "braids"):
        top = _peak(T - 8, hl + 40)
        d = (f"M{L - 6},{hl + 40} C{L - 10},{top} {R + 10},{top} {R + 6},{hl + 40} "
             f"C{R - 4},{hl + 6} {140 + 20},{hl - 2} 140,{hl + 10} C{140 - 20},{hl - 2} {L + 4},{hl + 6} {L - 6},{hl + 40} Z")
        s.add(f'<path d="{d}" fill="{fill}"/>')
        if h == "curls":
            for i in range(7):
                s.add(f'<circle cx="{f(L + 4 + i * W / 6)}" cy="{hl - 4 + (i % 2) * 6}" r="12" fill="{fill}"/>')
        s.add(f'<path d="M{L + 10},{hl + 20} C{L + 30},{T} {R - 40},{T - 4} {R - 10},{hl + 12}" fill="none" stroke="{light}" stroke-width="2.5" opacity="0.55"/>')
        if h == "bun":
            s.add(f'<path d="M112,{T - 2} Q140,{T + 8} 168,{T - 2}" fill="none" stroke="{AMBER}" stroke-width="4"/>')
    elif h in ("updo", "longwave"):
        top = _peak(T - 8, hl + 50)
        d = (f"M{L - 4},{hl + 50} C{L - 12},{top} {R + 12},{top} {R + 4},{hl + 50} "
             f"C{R - 2},{hl + 10} {R - 30},{hl - 6} {140 + 6},{hl - 4} C{L + 30},{hl - 2} {L + 10},{hl + 12} {L - 4},{hl + 50} Z")
        s.add(f'<path d="{d}" fill="{fill}"/>',
              f'<path d="M{L + 12},{hl + 16} C{L + 30},{T - 8} {R - 30},{T - 10} {R - 6},{hl + 20}" fill="none" stroke="{light}" stroke-width="3" opacity="0.6"/>')
        if h == "updo":
            # A gold circlet with a stone on the brow.
            s.add(f'<path d="M{L + 2},{hl + 8} Q140,{hl - 24} {R - 2},{hl + 8}" fill="none" stroke="{AMBER_LIGHT}" stroke-width="4"/>',
                  f'<path d="M140,{hl - 20} L147,{hl - 9} L140,{hl + 2} L133,{hl - 9} Z" fill="{TEAL_GLOW}" stroke="{BRASS}" stroke-width="2"/>')
    elif h in ("bob", "longstraight"):
        # Sharp straight fringe.
        top = _peak(T - 8, hl + 40)
        d = (f"M{L - 10},{hl + 40} C{L - 12},{top} {R + 12},{top} {R + 10},{hl + 40} "
             f"L{R - 6},{hl + 10} L{140 + 30},{hl + 4} L{140 - 10},{hl + 14} L{L + 20},{hl + 2} L{L + 2},{hl + 20} Z")
        s.add(f'<path d="{d}" fill="{fill}"/>')
        s.add(f'<path d="M{L + 6},{T + 10} L{R - 20},{T + 4}" stroke="{light}" stroke-width="2.5" opacity="0.5"/>')
        if h == "bob":
            s.add(f'<path d="M{L - 12},{hl + 40} L{L - 20},{T + 128} L{L + 8},{T + 132} L{L + 4},{hl + 40} Z" fill="{fill}"/>',
                  f'<path d="M{R + 12},{hl + 40} L{R + 20},{T + 128} L{R - 8},{T + 132} L{R - 4},{hl + 40} Z" fill="{fill}"/>')
        else:
            s.add(f'<path d="M{L - 10},{hl + 30} C{L - 20},{T + 120} {L - 24},{T + 170} {L - 14},{T + 226} L{L + 8},{T + 196} L{L + 2},{hl + 40} Z" fill="{fill}"/>',
                  f'<path d="M{R + 10},{hl + 30} C{R + 20},{T + 120} {R + 24},{T + 170} {R + 14},{T + 226} L{R - 8},{T + 196} L{R - 2},{hl + 40} Z" fill="{fill}"/>',
                  f'<path d="M{L - 6},{hl + 50} C{L - 12},{T + 130} {L - 14},{T + 170} {L - 8},{T + 210}" fill="none" stroke="{light}" stroke-width="2" opacity="0.4"/>')
    elif h == "hood":
        s.add(f'<path d="M{L - 30},{T + 40} C{L - 18},{T - 26} {R + 18},{T - 26} {R + 30},{T + 40} '
              f'C{R + 10},{T - 2} {L - 10},{T - 2} {L - 30},{T + 40} Z" fill="#2a2236"/>')
    elif h == "bald":
        s.add(f'<ellipse cx="{L + W * 0.35}" cy="{T + 18}" rx="18" ry="8" fill="#ffffff" opacity="0.25"/>')


def _peak(want, y0):
    """Control height that makes a symmetric cubic from y0 reach `want` at its top."""
    return f((want - 0.25 * y0) / 0.75)


def _gear(s, p, L, R, T):
    g = p.get("gear")
    if g == "strawhat":
        s.add(f'<ellipse cx="140" cy="{T + 22}" rx="{(R - L) / 2 + 50}" ry="20" fill="#d8b45a" stroke="#8a6a24" stroke-width="2"/>',
              f'<path d="M{L + 12},{T + 22} C{L + 10},{T - 30} {R - 10},{T - 30} {R - 12},{T + 22} Z" fill="#e6c46a" stroke="#8a6a24" stroke-width="2"/>',
              f'<path d="M{L + 14},{T + 10} Q140,{T + 20} {R - 14},{T + 10}" fill="none" stroke="#8a2a1a" stroke-width="6"/>')
    elif g == "helmet":
        hg = s.lin([(0, "#ffe08a"), (0.5, "#e8a01a"), (1, "#8a5a08")], 0, 0, 1, 1)
        s.add(f'<path d="M{L - 10},{T + 40} C{L - 10},{T - 34} {R + 10},{T - 34} {R + 10},{T + 40} Z" fill="{hg}"/>',
              f'<rect x="{L - 16}" y="{T + 34}" width="{R - L + 32}" height="10" rx="5" fill="#b8780e"/>')
        glow(s, 140, T - 2, 60, 40, "#fff6c8", 0.55)
        s.add(f'<circle cx="140" cy="{T + 2}" r="12" fill="#fffbe8" stroke="#6a4a08" stroke-width="3"/>')
    elif g == "cap":
        s.add(f'<path d="M{L - 4},{T + 34} C{L - 4},{T - 22} {R + 4},{T - 22} {R + 4},{T + 34} Z" fill="#3a6a2a"/>',
              f'<path d="M{L - 6},{T + 30} L{R + 6},{T + 30} L{R + 6},{T + 42} L{L - 6},{T + 42} Z" fill="#2a4a1e"/>',
              f'<circle cx="140" cy="{T - 12}" r="9" fill="#c8a050"/>')
    elif g == "goggles":
        s.add(f'<path d="M{L - 4},{T + 30} Q140,{T + 10} {R + 4},{T + 30}" fill="none" stroke="#3a2a1a" stroke-width="7"/>')
        for cx in (116, 164):
            gg = s.rad([(0, "#ffffff", 0.9), (0.4, TEAL_GLOW, 0.8), (1, TEAL, 0.9)], fx=0.35, fy=0.35)
            s.add(f'<circle cx="{cx}" cy="{T + 22}" r="17" fill="#5a4a3a" stroke="{BRASS}" stroke-width="3"/>',
                  f'<circle cx="{cx}" cy="{T + 22}" r="12" fill="{gg}"/>')
    elif g == "circlet":
        s.add(f'<path d="M{L + 4},{T + 30} Q140,{T + 6} {R - 4},{T + 30}" fill="none" stroke="{AMBER_LIGHT}" stroke-width="4"/>',
              f'<circle cx="140" cy="{T + 18}" r="6" fill="#e0405a" stroke="{BRASS}" stroke-width="2"/>')
    elif g == "judgecap":
        cg = s.lin([(0, "#5a1a2a"), (1, "#1e0810")], 0, 0, 0, 1)
        s.add(f'<path d="M{L + 6},{T + 26} L{L + 14},{T - 22} L{R - 14},{T - 22} L{R - 6},{T + 26} Q140,{T + 14} {L + 6},{T + 26} Z" fill="{cg}"/>',
              f'<path d="M{L + 10},{T + 18} Q140,{T + 6} {R - 10},{T + 18}" fill="none" stroke="{BRASS}" stroke-width="4"/>',
              f'<circle cx="140" cy="{T - 4}" r="7" fill="{AMBER_LIGHT}" stroke="{BRASS}" stroke-width="2"/>')
    elif g == "visor":
        vg = s.lin([(0, TEAL_GLOW, 0.85), (1, "#7a3aff", 0.7)], 0, 0, 1, 0)
        s.add(f'<path d="M{L - 2},{T + 58} L{R + 2},{T + 52} L{R},{T + 76} L{L},{T + 80} Z" fill="{vg}"/>')


def _mix(a, b, t):
    a = a.lstrip("#")
    b = b.lstrip("#")
    if len(b) == 3:
        b = "".join(c * 2 for c in b)
    ca = [int(a[i:i + 2], 16) for i in (0, 2, 4)]
    cb = [int(b[i:i + 2], 16) for i in (0, 2, 4)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


# ------------------------------------------------------------------ backgrounds

def background(s, p, x=0, y=0, w=280, h=300):
    role, race = p.get("role", "lawyer"), p["race"]
    if role in ("lawyer", "anchor"):
        s.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{s.lin([(0, "#2a1a14"), (1, "#120a08")])}"/>')
        # A window to space behind the shoulder, amber lamps in the room.
        wx = x + w * 0.58
        sky(s, wx, y + h * 0.06, w * 0.38, h * 0.5, INDIGO_DEEP, INDIGO, TEAL_DEEP)
        stars(s, wx, y + h * 0.06, w * 0.38, h * 0.5, n=30, bright=1)
        planet(s, wx + w * 0.26, y + h * 0.36, w * 0.08, "#7fd6c8", "#1f4f7a")
        s.add(f'<rect x="{f(wx)}" y="{f(y + h * 0.06)}" width="{f(w * 0.38)}" height="{f(h * 0.5)}" fill="none" stroke="{BRASS}" stroke-width="4"/>')
        for i in range(6):
            glow(s, x + s.rnd.uniform(0.05, 0.5) * w, y + s.rnd.uniform(0.1, 0.7) * h, 30, 30, AMBER, 0.45)
    elif role == "judge":
        s.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{s.lin([(0, "#4a1a14"), (1, "#1a0806")], 0, 0, 1, 1)}"/>')
        for i in range(7):
            s.add(f'<rect x="{x + i * w / 7 + 4}" y="{y}" width="{w / 7 - 8}" height="{h}" fill="#000" opacity="0.12"/>')
        glow(s, x + w / 2, y + h * 0.36, w * 0.5, w * 0.5, AMBER, 0.5)
        s.add(f'<circle cx="{x + w / 2}" cy="{y + h * 0.36}" r="{w * 0.42}" fill="none" stroke="{BRASS}" stroke-width="6" opacity="0.7"/>',
              f'<circle cx="{x + w / 2}" cy="{y + h * 0.36}" r="{w * 0.36}" fill="none" stroke="{BRASS}" stroke-width="2" opacity="0.6"/>')
    elif role == "miner":
        s.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{s.lin([(0, "#2a160c"), (1, "#0c0604")])}"/>')
        glow(s, x + w * 0.5, y + h * 0.45, w * 0.45, h * 0.35, AMBER, 0.45)
        s.add(f'<path d="M{x + w * 0.25},{y + h} L{x + w * 0.32},{y + h * 0.3} Q{x + w * 0.5},{y + h * 0.1} {x + w * 0.68},{y + h * 0.3} L{x + w * 0.75},{y + h} Z" fill="#050302" opacity="0.7"/>')
        for bx in (x + w * 0.12, x + w * 0.82):
            s.add(f'<rect x="{f(bx)}" y="{y}" width="16" height="{h}" fill="#5a3a1a"/>')
        s.add(f'<rect x="{x}" y="{y + h * 0.1}" width="{w}" height="14" fill="#4a2e12"/>')
        for i in range(5):
            lx = x + w * (0.1 + i * 0.2)
            glow(s, lx, y + h * 0.16, 22, 22, AMBER_LIGHT, 0.8)
            s.add(f'<circle cx="{f(lx)}" cy="{f(y + h * 0.16)}" r="4" fill="#fff4d0"/>')
    elif role == "forester":
        sky(s, x, y, w, h, "#0e2a2a", "#2a5a4a", "#c8a060")
        glow(s, x + w * 0.5, y + h * 0.6, w * 0.4, h * 0.3, "#ffe8a0", 0.6)
        for i in range(9):
            tx = x + i * w / 8 + s.rnd.uniform(-10, 10)
            tw = s.rnd.uniform(14, 30)
            s.add(f'<rect x="{f(tx)}" y="{y}" width="{f(tw)}" height="{h}" fill="#1a2a1a" opacity="{s.rnd.uniform(0.5, 0.95):.2f}"/>')
        for i in range(6):
            s.add(f'<path d="M{f(x + s.rnd.uniform(0, w))},{y} l-40,{h}" stroke="#fff0b0" stroke-width="10" opacity="0.08"/>')
        s.add(f'<path d="M{x},{y + h * 0.8} C{x + w * 0.4},{y + h * 0.74} {x + w * 0.6},{y + h * 0.84} {x + w},{y + h * 0.78} L{x + w},{y + h} L{x},{y + h} Z" fill="#1e3a14"/>')
    elif role == "capitalist":
        s.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{s.lin([(0, "#e8d4b0"), (1, "#8a6a48")])}"/>')
        ax = x + w * 0.62
        sky(s, ax, y + h * 0.12, w * 0.3, h * 0.7, "#3a2a5a", "#c88a5a", "#f8d890")
        s.add(f'<path fill-rule="evenodd" d="M{ax - 10},{y} h{w * 0.3 + 20} v{h * 0.9} h{-(w * 0.3 + 20)} Z '
              f'M{ax},{y + h * 0.27} A{w * 0.15},{w * 0.15} 0 0 1 {ax + w * 0.3},{y + h * 0.27} V{y + h * 0.82} H{ax} Z" fill="#e8d4b0"/>',
              f'<path d="M{ax},{y + h * 0.27} A{w * 0.15},{w * 0.15} 0 0 1 {ax + w * 0.3},{y + h * 0.27} V{y + h * 0.82} H{ax} Z" fill="none" stroke="{BRASS}" stroke-width="4"/>')
        cur = s.lin([(0, "#5a0e26"), (0.5, "#c0365a"), (1, "#5a0e26")], 0, 0, 1, 0)
        s.add(f'<path d="M{x},{y} L{x + w * 0.22},{y} C{x + w * 0.16},{y + h * 0.4} {x + w * 0.2},{y + h * 0.7} {x + w * 0.12},{y + h} L{x},{y + h} Z" fill="{cur}"/>')
        glow(s, x + w * 0.3, y + h * 0.2, 60, 50, AMBER_LIGHT, 0.5)
    elif role == "pilot":
        sky(s, x, y, w, h, "#05041a", "#141040", "#1a2a5a")
        stars(s, x, y, w, h * 0.7, n=50, bright=2)
        planet(s, x + w * 0.8, y + h * 0.22, w * 0.1, "#e8a0d0", "#4a2a6a", atmo="#ffb0f0")
        # Cockpit struts and the glow of the instruments below.
        s.add(f'<path d="M{x},{y + h * 0.1} L{x + w * 0.18},{y} M{x + w},{y + h * 0.1} L{x + w * 0.82},{y}" stroke="#2a2a3a" stroke-width="18"/>',
              f'<path d="M{x},{y + h * 0.78} Q{x + w / 2},{y + h * 0.68} {x + w},{y + h * 0.78} L{x + w},{y + h} L{x},{y + h} Z" fill="#14141e"/>')
        for i in range(6):
            glow(s, x + w * (0.1 + i * 0.16), y + h * 0.8, 14, 8, s.rnd.choice((TEAL_GLOW, AMBER, "#ff5a5a")), 0.9)
    elif role == "trader" and race == "b":
        sky(s, x, y, w, h, "#2a1a4a", "#a05a3a", "#f0c068")
        glow(s, x + w * 0.5, y + h * 0.5, 120, 90, "#fff0c0", 0.6)
        for i, c in enumerate(("#b8281e", "#1d8a96", "#c8923a", "#6a2a8a")):
            ax = x + i * w / 4
            stripe = s.lin([(0, c), (0.5, "#fff0d0"), (1, c)], 0, 0, 1, 0)
            s.add(f'<path d="M{f(ax - 6)},{y + h * 0.5} L{f(ax + w / 4 + 6)},{y + h * 0.5} L{f(ax + w / 4)},{y + h * 0.62} L{f(ax)},{y + h * 0.62} Z" fill="{stripe}"/>',
                  f'<rect x="{f(ax + 2)}" y="{y + h * 0.62}" width="{f(w / 4 - 4)}" height="{h * 0.4}" fill="#3a2016"/>')
            for j in range(3):
                s.add(f'<circle cx="{f(ax + 12 + j * 18)}" cy="{y + h * 0.68}" r="6" fill="{s.rnd.choice((AMBER, "#e0405a", "#7fb45c", TEAL_GLOW))}"/>')
    elif race == "d":
        sky(s, x, y, w, h, "#1a3a5a", "#e0905a", "#f6c872")
        glow(s, x + w * 0.75, y + h * 0.55, 90, 70, "#fff0b0", 0.8)
        s.add(f'<path d="M{x},{y + h * 0.62} C{x + w * 0.3},{y + h * 0.5} {x + w * 0.6},{y + h * 0.68} {x + w},{y + h * 0.56} L{x + w},{y + h} L{x},{y + h} Z" fill="#3e6a2a"/>',
              f'<path d="M{x},{y + h * 0.74} C{x + w * 0.4},{y + h * 0.64} {x + w * 0.7},{y + h * 0.8} {x + w},{y + h * 0.7} L{x + w},{y + h} L{x},{y + h} Z" fill="#24461a"/>')
        for i in range(5):
            tx = x + s.rnd.uniform(0, 1) * w
            ty = y + h * 0.6
            s.add(f'<path d="M{f(tx)},{f(ty - 50)} L{f(tx + 16)},{f(ty)} L{f(tx - 16)},{f(ty)} Z" fill="#1c3a14"/>')
    elif race == "b":
        sky(s, x, y, w, h, "#2a1a4a", "#8a5a3a", "#f0c068")
        glow(s, x + w * 0.3, y + h * 0.6, 120, 90, "#fff0c0", 0.7)
        for i in range(9):
            bw = s.rnd.uniform(14, 30)
            bx = x + i * w / 9 + s.rnd.uniform(-6, 6)
            bh = s.rnd.uniform(0.25, 0.55) * h
            s.add(f'<path d="M{f(bx)},{f(y + h)} L{f(bx)},{f(y + h - bh)} Q{f(bx + bw / 2)},{f(y + h - bh - 30)} {f(bx + bw)},{f(y + h - bh)} L{f(bx + bw)},{f(y + h)} Z" fill="#4a2a3a" opacity="0.8"/>')
            for j in range(4):
                s.add(f'<rect x="{f(bx + bw / 2 - 2)}" y="{f(y + h - bh + 14 + j * 18)}" width="4" height="6" fill="{AMBER_LIGHT}" opacity="0.8"/>')
    else:
        sky(s, x, y, w, h, "#0a0818", "#2a1a44", "#14102a")
        for i in range(5):
            yy = y + h * (0.15 + i * 0.16)
            s.add(f'<path d="M{x},{f(yy)} L{x + w},{f(yy - 30)}" stroke="{TEAL_GLOW}" stroke-width="2" opacity="0.35"/>')
        glow(s, x + w * 0.2, y + h * 0.3, 100, 80, "#7a3aff", 0.45)
        glow(s, x + w * 0.85, y + h * 0.7, 90, 90, TEAL, 0.5)
        s.add(f'<path d="M{x},{y + h} L{x},{y + h * 0.7} L{x + w * 0.2},{y + h * 0.62} L{x + w * 0.2},{y + h} Z" fill="#07050e" opacity="0.8"/>')


def portrait_svg(p, seed=1):
    s = Svg(280, 300, seed)
    background(s, p)
    person(s, p)
    vignette(s, 0.45)
    return s.xml()
