"""Icons and widget pictures (rendered to PNG with transparency). Icons are drawn on a 64 x 64 grid."""
from svglib import *

INK = "#1e1840"


def icon(draw, w=64, h=64):
    s = Svg(w, h, 900)
    draw(s)
    return s.xml()


def _computer(s):
    s.add(f'<rect x="8" y="10" width="48" height="34" rx="4" fill="{s.lin([(0, "#d8ccb0"), (1, "#8a7a5a")])}" stroke="{INK}" stroke-width="2.5"/>',
          f'<rect x="13" y="15" width="38" height="24" fill="{s.lin([(0, "#1a4a6a"), (1, "#0e2a4a")])}"/>',
          f'<circle cx="40" cy="23" r="6" fill="{AMBER}"/>',
          f'<path d="M16,33 L26,25 L32,30 L38,27 L48,34" stroke="{TEAL_GLOW}" stroke-width="2" fill="none"/>',
          f'<path d="M24,44 L40,44 L44,52 L20,52 Z" fill="#8a7a5a" stroke="{INK}" stroke-width="2"/>',
          f'<rect x="10" y="52" width="44" height="6" rx="2" fill="#b8a888" stroke="{INK}" stroke-width="2"/>')


def _organiser(s):
    s.add(f'<rect x="16" y="6" width="32" height="52" rx="7" fill="{s.lin([(0, "#4a5a9a"), (1, "#1e2450")], 0, 0, 1, 1)}" stroke="{INK}" stroke-width="2.5"/>',
          f'<rect x="21" y="12" width="22" height="28" rx="2" fill="#bff6c8"/>',
          f'<path d="M24,18 h16 M24,24 h12 M24,30 h16 M24,36 h10" stroke="#2a5a3a" stroke-width="2"/>',
          f'<circle cx="26" cy="48" r="3" fill="{AMBER}"/><circle cx="38" cy="48" r="3" fill="{TEAL_GLOW}"/>')


def _report(s):
    s.add(f'<path d="M14,6 L42,6 L52,16 L52,58 L14,58 Z" fill="#fff8e0" stroke="{INK}" stroke-width="2.5"/>',
          f'<path d="M42,6 L42,16 L52,16" fill="#e0d4b0" stroke="{INK}" stroke-width="2"/>',
          f'<path d="M20,24 h26 M20,31 h26 M20,38 h18" stroke="#6a6a8a" stroke-width="2.5"/>')
    # The police badge stamped on it.
    s.add(f'<path d="M38,40 L46,44 L46,52 Q42,58 38,60 Q34,58 30,52 L30,44 Z" fill="{s.lin([(0, AMBER_LIGHT), (1, AMBER_DEEP)])}" stroke="{INK}" stroke-width="2"/>',
          f'<circle cx="38" cy="50" r="3" fill="{INK}"/>')


def _meeting(s):
    s.add(f'<path d="M6,10 h34 a4,4 0 0 1 4,4 v16 a4,4 0 0 1 -4,4 h-20 l-8,8 v-8 h-6 a4,4 0 0 1 -4,-4 v-16 a4,4 0 0 1 4,-4 Z" fill="#bff6f0" stroke="{INK}" stroke-width="2.5"/>',
          f'<path d="M24,26 h30 a4,4 0 0 1 4,4 v14 a4,4 0 0 1 -4,4 h-4 v8 l-8,-8 h-18 a4,4 0 0 1 -4,-4 v-14 a4,4 0 0 1 4,-4 Z" fill="{AMBER_LIGHT}" stroke="{INK}" stroke-width="2.5"/>',
          f'<circle cx="32" cy="37" r="2.5" fill="{INK}"/><circle cx="40" cy="37" r="2.5" fill="{INK}"/><circle cx="48" cy="37" r="2.5" fill="{INK}"/>')


def _receive(s):
    s.add(f'<path d="M34,6 L56,6 L56,58 L34,58 Z" fill="#8a5a34" stroke="{INK}" stroke-width="2.5"/>',
          f'<circle cx="50" cy="34" r="2.5" fill="{AMBER_LIGHT}"/>',
          f'<circle cx="20" cy="20" r="9" fill="#7fb45c" stroke="{INK}" stroke-width="2.5"/>',
          f'<path d="M6,58 C6,38 12,32 20,32 C28,32 34,38 34,58 Z" fill="#2c5e52" stroke="{INK}" stroke-width="2.5"/>')


