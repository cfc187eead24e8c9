#!/usr/bin/env python3
"""Draws the book's illustrations as SVG files next to this script.

Ink on parchment: ink outlines and hatching, washes in the book's palette, no filters, masks or
text (the game's SVG reader draws paths, shapes and gradients only). Run it again after changing
a drawing; the game reads the files it writes.
"""
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
INK, FADED, PAGE, PANEL = "#2B2118", "#6B5A45", "#EFE3C6", "#E2D2AC"
SEA, BRASS, RED, MOSS, NIGHT = "#1F5E66", "#B08A3E", "#9E2B25", "#4E6B32", "#1B2233"
WOOD, WOOD_DARK = "#7A5A3A", "#4A3524"


def write(folder, name, width, height, body):
    path = os.path.join(HERE, folder)
    os.makedirs(path, exist_ok=True)
    with open(os.path.join(path, name + ".svg"), "w", encoding="utf-8") as out:
        out.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                  f'viewBox="0 0 {width} {height}">\n{body}\n</svg>\n')


def hatch(x, y, w, h, step=10, colour=INK, opacity=0.25, width=1.5):
    lines = []
    i = 0.0
    while i < w + h:
        x1, y1 = x + min(i, w), y + max(0, i - w)
        x2, y2 = x + max(0, i - h), y + min(i, h)
        lines.append(f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}"/>')
        i += step
    return (f'<g stroke="{colour}" stroke-width="{width}" stroke-opacity="{opacity}">' + "".join(lines) + "</g>")


# ---------------------------------------------------------------- ships, side view, facing right
SHIPS = {
    # hull length, hull height, masts, gun deck rows, hull wash
    "Sloop": (360, 70, 1, 1, WOOD),
    "Brigantine": (440, 80, 2, 1, WOOD),
    "Fluyt": (470, 95, 3, 1, "#8A6A44"),
    "Frigate": (520, 95, 3, 1, WOOD_DARK),
    "Galleon": (560, 115, 3, 2, "#6A4A2C"),
    "Man_O_War": (600, 125, 3, 2, WOOD_DARK),
    "GhostShip": (500, 95, 3, 1, "#4B5552"),
}


def sail(x, top, width, height, billow, ghost):
    fill = "#DAD6C2" if ghost else PAGE
    if ghost:
        # Torn: the foot of the sail is ragged.
        foot = " ".join(f"L{x + width - i * width / 6:.1f},{top + height - (14 if i % 2 else 0):.1f}" for i in range(7))
        d = f"M{x},{top} Q{x + width / 2},{top + billow} {x + width},{top} L{x + width},{top + height} {foot} Z"
    else:
        d = (f"M{x},{top} Q{x + width / 2},{top + billow} {x + width},{top} "
             f"Q{x + width + billow * 0.6},{top + height / 2} {x + width},{top + height} "
             f"Q{x + width / 2},{top + height - billow * 0.5} {x},{top + height} "
             f"Q{x + billow * 0.6},{top + height / 2} {x},{top} Z")
    seams = "".join(f'<line x1="{x + width * k / 4:.1f}" y1="{top + 6}" x2="{x + width * k / 4:.1f}" '
                    f'y2="{top + height - 6}"/>' for k in (1, 2, 3))
    return (f'<path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<g stroke="{FADED}" stroke-width="1.2" stroke-opacity="0.6">{seams}</g>')