def _endturn(s):
    s.add(f'<circle cx="32" cy="34" r="24" fill="#fff8e0" stroke="{INK}" stroke-width="3"/>',
          f'<path d="M32,34 L32,16 M32,34 L44,40" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>',
          f'<path d="M32,10 A24,24 0 0 1 56,34 L32,34 Z" fill="{AMBER}" opacity="0.6"/>',
          f'<rect x="26" y="2" width="12" height="6" rx="2" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>')


def _examine(s):
    s.add(f'<circle cx="26" cy="26" r="17" fill="{s.rad([(0, "#ffffff"), (1, "#bff6f0")], fx=0.3, fy=0.3)}" stroke="{INK}" stroke-width="4"/>',
          f'<path d="M38,38 L56,56" stroke="{BRASS}" stroke-width="9" stroke-linecap="round"/>',
          f'<path d="M38,38 L56,56" stroke="{INK}" stroke-width="2" stroke-linecap="round"/>',
          f'<path d="M18,20 A10,10 0 0 1 28,14" stroke="#ffffff" stroke-width="3" fill="none"/>')


def _talk(s):
    s.add(f'<circle cx="22" cy="28" r="14" fill="#f1d7a2" stroke="{INK}" stroke-width="2.5"/>',
          f'<path d="M16,34 Q22,40 28,34" stroke="{INK}" stroke-width="2.5" fill="none"/>',
          f'<circle cx="17" cy="25" r="2" fill="{INK}"/><circle cx="27" cy="25" r="2" fill="{INK}"/>',
          f'<path d="M40,18 q8,10 0,20 M46,12 q14,16 0,32 M52,6 q18,22 0,44" stroke="{TEAL}" stroke-width="3" fill="none" stroke-linecap="round"/>')


def _close(s):
    s.add(f'<circle cx="32" cy="32" r="24" fill="#e05a4a" stroke="{INK}" stroke-width="3"/>',
          f'<path d="M22,22 L42,42 M42,22 L22,42" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>')


def _help(s):
    s.add(f'<circle cx="32" cy="32" r="26" fill="{s.rad([(0, AMBER_LIGHT), (1, AMBER_DEEP)], fx=0.35, fy=0.3)}" stroke="{INK}" stroke-width="3"/>')
    text(s, 32, 45, "?", 38, INK, FONT_SANS, "bold")


def _hourglass(s):
    s.add(f'<rect x="14" y="4" width="36" height="6" rx="2" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>',
          f'<rect x="14" y="54" width="36" height="6" rx="2" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>',
          f'<path d="M18,10 L46,10 C46,24 36,28 34,32 C36,36 46,40 46,54 L18,54 C18,40 28,36 30,32 C28,28 18,24 18,10 Z" fill="#e8fbff" stroke="{INK}" stroke-width="2.5"/>',
          f'<path d="M22,14 L42,14 C40,22 34,26 32,30 C30,26 24,22 22,14 Z" fill="{AMBER}"/>',
          f'<path d="M22,52 C24,44 30,42 32,40 C34,42 40,44 42,52 Z" fill="{AMBER}"/>')


def _tick(s):
    s.add(f'<path d="M8,34 L26,52 L58,14" stroke="#0e3a1a" stroke-width="14" fill="none" stroke-linecap="round" stroke-linejoin="round"/>',
          f'<path d="M8,34 L26,52 L58,14" stroke="#5ae06a" stroke-width="8" fill="none" stroke-linecap="round" stroke-linejoin="round"/>')


def _arrow(direction):
    def draw(s):
        g = s.lin([(0, AMBER_LIGHT), (1, AMBER_DEEP)])
        d = "M32,6 L58,40 L42,40 L42,58 L22,58 L22,40 L6,40 Z"
        if direction == "down":
            d = "M32,58 L58,24 L42,24 L42,6 L22,6 L22,24 L6,24 Z"
        s.add(f'<path d="{d}" fill="{g}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    return draw


def _page(kind):
    def draw(s):
        s.add(f'<circle cx="32" cy="32" r="28" fill="{s.rad([(0, "#6a2a2e"), (1, "#2a0a0e")], fx=0.35, fy=0.3)}" stroke="{BRASS}" stroke-width="4"/>')
        if kind == "prev":
            s.add(f'<path d="M40,16 L20,32 L40,48 Z" fill="{AMBER_LIGHT}"/>')
        elif kind == "next":
            s.add(f'<path d="M24,16 L44,32 L24,48 Z" fill="{AMBER_LIGHT}"/>')
        else:
            s.add(f'<path d="M22,22 L42,42 M42,22 L22,42" stroke="{AMBER_LIGHT}" stroke-width="6" stroke-linecap="round"/>')
    return draw


def _cursor(s):
    # Hot spot is the lens centre (12, 12) of a 32 x 32 cursor.
    s.add(f'<circle cx="12" cy="12" r="9" fill="#bff6f0" fill-opacity="0.45" stroke="#000000" stroke-width="4"/>',
          f'<circle cx="12" cy="12" r="9" fill="none" stroke="{AMBER_LIGHT}" stroke-width="2"/>',
          f'<path d="M19,19 L30,30" stroke="#000000" stroke-width="7" stroke-linecap="round"/>',
          f'<path d="M19,19 L30,30" stroke="{BRASS}" stroke-width="4" stroke-linecap="round"/>',
          f'<path d="M12,8 v8 M8,12 h8" stroke="#000000" stroke-width="1.5"/>')


def _paw_menu(kind):
    def draw(s):
        s.add(f'<rect x="4" y="4" width="56" height="56" rx="12" fill="{s.lin([(0, "#5a6ab0"), (1, "#1e2450")])}" stroke="{TEAL_GLOW}" stroke-width="2"/>')
        c = "#e8fbff"
        if kind == "info":
            s.add(f'<path d="M32,14 L32,48 M20,48 h24" stroke="{c}" stroke-width="3"/>',
                  f'<path d="M14,22 Q32,16 50,22" stroke="{c}" stroke-width="3" fill="none"/>',
                  f'<path d="M10,34 Q14,40 18,34 Z M46,34 Q50,40 54,34 Z" fill="{c}" stroke="{c}" stroke-width="2"/>',
                  f'<path d="M14,22 L10,34 M14,22 L18,34 M50,22 L46,34 M50,22 L54,34" stroke="{c}" stroke-width="1.5"/>')
        elif kind == "media":
            for i, h in enumerate((16, 28, 22, 36)):
                s.add(f'<rect x="{14 + i * 10}" y="{50 - h}" width="7" height="{h}" fill="{(AMBER, TEAL_GLOW, "#7fb45c", "#e0405a")[i]}"/>')
            s.add(f'<path d="M12,50 h40" stroke="{c}" stroke-width="2"/>')
        elif kind == "log":
            s.add(f'<rect x="16" y="12" width="32" height="40" rx="3" fill="#fff8e0"/>',
                  f'<path d="M22,22 h20 M22,30 h20 M22,38 h14" stroke="#4a4a6a" stroke-width="2.5"/>',
                  f'<path d="M44,40 L54,24 L58,27 L48,44 L43,45 Z" fill="{AMBER}"/>')
        else:
            s.add(f'<path d="M22,22 L42,42 M42,22 L22,42" stroke="#ff8a7a" stroke-width="6" stroke-linecap="round"/>')
    return draw


def frame():
    """The portrait control's frame: brass and dark glass around the 140 x 150 picture, a plate for the name."""
    s = Svg(150, 200, 901)
    s.add(f'<rect x="0" y="0" width="150" height="200" rx="10" fill="{s.lin([(0, "#2a2250"), (1, "#0c0a1e")])}"/>',
          f'<rect x="1.5" y="1.5" width="147" height="197" rx="9" fill="none" stroke="{s.lin([(0, AMBER_LIGHT), (0.5, BRASS), (1, AMBER_DEEP)], 0, 0, 1, 1)}" stroke-width="3"/>',
          f'<rect x="3" y="3" width="144" height="154" rx="3" fill="#000000"/>',
          f'<rect x="3.5" y="3.5" width="143" height="153" rx="3" fill="none" stroke="{BRASS}" stroke-width="1.5"/>',
          f'<rect x="6" y="162" width="138" height="32" rx="6" fill="{s.lin([(0, "#3a3070"), (1, "#1a1440")])}" stroke="{TEAL_GLOW}" stroke-width="1" stroke-opacity="0.6"/>')
    for x, y in ((8, 168), (142, 168), (8, 188), (142, 188)):
        s.add(f'<circle cx="{x}" cy="{y}" r="1.8" fill="{AMBER_LIGHT}"/>')
    return s.xml()


def balloon_tail():
    """The tail between a speech balloon (on the left) and the speaker (on the right)."""
    s = Svg(56, 46, 902)
    s.add('<path d="M0,6 C18,10 36,8 56,0 C44,16 30,30 0,38 Z" fill="#ffffff"/>')
    return s.xml()


def busy():
    """Covers the mini organiser while a conversation or an examination is open."""
    s = Svg(150, 200, 903)
    s.add(f'<rect width="150" height="200" rx="8" fill="{s.lin([(0, "#1a1440"), (1, "#07061c")])}"/>',
          f'<rect x="2" y="2" width="146" height="196" rx="7" fill="none" stroke="{BRASS}" stroke-width="2"/>')
    for i in range(8):
        s.add(f'<path d="M-20,{30 + i * 24} L170,{-10 + i * 24}" stroke="{AMBER}" stroke-width="8" opacity="0.12"/>')
    s.add(f'<rect x="50" y="70" width="50" height="40" rx="6" fill="{AMBER}" stroke="{INK}" stroke-width="2"/>',
          f'<path d="M60,70 v-12 a15,15 0 0 1 30,0 v12" fill="none" stroke="{BRASS}" stroke-width="6"/>',
          f'<circle cx="75" cy="88" r="5" fill="{INK}"/>')
    text(s, 75, 140, "BUSY", 22, AMBER_LIGHT, FONT_SANS, "bold")
    text(s, 75, 160, "organiser locked", 10, "#c8c0e0", FONT_SANS)
    return s.xml()


def action_panel():
    s = Svg(350, 100, 904)
    s.add(f'<rect x="1" y="1" width="348" height="98" rx="14" fill="{s.lin([(0, "#2a2260", 0.94), (1, "#0c0a24", 0.94)])}" stroke="{AMBER_LIGHT}" stroke-width="2"/>',
          f'<rect x="6" y="6" width="338" height="88" rx="10" fill="none" stroke="{TEAL_GLOW}" stroke-width="1" opacity="0.5"/>')
    glow(s, 175, 50, 160, 40, AMBER, 0.2)
    return s.xml()


def paw():
    """The pocket organiser's body, 300 x 400, drawn as a hand-held device."""
    s = Svg(300, 400, 905)
    s.add(f'<rect x="2" y="2" width="296" height="396" rx="34" fill="{s.lin([(0, "#5a6ab0"), (0.5, "#2a3270"), (1, "#12163a")], 0, 0, 1, 1)}" stroke="{INK}" stroke-width="3"/>',
          f'<rect x="8" y="8" width="284" height="384" rx="30" fill="none" stroke="{TEAL_GLOW}" stroke-width="1.5" opacity="0.5"/>',
          f'<rect x="22" y="40" width="256" height="290" rx="10" fill="{s.lin([(0, "#d8f8d8"), (1, "#a8d8b0")])}" stroke="#0e1a30" stroke-width="4"/>')
    text(s, 150, 28, "PAW COLOR", 14, AMBER_LIGHT, FONT_SANS, "bold")
    for i, c in enumerate((AMBER, TEAL_GLOW, "#7fb45c", "#e0405a")):
        s.add(f'<circle cx="{60 + i * 60}" cy="362" r="12" fill="{c}" stroke="{INK}" stroke-width="2"/>')
    g = s.lin([(0, "#ffffff", 0.25), (1, "#ffffff", 0)], 0, 0, 1, 1)
    s.add(f'<path d="M26,44 L274,44 L26,200 Z" fill="{g}"/>')
    return s.xml()


def objection():
    s = Svg(149, 49, 906)
    s.add(f'<rect x="1" y="1" width="147" height="47" rx="10" fill="{s.lin([(0, "#ff6a4a"), (0.5, "#c0281a"), (1, "#6a0e0a")])}" stroke="{AMBER_LIGHT}" stroke-width="2"/>',
          f'<rect x="5" y="5" width="139" height="16" rx="8" fill="#ffffff" opacity="0.2"/>')
    # A raised hand on the left; the button's caption goes to the right of it.
    s.add(f'<path d="M18,40 L18,24 Q18,20 21,20 Q24,20 24,24 L24,14 Q24,10 27,10 Q30,10 30,14 L30,22 L30,12 Q30,8 33,8 Q36,8 36,12 L36,22 L36,14 Q36,10 39,10 Q42,10 42,14 L42,32 Q42,40 34,42 L24,42 Z" fill="{AMBER_LIGHT}" stroke="{INK}" stroke-width="1.5"/>')
    return s.xml()


def spy():
    s = Svg(64, 64, 907)
    s.add(f'<circle cx="32" cy="32" r="30" fill="{s.rad([(0, "#3a3060"), (1, "#0e0a20")])}" stroke="{BRASS}" stroke-width="3"/>',
          f'<path d="M12,30 L52,30 L46,22 L40,12 L24,12 L18,22 Z" fill="#1a1420" stroke="{AMBER_LIGHT}" stroke-width="1.5"/>',
          f'<rect x="8" y="28" width="48" height="5" rx="2" fill="#1a1420" stroke="{AMBER_LIGHT}" stroke-width="1.5"/>',
          f'<circle cx="22" cy="42" r="7" fill="{TEAL_GLOW}" stroke="#1a1420" stroke-width="3"/>',
          f'<circle cx="42" cy="42" r="7" fill="{TEAL_GLOW}" stroke="#1a1420" stroke-width="3"/>',
          f'<path d="M29,42 h6" stroke="#1a1420" stroke-width="3"/>')
    return s.xml()


def desk_icon(w, h, draw, label):
    """A desktop icon: picture above its label, on transparent ground."""
    s = Svg(w, h, 908)
    draw(s, w, h - 18)
    s.add(f'<rect x="{w / 2 - len(label) * 3.6 - 4}" y="{h - 17}" width="{len(label) * 7.2 + 8}" height="15" rx="3" fill="#0a1424" opacity="0.75"/>')
    text(s, w / 2, h - 5, label, 11, "#ffffff", FONT_SANS, "bold")
    return s.xml()


def _browser_pic(s, w, h):
    cx, cy, r = w / 2, h / 2, min(w, h) * 0.38
    planet(s, cx, cy, r, "#8fe0d0", "#1e3e6a")
    s.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{r * 1.5}" ry="{r * 0.45}" fill="none" stroke="{AMBER_LIGHT}" stroke-width="4"/>',
          f'<path d="M{cx - r},{cy} h{2 * r} M{cx},{cy - r} v{2 * r}" stroke="#ffffff" stroke-width="1.5" opacity="0.5"/>')