def ship(kind, level):
    length, height, masts, decks, wash = SHIPS[kind]
    ghost = kind == "GhostShip"
    w, h = 800, 600
    waterline = 470
    left = (w - length - 150) / 2 + 20
    right = left + length
    top = waterline - height
    parts = []
    # Hull: a sheer line rising to the bow and the stern castle.
    stern_rise = 40 + decks * 14
    hull = (f"M{left - 20},{top - stern_rise} L{left + 70},{top - stern_rise} L{left + 90},{top} "
            f"L{right - 60},{top} Q{right + 20},{top - 10} {right + 60},{top - 40} "
            f"Q{right + 10},{waterline - 10} {right - 60},{waterline + 18} "
            f"L{left + 40},{waterline + 18} Q{left - 10},{waterline} {left - 20},{top - stern_rise} Z")
    parts.append(f'<path d="{hull}" fill="{wash}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    # Planking, a wale and hatching to give the hull its round.
    for k in range(1, 4):
        y = top + (waterline + 18 - top) * k / 4
        parts.append(f'<path d="M{left + 10},{y:.1f} Q{(left + right) / 2},{y + 8:.1f} {right + 10},{y - 6:.1f}" '
                     f'fill="none" stroke="{INK}" stroke-width="1.5" stroke-opacity="0.45"/>')
    wale = BRASS if level >= 5 and not ghost else INK
    parts.append(f'<path d="M{left - 14},{top + 4} L{right + 30},{top - 14}" stroke="{wale}" stroke-width="6"/>')
    parts.append(hatch(left + 40, waterline - 22, length - 100, 34, step=9, opacity=0.3))
    # Gun ports: more with each level, a second row on the great ships.
    ports = min(2 + level, 8)
    for row in range(decks):
        y = top + 20 + row * 34
        for k in range(ports):
            x = left + 110 + k * (length - 200) / max(1, ports - 1)
            parts.append(f'<rect x="{x - 11:.1f}" y="{y}" width="22" height="18" fill="{INK}" stroke="{BRASS}" stroke-width="2"/>')
            if level >= 2:
                parts.append(f'<rect x="{x - 4:.1f}" y="{y + 6}" width="16" height="6" fill="{INK}"/>')
    # Stern windows and the bowsprit.
    parts.append(f'<rect x="{left - 6}" y="{top - stern_rise + 12}" width="60" height="16" fill="{PANEL}" stroke="{INK}" stroke-width="2"/>')
    parts.append(f'<line x1="{right + 40}" y1="{top - 30}" x2="{right + 150}" y2="{top - 90}" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>')
    # Masts, yards and sails: one more course of sail per level, up to the mast's height.
    mast_top = 60
    mast_xs = [left + length * (0.5 if masts == 1 else 0.25 + 0.5 * i / (masts - 1)) for i in range(masts)]
    courses = max(1, min(4, (level + 1) // 1 if level < 4 else 4))
    courses = min(courses, 1 + level)
    for i, mx in enumerate(mast_xs):
        height_here = (top - mast_top) * (0.85 if i != len(mast_xs) // 2 else 1.0)
        mtop = top - height_here
        parts.append(f'<line x1="{mx:.1f}" y1="{top + 10}" x2="{mx:.1f}" y2="{mtop:.1f}" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>')
        course_h = height_here / 4.6
        shown = min(courses, 4)
        for c in range(shown):
            width = 170 - c * 30 - (10 if masts > 2 else 0)
            sy = top - 30 - (c + 1) * course_h * 1.02
            parts.append(f'<line x1="{mx - width / 2 - 6:.1f}" y1="{sy:.1f}" x2="{mx + width / 2 + 6:.1f}" y2="{sy:.1f}" stroke="{INK}" stroke-width="4"/>')
            parts.append(sail(mx - width / 2, sy, width, course_h * 0.92, 14 + c * 2, ghost))
        # Rigging to the rails.
        parts.append(f'<g stroke="{INK}" stroke-width="1.5" stroke-opacity="0.6">'
                     f'<line x1="{mx:.1f}" y1="{mtop:.1f}" x2="{mx - 90:.1f}" y2="{top}"/>'
                     f'<line x1="{mx:.1f}" y1="{mtop:.1f}" x2="{mx + 90:.1f}" y2="{top}"/></g>')
        if i == len(mast_xs) - 1 or masts == 1:
            colour = "#3B4240" if ghost else (RED if level >= 3 else SEA)
            parts.append(f'<path d="M{mx:.1f},{mtop:.1f} L{mx + 60:.1f},{mtop + 12:.1f} L{mx:.1f},{mtop + 26:.1f} Z" '
                         f'fill="{colour}" stroke="{INK}" stroke-width="2"/>')
    # A jib from the bowsprit.
    parts.append(sail_jib(right + 140, top - 86, mast_xs[-1], top - (top - mast_top) * 0.42, top - 24, ghost))
    # Level pennants on the stern: one brass mark per level.
    for k in range(level):
        parts.append(f'<circle cx="{left + 6 + k * 14}" cy="{top - stern_rise - 14}" r="5" fill="{BRASS}" stroke="{INK}" stroke-width="1.5"/>')
    if ghost:
        parts.append(f'<g fill="none" stroke="#7F9C8E" stroke-width="2" stroke-opacity="0.7">'
                     f'<path d="M{left + 60},{top - 200} q30,-20 60,0 t60,0"/><path d="M{right - 180},{top - 250} q30,-20 60,0 t60,0"/></g>')
    write("ship", f"{kind}_{level}", w, h, "\n".join(parts))


def sail_jib(tip_x, tip_y, mast_x, head_y, foot_y, ghost):
    fill = "#DAD6C2" if ghost else PAGE
    return (f'<path d="M{tip_x},{tip_y} L{mast_x + 20:.1f},{head_y:.1f} Q{mast_x + 50:.1f},{(head_y + foot_y) / 2:.1f} '
            f'{mast_x + 40:.1f},{foot_y:.1f} Z" fill="{fill}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')


# ---------------------------------------------------------------- sea and sky by weather and hour
SKIES = {
    "Clean": ("#D9E4DC", "#EFE3C6"),
    "Cloudy": ("#C9C8BC", "#E2D9C0"),
    "Rain": ("#9FA6A6", "#CFC8B3"),
    "Storm": ("#4A5260", "#8C8A80"),
    "Fog": ("#DCD8CB", "#E8E0CC"),
}


def sky(weather, hour):
    w, h = 916, 560
    top, bottom = SKIES[weather]
    if hour == "Night":
        top, bottom = NIGHT, "#34405A"
    elif hour == "Dusk":
        top, bottom = "#7D6A78", "#E3B98A"
    parts = [
        '<defs><linearGradient id="air" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>'
        '<linearGradient id="water" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{SEA if hour != "Night" else "#13343A"}"/>'
        f'<stop offset="1" stop-color="{"#174850" if hour != "Night" else NIGHT}"/></linearGradient></defs>',
        f'<rect width="{w}" height="{h}" fill="url(#air)"/>',
    ]
    horizon = 330
    if weather in ("Clean", "Fog") and hour == "Day":
        parts.append(f'<circle cx="720" cy="110" r="54" fill="#E9C878" stroke="{BRASS}" stroke-width="4"/>')
        for k in range(12):
            a = k * math.pi / 6
            parts.append(f'<line x1="{720 + 70 * math.cos(a):.1f}" y1="{110 + 70 * math.sin(a):.1f}" '
                         f'x2="{720 + 92 * math.cos(a):.1f}" y2="{110 + 92 * math.sin(a):.1f}" stroke="{BRASS}" stroke-width="3"/>')
    if hour == "Night":
        parts.append(f'<circle cx="700" cy="100" r="40" fill="{PAGE}"/><circle cx="718" cy="90" r="36" fill="{top}"/>')
        rng = random.Random(7)
        for _ in range(40):
            parts.append(f'<circle cx="{rng.uniform(10, w - 10):.0f}" cy="{rng.uniform(10, horizon - 60):.0f}" r="{rng.uniform(1, 2.6):.1f}" fill="{PAGE}" fill-opacity="0.8"/>')
    if hour == "Dusk":
        parts.append(f'<circle cx="650" cy="{horizon - 10}" r="70" fill="#E39A5A" fill-opacity="0.85"/>')
    clouds = {"Clean": 2, "Cloudy": 5, "Rain": 6, "Storm": 7, "Fog": 3}[weather]
    rng = random.Random(hash(weather) % 1000 + len(hour))
    cloud_fill = {"Storm": "#2F3542", "Rain": "#7A8084"}.get(weather, PAGE)
    for k in range(clouds):
        cx, cy = 60 + k * (w - 120) / max(1, clouds - 1), rng.uniform(50, 170)
        s = rng.uniform(0.8, 1.4)
        parts.append(f'<g fill="{cloud_fill}" stroke="{INK}" stroke-width="2" stroke-opacity="0.5">'
                     f'<ellipse cx="{cx:.0f}" cy="{cy:.0f}" rx="{70 * s:.0f}" ry="{26 * s:.0f}"/>'
                     f'<ellipse cx="{cx - 30 * s:.0f}" cy="{cy - 16 * s:.0f}" rx="{36 * s:.0f}" ry="{24 * s:.0f}"/>'
                     f'<ellipse cx="{cx + 26 * s:.0f}" cy="{cy - 22 * s:.0f}" rx="{40 * s:.0f}" ry="{28 * s:.0f}"/></g>')
    parts.append(f'<rect y="{horizon}" width="{w}" height="{h - horizon}" fill="url(#water)"/>')
    # Rows of swell, closer rows larger; a storm throws white crests.
    rough = {"Clean": 0.5, "Fog": 0.4, "Cloudy": 0.8, "Rain": 1.1, "Storm": 1.8}[weather]
    for row in range(7):
        y = horizon + 14 + row * row * 5.5 + row * 10
        amp = (3 + row * 2.2) * rough
        span = 40 + row * 16
        d = f"M-20,{y:.1f} " + " ".join(f"q{span / 2:.1f},{-amp:.1f} {span:.1f},0" for _ in range(int(w / span) + 3))
        crest = PAGE if weather == "Storm" else "#9CC0BE"
        parts.append(f'<path d="{d}" fill="none" stroke="{crest}" stroke-width="{1.5 + row * 0.5:.1f}" stroke-opacity="{0.35 + row * 0.06:.2f}"/>')
    if weather in ("Rain", "Storm"):
        rng = random.Random(3)
        drops = "".join(f'<line x1="{x:.0f}" y1="{y:.0f}" x2="{x - 12:.0f}" y2="{y + 34:.0f}"/>'
                        for x, y in ((rng.uniform(0, w + 40), rng.uniform(0, h)) for _ in range(90 if weather == "Storm" else 60)))
        parts.append(f'<g stroke="{PAGE if hour == "Night" else "#5E6A70"}" stroke-width="2" stroke-opacity="0.55">{drops}</g>')
    if weather == "Storm":
        parts.append(f'<path d="M300,40 L270,150 L300,150 L260,270 L340,130 L305,130 L330,40 Z" fill="#F2E6B0" stroke="{INK}" stroke-width="2"/>')
    if weather == "Fog":
        for k in range(4):
            parts.append(f'<rect x="-20" y="{horizon - 70 + k * 40}" width="{w + 40}" height="34" rx="17" fill="{PAGE}" fill-opacity="0.45"/>')
    write("sky", f"{weather}_{hour}", w, h, "\n".join(parts))


# ---------------------------------------------------------------- figures: crew and enemies
PROPS = {
    "Buccaneer": "cutlass", "Renegade": "pistol", "Harpooner": "harpoon", "Gunner": "musket",
    "Navigator": "spyglass", "Butcher": "cleaver", "Rogue": "dagger", "Nomad": "staff",
    "Carpenter": "hammer",
}
COATS = {
    "Buccaneer": RED, "Renegade": "#3E4A5A", "Harpooner": SEA, "Gunner": "#5A4A7A", "Navigator": "#2E4A3A",
    "Butcher": "#8A5A3A", "Rogue": "#3A3A3A", "Nomad": "#A0783A", "Carpenter": MOSS,
}


def prop(kind, hand_x, hand_y, facing):
    f = facing
    if kind == "cutlass":
        return (f'<path d="M{hand_x},{hand_y} q{40 * f},-30 {70 * f},-90" fill="none" stroke="#B9B4A4" stroke-width="8" stroke-linecap="round"/>'
                f'<path d="M{hand_x},{hand_y} q{40 * f},-30 {70 * f},-90" fill="none" stroke="{INK}" stroke-width="2"/>'
                f'<rect x="{hand_x - 12}" y="{hand_y - 4}" width="24" height="8" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>')
    if kind == "pistol":
        return (f'<rect x="{hand_x - (0 if f > 0 else 44)}" y="{hand_y - 10}" width="44" height="10" fill="{INK}"/>'
                f'<rect x="{hand_x - 6}" y="{hand_y - 6}" width="12" height="22" fill="{WOOD}" stroke="{INK}" stroke-width="2"/>')
    if kind == "harpoon":
        tip = hand_x + 30 * f
        return (f'<line x1="{hand_x - 20 * f}" y1="{hand_y + 60}" x2="{tip}" y2="{hand_y - 150}" stroke="{WOOD}" stroke-width="7"/>'
                f'<path d="M{tip - 12},{hand_y - 140} L{tip + 2 * f},{hand_y - 180} L{tip + 14},{hand_y - 138} Z" fill="#B9B4A4" stroke="{INK}" stroke-width="2"/>')
    if kind == "musket":
        return (f'<line x1="{hand_x - 40 * f}" y1="{hand_y + 20}" x2="{hand_x + 90 * f}" y2="{hand_y - 30}" stroke="{WOOD}" stroke-width="9"/>'
                f'<line x1="{hand_x}" y1="{hand_y}" x2="{hand_x + 90 * f}" y2="{hand_y - 30}" stroke="{INK}" stroke-width="4"/>')
    if kind == "spyglass":
        return (f'<line x1="{hand_x}" y1="{hand_y}" x2="{hand_x + 50 * f}" y2="{hand_y - 40}" stroke="{BRASS}" stroke-width="12" stroke-linecap="round"/>'
                f'<line x1="{hand_x}" y1="{hand_y}" x2="{hand_x + 50 * f}" y2="{hand_y - 40}" stroke="{INK}" stroke-width="2"/>')
    if kind == "cleaver":
        return (f'<line x1="{hand_x}" y1="{hand_y}" x2="{hand_x}" y2="{hand_y - 30}" stroke="{WOOD}" stroke-width="7"/>'
                f'<path d="M{hand_x - 4 * f},{hand_y - 30} l{40 * f},-6 l0,-34 l{-40 * f},0 Z" fill="#B9B4A4" stroke="{INK}" stroke-width="2"/>')
    if kind == "dagger":
        return (f'<path d="M{hand_x},{hand_y} L{hand_x + 36 * f},{hand_y - 40}" stroke="#B9B4A4" stroke-width="6" stroke-linecap="round"/>'
                f'<circle cx="{hand_x}" cy="{hand_y}" r="6" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>')
    if kind == "staff":
        return (f'<line x1="{hand_x}" y1="{hand_y + 110}" x2="{hand_x + 8 * f}" y2="{hand_y - 110}" stroke="{WOOD}" stroke-width="8" stroke-linecap="round"/>'
                f'<circle cx="{hand_x + 8 * f}" cy="{hand_y - 116}" r="10" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>')
    # hammer
    return (f'<line x1="{hand_x}" y1="{hand_y}" x2="{hand_x + 20 * f}" y2="{hand_y - 60}" stroke="{WOOD}" stroke-width="7"/>'
            f'<rect x="{hand_x + 20 * f - 20}" y="{hand_y - 76}" width="40" height="20" fill="#7E7A70" stroke="{INK}" stroke-width="2"/>')


def figure(cls, facing=1, seed=0, enemy=False, scale=1.0):
    """A standing figure, 300 x 420, feet at the bottom centre; facing 1 looks right."""
    rng = random.Random(seed)
    f = facing
    coat = COATS[cls] if not enemy else ["#5A2A22", "#3A3A44", "#4A4030", "#2E3A30", "#5A4A30"][seed % 5]
    skin = ["#D8B48A", "#B88A5E", "#8E6240", "#E2C29C"][seed % 4]
    cx = 150
    parts = [f'<ellipse cx="{cx}" cy="410" rx="70" ry="9" fill="{INK}" fill-opacity="0.25"/>']
    # Legs and boots.
    parts.append(f'<path d="M{cx - 26},250 L{cx - 34},395 L{cx - 8},395 L{cx},290 L{cx + 8},395 L{cx + 34},395 L{cx + 26},250 Z" fill="#4A3A2C" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    parts.append(f'<path d="M{cx - 40},380 h34 v22 h-40 Z M{cx + 6},380 h34 v22 h-34 Z" fill="{INK}"/>')
    # Coat with its skirt and a belt.
    parts.append(f'<path d="M{cx - 44},130 Q{cx},112 {cx + 44},130 L{cx + 56},300 Q{cx},318 {cx - 56},300 Z" fill="{coat}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    parts.append(hatch(cx - 50, 200, 100, 100, step=9, opacity=0.22))
    parts.append(f'<rect x="{cx - 46}" y="222" width="92" height="14" fill="{WOOD_DARK}" stroke="{INK}" stroke-width="2"/>'
                 f'<rect x="{cx - 9}" y="220" width="18" height="18" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>')
    # Arms: the back one hangs, the front one holds the prop forward.
    parts.append(f'<path d="M{cx - 40 * f},140 Q{cx - 62 * f},200 {cx - 50 * f},250" fill="none" stroke="{coat}" stroke-width="22" stroke-linecap="round"/>')
    hand_x, hand_y = cx + 62 * f, 210
    parts.append(f'<path d="M{cx + 36 * f},140 Q{cx + 64 * f},170 {hand_x},{hand_y}" fill="none" stroke="{INK}" stroke-width="26" stroke-linecap="round"/>'
                 f'<path d="M{cx + 36 * f},140 Q{cx + 64 * f},170 {hand_x},{hand_y}" fill="none" stroke="{coat}" stroke-width="20" stroke-linecap="round"/>')
    parts.append(prop(PROPS[cls], hand_x, hand_y, f))
    parts.append(f'<circle cx="{hand_x}" cy="{hand_y}" r="10" fill="{skin}" stroke="{INK}" stroke-width="2"/>')
    # Head, a beard for some, an eye patch for others, and a hat by class.
    parts.append(f'<circle cx="{cx + 4 * f}" cy="92" r="34" fill="{skin}" stroke="{INK}" stroke-width="3"/>')
    parts.append(f'<circle cx="{cx + 16 * f}" cy="86" r="3.5" fill="{INK}"/>')
    if enemy and seed % 3 == 0:
        parts.append(f'<path d="M{cx - 24 * f},110 Q{cx + 4 * f},150 {cx + 34 * f},104 Q{cx + 10 * f},118 {cx - 24 * f},110 Z" fill="{["#3A2A1A", RED, "#7A7A70"][seed % 3 if seed % 3 else rng.randint(0, 2)]}" stroke="{INK}" stroke-width="2"/>')
    if enemy and seed % 4 == 1:
        parts.append(f'<path d="M{cx - 26},76 L{cx + 34},82" stroke="{INK}" stroke-width="3"/><circle cx="{cx + 16 * f}" cy="86" r="8" fill="{INK}"/>')
    hat = seed % 3 if enemy else list(PROPS).index(cls) % 3
    if hat == 0:  # tricorne
        parts.append(f'<path d="M{cx - 50},70 Q{cx + 4},20 {cx + 58},70 Q{cx + 4},52 {cx - 50},70 Z" fill="{INK}"/>'
                     f'<path d="M{cx - 50},70 Q{cx + 4},58 {cx + 58},70" stroke="{BRASS}" stroke-width="3" fill="none"/>')
    elif hat == 1:  # bandana
        parts.append(f'<path d="M{cx - 34},80 Q{cx},42 {cx + 36},78 Z" fill="{RED if not enemy else "#3A3A44"}" stroke="{INK}" stroke-width="2"/>'
                     f'<path d="M{cx - 34 * f},80 l{-22 * f},14 l{6 * f},-18 Z" fill="{RED if not enemy else "#3A3A44"}" stroke="{INK}" stroke-width="2"/>')
    else:  # cap
        parts.append(f'<path d="M{cx - 32},76 Q{cx + 4},40 {cx + 38},76 Z" fill="{FADED}" stroke="{INK}" stroke-width="2"/>'
                     f'<path d="M{cx + 4 * f},76 l{44 * f},4" stroke="{INK}" stroke-width="5"/>')
    body = "\n".join(parts)
    return body


def figures():
    for cls in PROPS:
        write("figure", cls, 300, 420, figure(cls))
    enemy_rows = [
        ("HarbourDrunk", "Butcher"), ("Cutpurse", "Rogue"), ("BilgeBosun", "Buccaneer"), ("Smuggler", "Butcher"),
        ("PressGang", "Gunner"), ("Wrecker", "Nomad"), ("Marine", "Gunner"), ("Corsair", "Renegade"),
        ("Overseer", "Butcher"), ("IslandChief", "Nomad"), ("Privateer", "Buccaneer"), ("MadSurgeon", "Butcher"),
        ("Redbeard", "Buccaneer"), ("DrownedCaptain", "Navigator"), ("SeaWitch", "Rogue"),
    ]
    for seed, (name, cls) in enumerate(enemy_rows):
        write("enemy", name, 300, 420, figure(cls, facing=1, seed=seed + 1, enemy=True))
    for cls in PROPS:
        write("enemy", "Mutineer_" + cls, 300, 420, figure(cls, facing=1, seed=list(PROPS).index(cls) + 20, enemy=True))


# ---------------------------------------------------------------- captains' engraved plates
def plates():
    for index, cls in enumerate(PROPS):
        parts = [
            '<defs><radialGradient id="plate" cx="0.5" cy="0.4" r="0.7">'
            f'<stop offset="0" stop-color="{PAGE}"/><stop offset="1" stop-color="{PANEL}"/></radialGradient></defs>',
            f'<rect x="6" y="6" width="388" height="488" rx="24" fill="{BRASS}" stroke="{INK}" stroke-width="4"/>',
            f'<rect x="24" y="24" width="352" height="452" rx="14" fill="url(#plate)" stroke="{INK}" stroke-width="3"/>',
            f'<ellipse cx="200" cy="240" rx="150" ry="196" fill="none" stroke="{INK}" stroke-width="2" stroke-opacity="0.6"/>',
        ]
        # Engraving lines behind the bust.
        for k in range(26):
            y = 60 + k * 15
            parts.append(f'<line x1="60" y1="{y}" x2="340" y2="{y}" stroke="{INK}" stroke-width="1" stroke-opacity="0.18"/>')
        # The bust fills the plate; a frame with a hole drawn over it trims the rest.
        parts.append(f'<g transform="translate(-40,40) scale(1.6)">{figure(cls, facing=1, seed=index)}</g>')
        parts.append(f'<path fill-rule="evenodd" fill="{BRASS}" stroke="{INK}" stroke-width="3" '
                     f'd="M0,0 H400 V500 H0 Z M24,24 V476 H376 V24 Z"/>')
        parts.append(f'<rect x="6" y="6" width="388" height="488" rx="24" fill="none" stroke="{INK}" stroke-width="4"/>')
        for corner_x, corner_y in ((40, 40), (360, 40), (40, 460), (360, 460)):
            parts.append(f'<circle cx="{corner_x}" cy="{corner_y}" r="8" fill="{BRASS}" stroke="{INK}" stroke-width="2"/>')
        write("plate", cls, 400, 500, "\n".join(parts))


# ---------------------------------------------------------------- the die
PIPS = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
        5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)], 6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}


def dice():
    for n, pips in PIPS.items():
        parts = [f'<rect x="26" y="34" width="200" height="200" rx="34" fill="{INK}" fill-opacity="0.3"/>',
                 f'<rect x="14" y="14" width="200" height="200" rx="34" fill="#F6EEDB" stroke="{INK}" stroke-width="6"/>',
                 f'<path d="M40,30 Q114,18 188,30" stroke="#FFFFFF" stroke-width="6" stroke-opacity="0.7" fill="none" stroke-linecap="round"/>']
        for px, py in pips:
            parts.append(f'<circle cx="{114 + px * 52}" cy="{114 + py * 52}" r="17" fill="{RED if n == 1 else INK}"/>')
        write("dice", f"die_{n}", 240, 240, "\n".join(parts))


# ---------------------------------------------------------------- the port: a quay with its buildings
def building(kind):
    w, h = 420, 380
    parts = [f'<rect x="40" y="120" width="340" height="240" fill="{PANEL}" stroke="{INK}" stroke-width="4"/>',
             hatch(40, 120, 340, 240, step=14, opacity=0.15)]
    roof = {"tavern": RED, "clinic": MOSS, "shipyard": SEA}[kind]
    parts.append(f'<path d="M20,130 L210,20 L400,130 Z" fill="{roof}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>')
    parts.append(hatch(120, 50, 180, 70, step=10, opacity=0.3))
    parts.append(f'<rect x="170" y="250" width="80" height="110" fill="{WOOD_DARK}" stroke="{INK}" stroke-width="3"/>')
    for wx in (80, 300):
        parts.append(f'<rect x="{wx}" y="180" width="50" height="60" fill="#E9C878" stroke="{INK}" stroke-width="3"/>'
                     f'<line x1="{wx + 25}" y1="180" x2="{wx + 25}" y2="240" stroke="{INK}" stroke-width="2"/>')
    # The sign over the door tells the house without words.
    parts.append(f'<rect x="160" y="150" width="100" height="70" rx="8" fill="{PAGE}" stroke="{BRASS}" stroke-width="4"/>')
    if kind == "tavern":
        parts.append(f'<path d="M188,168 h36 v36 h-36 Z" fill="{BRASS}" stroke="{INK}" stroke-width="3"/><path d="M224,176 q16,0 16,10 q0,10 -16,10" fill="none" stroke="{INK}" stroke-width="3"/>')
    elif kind == "clinic":
        parts.append(f'<path d="M198,164 h24 v14 h14 v24 h-14 v14 h-24 v-14 h-14 v-24 h14 Z" fill="{RED}" stroke="{INK}" stroke-width="2"/>')
    else:
        parts.append(f'<circle cx="210" cy="185" r="24" fill="none" stroke="{INK}" stroke-width="5"/><path d="M210,161 v48 M186,185 h48" stroke="{INK}" stroke-width="4"/>')
    write("port", kind, w, h, "\n".join(parts))


def quay():
    w, h = 916, 400
    parts = ['<defs><linearGradient id="harbour" x1="0" y1="0" x2="0" y2="1">'
             f'<stop offset="0" stop-color="{SEA}"/><stop offset="1" stop-color="#174850"/></linearGradient></defs>',
             f'<rect width="{w}" height="{h}" fill="#DCE3D8"/>',
             f'<rect y="250" width="{w}" height="150" fill="url(#harbour)"/>',
             f'<rect y="230" width="{w}" height="40" fill="#9A8A70" stroke="{INK}" stroke-width="3"/>']
    for x in range(0, w, 60):
        parts.append(f'<line x1="{x}" y1="230" x2="{x}" y2="270" stroke="{INK}" stroke-width="1.5" stroke-opacity="0.5"/>')
    for x in (120, 460, 800):
        parts.append(f'<rect x="{x}" y="214" width="18" height="30" rx="6" fill="{INK}"/>')
    for row in range(4):
        y = 290 + row * 26
        d = f"M-10,{y} " + " ".join("q20,-6 40,0" for _ in range(25))
        parts.append(f'<path d="{d}" fill="none" stroke="#9CC0BE" stroke-width="2" stroke-opacity="0.6"/>')
    parts.append(f'<path d="M0,120 Q200,60 420,110 T916,90 L916,230 L0,230 Z" fill="#CFC2A0" stroke="{INK}" stroke-width="2" stroke-opacity="0.5"/>')
    write("port", "quay", w, h, "\n".join(parts))


if __name__ == "__main__":
    for kind in SHIPS:
        for level in range(1, (4 if kind in ("Sloop", "GhostShip") else 5) + 1):
            ship(kind, level)
    for weather in SKIES:
        for hour in ("Day", "Dusk", "Night"):
            sky(weather, hour)
    figures()
    plates()
    dice()
    for kind in ("tavern", "clinic", "shipyard"):
        building(kind)
    quay()