def _argument_pic(s, w, h):
    s.add(f'<path d="M{w * 0.2},{h * 0.08} L{w * 0.72},{h * 0.08} L{w * 0.85},{h * 0.22} L{w * 0.85},{h * 0.95} L{w * 0.2},{h * 0.95} Z" fill="#fffdf6" stroke="{INK}" stroke-width="2"/>')
    for i in range(5):
        s.add(f'<path d="M{w * 0.3},{h * (0.3 + i * 0.12)} h{w * 0.45}" stroke="#8a8090" stroke-width="2.5"/>')
    s.add(f'<g transform="translate({w * 0.78},{h * 0.5}) rotate(-35)"><path d="M0,-30 C10,-20 10,5 0,20 C-10,5 -10,-20 0,-30 Z" fill="#8a2a3a" stroke="{INK}" stroke-width="1.5"/></g>')


def _law_pic(s, w, h):
    s.add(f'<rect x="{w * 0.15}" y="{h * 0.12}" width="{w * 0.7}" height="{h * 0.8}" rx="4" fill="{s.lin([(0, "#3a3aa0"), (1, "#1a1a5a")])}" stroke="{INK}" stroke-width="2"/>',
          f'<rect x="{w * 0.2}" y="{h * 0.12}" width="5" height="{h * 0.8}" fill="{BRASS}"/>')
    from scenes import scales
    scales(s, w / 2 + 3, h * 0.52, min(w, h) * 0.22, AMBER_LIGHT, 2.5)


def leave_icon():
    s = Svg(61, 31, 909)
    s.add(f'<rect x="1" y="1" width="59" height="29" rx="8" fill="{s.lin([(0, "#e05a4a"), (1, "#8a1e14")])}" stroke="#ffffff" stroke-width="1.5"/>',
          f'<circle cx="15" cy="15" r="7" fill="none" stroke="#ffffff" stroke-width="2.5"/>',
          f'<path d="M15,5 v9" stroke="#ffffff" stroke-width="2.5"/>')
    text(s, 40, 20, "OFF", 12, "#ffffff", FONT_SANS, "bold")
    return s.xml()


def win_close():
    s = Svg(21, 21, 910)
    s.add(f'<rect width="21" height="21" rx="3" fill="#b03a2a"/>',
          f'<path d="M5,5 L16,16 M16,5 L5,16" stroke="#ffffff" stroke-width="2.5"/>')
    return s.xml()


def chat_hangup():
    s = Svg(31, 21, 911)
    s.add(f'<rect width="31" height="21" rx="4" fill="{s.lin([(0, "#e05a4a"), (1, "#8a1e14")])}"/>',
          f'<path d="M6,13 Q15,4 25,13 L22,16 L19,13 L12,13 L9,16 Z" fill="#ffffff"/>')
    return s.xml()


def chat_button():
    s = Svg(121, 23, 912)
    s.add(f'<rect x="0.5" y="0.5" width="120" height="22" rx="6" fill="{s.lin([(0, "#2ab0b0"), (1, "#0e4a58")])}" stroke="{TEAL_GLOW}"/>',
          f'<rect x="3" y="2" width="115" height="8" rx="4" fill="#ffffff" opacity="0.2"/>')
    return s.xml()


def wide_button():
    s = Svg(149, 50, 913)
    s.add(f'<rect x="1" y="1" width="147" height="48" rx="12" fill="{s.lin([(0, "#4a3ea0"), (1, "#14103a")])}" stroke="{AMBER_LIGHT}" stroke-width="2"/>',
          f'<rect x="5" y="5" width="139" height="16" rx="8" fill="#ffffff" opacity="0.15"/>')
    return s.xml()


def app_icon_game(s):
    s.add(f'<circle cx="32" cy="32" r="30" fill="{s.rad([(0, INDIGO_MID), (1, INDIGO_DEEP)], fx=0.35, fy=0.3)}" stroke="{BRASS}" stroke-width="3"/>')
    planet(s, 44, 18, 8, "#f0c878", "#7a3a2a", atmo=AMBER)
    from scenes import scales
    scales(s, 32, 36, 16, AMBER_LIGHT, 3)


def app_icon_editor(s):
    s.add(f'<rect x="8" y="4" width="40" height="54" rx="3" fill="#fffdf6" stroke="{INK}" stroke-width="2.5"/>',
          f'<path d="M14,16 h28 M14,24 h28 M14,32 h20 M14,40 h24" stroke="#6a6a8a" stroke-width="2.5"/>',
          f'<circle cx="44" cy="46" r="14" fill="{s.rad([(0, "#8fe0d0"), (1, "#1e3e6a")], fx=0.35, fy=0.3)}" stroke="{INK}" stroke-width="2"/>',
          f'<g transform="translate(50,22) rotate(30)"><path d="M0,-20 C7,-12 7,6 0,16 C-7,6 -7,-12 0,-20 Z" fill="#8a2a3a" stroke="{INK}" stroke-width="1.5"/></g>')


def talk_button():
    s = Svg(161, 23, 914)
    s.add(f'<rect x="0.5" y="0.5" width="160" height="22" rx="6" fill="{s.lin([(0, AMBER_LIGHT), (1, AMBER_DEEP)])}" stroke="{INK}"/>',
          f'<rect x="3" y="2" width="155" height="8" rx="4" fill="#ffffff" opacity="0.3"/>')
    return s.xml()


def all_ui():
    out = [
        ("frame", frame()), ("balloon-tail", balloon_tail()), ("busy", busy()), ("action-panel", action_panel()),
        ("paw", paw()), ("objection", objection()), ("spy", spy()),
    ]
    for name, draw in (("computer", _computer), ("organiser", _organiser), ("report", _report),
                       ("meeting", _meeting), ("receive", _receive), ("endturn", _endturn), ("examine", _examine),
                       ("talk", _talk), ("close", _close), ("help", _help), ("hourglass", _hourglass),
                       ("tick", _tick), ("arrow-up", _arrow("up")), ("arrow-down", _arrow("down")),
                       ("page-prev", _page("prev")), ("page-close", _page("close")), ("page-next", _page("next")),
                       ("paw-info", _paw_menu("info")), ("paw-media", _paw_menu("media")),
                       ("paw-log", _paw_menu("log")), ("paw-close", _paw_menu("close"))):
        out.append((name, icon(draw)))
    out.append(("cursor-examine", icon(_cursor, 32, 32)))
    out += [("icon-browser", desk_icon(121, 101, _browser_pic, "Starweb")),
            ("icon-argument", desk_icon(81, 91, _argument_pic, "Quill")),
            ("icon-law", desk_icon(91, 81, _law_pic, "Law")),
            ("icon-leave", leave_icon()), ("win-close", win_close()),
            ("chat-hangup", chat_hangup()), ("chat-ok", chat_button()), ("talk-ok", talk_button()),
            ("button", wide_button()), ("app-quorvane", icon(app_icon_game)), ("app-casewright", icon(app_icon_editor))]
    return out
