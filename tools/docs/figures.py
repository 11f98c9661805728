#!/usr/bin/python3
"""The figures of the help, the tutorial and the manual, drawn as SVG.

    tools/docs/figures.py OUTDIR

Every figure is computed from the geometry it shows (the plots and CPA figures from the
vessels' positions, courses and speeds), so a figure and the numbers in the text agree.
make_docs.py calls this and turns the SVGs into PNG pictures for the compiled help.
"""

import math
import os
import sys

GREEN = "#00ff00"
DIM_GREEN = "#008a00"
INK = "#1a1a1a"
BLUE = "#1f5fbf"
RED = "#c62828"
GREY = "#777777"
FONT = "DejaVu Sans, sans-serif"
MARKER_COLOURS = {"ink": INK, "blue": BLUE, "red": RED, "green": GREEN, "grey": GREY}


class Svg:
    def __init__(self, width, height, background=None):
        self.width, self.height = width, height
        self.parts = []
        if background:
            self.rect(0, 0, width, height, fill=background, stroke="none")

    def add(self, text):
        self.parts.append(text)

    def line(self, x1, y1, x2, y2, stroke=INK, width=1.5, dash=None, marker=None):
        extra = f' stroke-dasharray="{dash}"' if dash else ""
        self.add(f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{stroke}" '
                 f'stroke-width="{width}"{extra}/>')
        if marker:
            self.arrowhead(x1, y1, x2, y2, MARKER_COLOURS[marker], 6 + 2 * width)

    def arrowhead(self, x1, y1, x2, y2, colour, size):
        """A filled head at (x2, y2) pointing from (x1, y1); drawn as a polygon, which every
        SVG renderer shows alike (markers are not)."""
        length = math.hypot(x2 - x1, y2 - y1)
        if length == 0:
            return
        ux, uy = (x2 - x1) / length, (y2 - y1) / length
        bx, by = x2 - ux * size, y2 - uy * size
        self.polygon([(x2, y2), (bx - uy * size * 0.45, by + ux * size * 0.45),
                      (bx + uy * size * 0.45, by - ux * size * 0.45)], fill=colour)

    def circle(self, cx, cy, r, stroke=INK, width=1.5, fill="none", dash=None):
        extra = f' stroke-dasharray="{dash}"' if dash else ""
        self.add(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" stroke="{stroke}" stroke-width="{width}" '
                 f'fill="{fill}"{extra}/>')

    def rect(self, x, y, w, h, stroke=INK, fill="none", width=1):
        self.add(f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" stroke="{stroke}" '
                 f'stroke-width="{width}" fill="{fill}"/>')

    def polygon(self, points, fill=INK, stroke="none"):
        pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
        self.add(f'<polygon points="{pts}" fill="{fill}" stroke="{stroke}"/>')

    def path(self, d, stroke=INK, width=1.5, fill="none"):
        self.add(f'<path d="{d}" stroke="{stroke}" stroke-width="{width}" fill="{fill}"/>')

    def text(self, x, y, s, size=13, fill=INK, anchor="start", weight="normal"):
        s = s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
        self.add(f'<text x="{x:.1f}" y="{y:.1f}" font-family="{FONT}" font-size="{size}" fill="{fill}" '
                 f'text-anchor="{anchor}" font-weight="{weight}">{s}</text>')

    def save(self, path):
        with open(path, "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                    f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                    f'viewBox="0 0 {self.width} {self.height}">\n' + "\n".join(self.parts) + "\n</svg>\n")


def polar(cx, cy, r, bearing):
    """Screen point at a bearing (degrees clockwise from up) and distance from a centre."""
    a = math.radians(bearing)
    return cx + r * math.sin(a), cy - r * math.cos(a)


def scope(svg, cx, cy, r, rings=4, ticks=True, ring_radii=None):
    """A radar screen of radius r; rings equally spaced out to its edge, or at ring_radii."""
    svg.circle(cx, cy, r + 6, stroke="#555555", width=6, fill="#000000")
    for radius in ring_radii or [r * i / rings for i in range(1, rings + 1)]:
        svg.circle(cx, cy, radius, stroke=DIM_GREEN, width=1)
    if ticks:
        for b in range(0, 360, 10):
            x1, y1 = polar(cx, cy, r, b)
            x2, y2 = polar(cx, cy, r - (8 if b % 30 == 0 else 4), b)
            svg.line(x1, y1, x2, y2, stroke=GREEN, width=1)


def echo(svg, cx, cy, r, bearing, rng, length=7, width=4):
    x, y = polar(cx, cy, r, bearing) if rng is None else polar(cx, cy, rng, bearing)
    dx, dy = math.cos(math.radians(bearing)) * length / 2, math.sin(math.radians(bearing)) * length / 2
    svg.line(x - dx, y - dy, x + dx, y + dy, stroke=GREEN, width=width)


def radar_display(out):
    """The radar screen with its marks and readouts, as the simulator shows it on its 3 nm
    scale: five rings 0.5 nm apart (the last at 2.5 nm, inside the edge)."""
    svg = Svg(680, 460, "#ffffff")
    cx, cy, r = 230, 230, 190
    range_nm, ring_nm, rings = 3, 0.5, 5
    per_nm = r / range_nm
    vrm_nm, ebl = 1.65, 60
    scope(svg, cx, cy, r, ring_radii=[k * ring_nm * per_nm for k in range(1, rings + 1)])
    # land along the upper left, with its shadow
    for b in range(300, 346, 2):
        echo(svg, cx, cy, r, b, r * (0.78 + 0.05 * math.sin(b / 5.0)), length=6, width=5)
    vessel = (ebl, vrm_nm * per_nm)   # the echo the EBL and the VRM are laid on
    for b, d in (vessel, (140, 0.35 * r), (200, 0.7 * r)):
        echo(svg, cx, cy, r, b, d, length=8, width=5)
    # heading line (SHL), EBL and VRM
    svg.line(cx, cy, cx, cy - r, stroke=GREEN, width=1.5)
    ex, ey = polar(cx, cy, r, ebl)
    svg.line(cx, cy, ex, ey, stroke=GREEN, width=1.5, dash="3,4")
    svg.circle(cx, cy, vrm_nm * per_nm, stroke=GREEN, width=1.2)
    svg.text(cx - r + 4, cy - r + 10, "Heads-up 000", 12, GREEN)
    svg.text(cx - r + 4, cy - r + 26, f"RANGE {range_nm:g}", 12, GREEN)
    svg.text(cx - r + 4, cy - r + 42, f"RR {ring_nm:g}", 12, GREEN)
    svg.text(cx - r + 4, cy + r - 20, f"EBL {ebl:03d} R", 12, GREEN)
    svg.text(cx - r + 4, cy + r - 4, f"VRM {vrm_nm:.2f}", 12, GREEN)
    svg.text(cx + r - 2, cy + r - 20, "Course 000", 12, GREEN, "end")
    svg.text(cx + r - 2, cy + r - 4, "Speed 10.0 kt", 12, GREEN, "end")
    svg.text(cx + r - 2, cy - r + 10, "Plot ON Continuous", 12, GREEN, "end")
    # callouts: a dot where a leader meets a line; a leader to an echo stops short of it
    labels = [
        ((cx, cy - r + 40), "heading line (SHL)", (470, 40), True),
        (polar(cx, cy, r * 0.8, ebl), "EBL: dotted bearing line", (470, 110), True),
        (polar(cx, cy, vrm_nm * per_nm, 100), "VRM: range ring you move", (470, 180), True),
        (polar(cx, cy, 4 * ring_nm * per_nm, 180), "fixed range rings", (470, 250), True),
        (polar(cx, cy, vessel[1], vessel[0]), "echo of a vessel", (470, 320), False),
        (polar(cx, cy, r * 0.8, 320), "land echoes", (470, 390), True),
    ]
    for (px, py), label, (lx, ly), on_line in labels:
        sx, sy = lx - 6, ly - 4
        if not on_line:
            gap = 10 / math.hypot(sx - px, sy - py)
            px, py = px + (sx - px) * gap, py + (sy - py) * gap
        svg.line(sx, sy, px, py, stroke=GREY, width=1)
        if on_line:
            svg.circle(px, py, 2.5, stroke=GREY, fill=GREY)
        svg.text(lx, ly, label, 13)
    svg.save(os.path.join(out, "radar_display.svg"))


def heading_modes(out):
    """The same situation in North-up, Heads-up and Course-up."""
    svg = Svg(740, 300, "#ffffff")
    course = 40
    land = [(b, 0.75) for b in range(330, 360, 3)] + [(b, 0.75) for b in range(0, 20, 3)]
    target = (110, 0.5)
    modes = [("North-up", 0, "north at the top, heading line at 040"),
             ("Heads-up", course, "the heading at the top"),
             ("Course-up", course, "the course chosen at the top")]
    for i, (name, rotation, note) in enumerate(modes):
        cx, cy, r = 125 + i * 245, 140, 95
        scope(svg, cx, cy, r, rings=3, ticks=False)
        for b, d in land:
            echo(svg, cx, cy, r, b - rotation, r * d, length=5, width=5)
        echo(svg, cx, cy, r, target[0] - rotation, r * target[1], length=7, width=4)
        hx, hy = polar(cx, cy, r, course - rotation)
        svg.line(cx, cy, hx, hy, stroke=GREEN, width=1.5)
        nx, ny = polar(cx, cy, r + 16, -rotation)
        svg.text(nx, ny + 4, "N", 12, BLUE, "middle", "bold")
        svg.text(cx, 266, name, 15, INK, "middle", "bold")
        svg.text(cx, 286, note, 11, GREY, "middle")
    svg.save(os.path.join(out, "heading_modes.svg"))


def measuring(out):
    """Range with the VRM to the near edge, bearing with the EBL through the centre of the echo."""
    svg = Svg(520, 360, "#ffffff")
    cx, cy, r = 180, 180, 150
    scope(svg, cx, cy, r, rings=3)
    bearing, rng = 90, 0.5
    x, y = polar(cx, cy, r * rng, bearing)
    svg.line(x - 0.5, y, x + 14, y, stroke=GREEN, width=9)
    svg.circle(cx, cy, r * rng - 4.5, stroke=GREEN, width=1.2)
    ex, ey = polar(cx, cy, r, bearing)
    svg.line(cx, cy, ex, ey, stroke=GREEN, width=1.2, dash="3,4")
    svg.line(cx, cy, cx, cy - r, stroke=GREEN, width=1.2)
    svg.text(cx - 62, cy + r - 22, "EBL 090  VRM 1.50", 12, GREEN)
    svg.line(350, 80, x - 3, y - 8, stroke=GREY, width=1)
    svg.text(352, 78, "VRM on the near edge", 13)
    svg.text(352, 96, "of the echo: the range", 13)
    svg.line(350, 250, (cx + ex) / 2 + 40, ey, stroke=GREY, width=1)
    svg.text(352, 256, "EBL through the middle", 13)
    svg.text(352, 274, "of the echo: the bearing", 13)
    svg.save(os.path.join(out, "measuring.svg"))


def shadow(out):
    """Radar shadow: high land hides what lies behind it."""
    svg = Svg(640, 240, "#ffffff")
    sea = 150
    svg.rect(0, sea, 640, 90, stroke="none", fill="#a8d0e8")
    svg.path("M 300 150 L 360 70 L 420 60 L 470 95 L 520 150 Z", stroke=INK, width=1.2, fill="#e0c890")
    svg.path("M 560 150 L 590 110 L 620 150 Z", stroke=INK, width=1.2, fill="#e0c890")
    svg.path("M 40 150 L 60 140 L 90 140 L 110 150 Z", stroke=INK, width=1.2, fill="#555555")
    ax, ay = 75, 128
    svg.circle(ax, ay, 4, stroke=RED, fill=RED)
    for tx, ty in ((300, 150), (360, 70), (420, 60)):
        svg.line(ax, ay, tx, ty, stroke=RED, width=1, dash="4,3")
    svg.line(ax, ay, 640, ay + (60 - ay) * (640 - ax) / (420 - ax), stroke=RED, width=1, dash="4,3")
    svg.text(ax, 176, "your radar", 12, INK, "middle")
    svg.text(380, 48, "the slope facing you echoes", 12, INK, "middle")
    svg.text(575, 96, "hidden", 12, RED, "middle")
    svg.text(575, 200, "in shadow: no echo", 12, RED, "middle")
    svg.save(os.path.join(out, "shadow.svg"))


class Plot:
    """A plotting sheet in nautical miles around the own ship, north up."""

    def __init__(self, svg, cx, cy, scale):
        self.svg, self.cx, self.cy, self.scale = svg, cx, cy, scale

    def xy(self, east, north):
        return self.cx + east * self.scale, self.cy - north * self.scale

    def line(self, a, b, **kw):
        (x1, y1), (x2, y2) = self.xy(*a), self.xy(*b)
        self.svg.line(x1, y1, x2, y2, **kw)

    def dot(self, p, colour=INK, r=3.5):
        x, y = self.xy(*p)
        self.svg.circle(x, y, r, stroke=colour, fill=colour)

    def label(self, p, s, dx=6, dy=-6, **kw):
        x, y = self.xy(*p)
        self.svg.text(x + dx, y + dy, s, **kw)


def velocity(course, speed):
    return speed * math.sin(math.radians(course)), speed * math.cos(math.radians(course))


def relative_motion(own_course, own_speed, rel_pos, tgt_course, tgt_speed):
    """Time (hours) and relative position of the closest approach."""
    ve, vn = velocity(tgt_course, tgt_speed)
    oe, on = velocity(own_course, own_speed)
    re_, rn = ve - oe, vn - on
    v2 = re_ * re_ + rn * rn
    t = -(rel_pos[0] * re_ + rel_pos[1] * rn) / v2
    return t, (rel_pos[0] + re_ * t, rel_pos[1] + rn * t), (re_, rn)


def relative_plot(out):
    """A relative plot: O and A six minutes apart, the relative motion line, the CPA; the
    vector triangle W-O-A that gives the target's true course and speed."""
    own_course, own_speed = 0.0, 12.0
    tgt_course, tgt_speed = 270.0, 10.0
    first = (2.5, 3.1)   # the tutorial's crossing target, relative to the own ship
    t, cpa, (re_, rn) = relative_motion(own_course, own_speed, first, tgt_course, tgt_speed)
    dt = 0.1   # six minutes
    second = (first[0] + re_ * dt, first[1] + rn * dt)
    svg = Svg(760, 470, "#ffffff")
    plot = Plot(svg, 190, 400, 100)
    for ring in (1, 2, 3):
        x, y = plot.xy(0, 0)
        svg.circle(x, y, ring * plot.scale, stroke="#d0d0d0", width=1)
        svg.text(x - 3, y - ring * plot.scale - 3, f"{ring} nm", 10, GREY, "end")
    plot.line((0, 0), (0, 3.7), stroke=GREY, width=1, marker="grey")
    plot.label((0, 3.7), "own heading 000, 12 kn", dx=6, dy=4, size=11, fill=GREY)
    # the relative motion line, past A to the CPA and beyond
    beyond = (cpa[0] + re_ * 0.05, cpa[1] + rn * 0.05)
    plot.line(first, beyond, stroke=RED, width=1.5, dash="6,4")
    plot.line(first, second, stroke=RED, width=2.5, marker="red")
    plot.dot(first, RED)
    plot.dot(second, RED)
    plot.label(first, "O  12:00  039, 4.0 nm", dx=8, dy=-8, size=12, fill=RED)
    plot.label(second, "A  12:06", dx=-62, dy=-6, size=12, fill=RED)
    plot.dot(cpa, INK, 3)
    plot.dot((0, 0), BLUE, 4)
    plot.label(cpa, f"CPA {math.hypot(*cpa):.1f} nm at 12:{round(t * 60):02d}", dx=10, dy=18, size=12)
    # vector triangle at O: W (where the own ship's way over the interval starts), O, A
    ov = velocity(own_course, own_speed)
    w = (first[0] - ov[0] * dt, first[1] - ov[1] * dt)
    plot.line(w, first, stroke=BLUE, width=2, marker="blue")
    plot.line(w, second, stroke=INK, width=2, marker="ink")
    plot.dot(w, BLUE)
    plot.label(w, "W", dx=8, dy=14, size=12, fill=BLUE, weight="bold")
    plot.label((0, 0), "own ship", dx=-62, dy=4, size=12, fill=BLUE)
    svg.text(520, 250, "Relative plot, 6 minutes", 14, INK, weight="bold")
    lines = ["O: first plot, A: second plot",
             "OA: relative motion (DRM, SRM)",
             "WO: own ship's way in 6 min",
             "WA: target's true way,",
             "course 270, speed 10 kn",
             "CPA: the closest point of OA",
             "extended past A"]
    for i, s_ in enumerate(lines):
        svg.text(520 + (12 if i in (4, 6) else 0), 276 + i * 20, s_, 12)
    svg.save(os.path.join(out, "relative_plot.svg"))


def cpa_terms(out):
    """CPA, BCPA, DRM and SRM on one relative motion line."""
    svg = Svg(660, 360, "#ffffff")
    plot = Plot(svg, 170, 260, 60)
    start = (4.0, 2.0)
    drm = 250.0
    ve, vn = velocity(drm, 1.0)
    t = -(start[0] * ve + start[1] * vn)
    cpa = (start[0] + ve * t, start[1] + vn * t)
    end = (start[0] + ve * (t + 2.2), start[1] + vn * (t + 2.2))
    plot.line(start, end, stroke=RED, width=2, marker="red")
    plot.dot(start, RED)
    plot.label(start, "target now", size=12, fill=RED)
    plot.dot((0, 0), BLUE, 5)
    plot.label((0, 0), "own ship", dx=-12, dy=22, size=12, fill=BLUE)
    plot.line((0, 0), cpa, stroke=INK, width=1.5, dash="4,3")
    plot.dot(cpa, INK)
    plot.label(cpa, "CPA", dx=-14, dy=-10, size=13, weight="bold")
    plot.line((0, 0), (0, 3.5), stroke=GREY, width=1, marker="grey")
    plot.label((0, 3.5), "N", dx=-4, dy=-6, size=12, fill=GREY)
    plot.label((2.0, 1.1), "DRM", dx=0, dy=18, size=12, fill=RED, weight="bold")
    notes = [("CPA", "closest point of approach: the least"),
             ("", "distance the target will come to you"),
             ("BCPA", "the target's bearing at the CPA"),
             ("DRM", "direction of relative motion: the"),
             ("", "way the echo moves on the screen"),
             ("SRM", "speed of relative motion"),
             ("TCPA", "time to the CPA (MCPA: in minutes)")]
    for i, (term, text) in enumerate(notes):
        svg.text(390, 180 + i * 20, term, 12, INK, weight="bold")
        svg.text(440, 180 + i * 20, text, 11)
    svg.save(os.path.join(out, "cpa_terms.svg"))


def ship(svg, x, y, heading, colour, size=16):
    """A ship symbol pointing along a heading."""
    pts = []
    for bearing, dist in ((0, size), (140, size * 0.7), (180, size * 0.45), (220, size * 0.7)):
        pts.append(polar(x, y, dist, heading + bearing))
    svg.polygon(pts, fill=colour)


def sectors(svg, x, y, heading, r):
    """Masthead light sector (ahead, 225 degrees) and sternlight sector."""
    a1, a2 = heading - 112.5, heading + 112.5
    p1, p2 = polar(x, y, r, a1), polar(x, y, r, a2)
    svg.path(f"M {x:.1f} {y:.1f} L {p1[0]:.1f} {p1[1]:.1f} A {r} {r} 0 1 1 {p2[0]:.1f} {p2[1]:.1f} Z",
             stroke="none", fill="#fff3c4")
    svg.path(f"M {x:.1f} {y:.1f} L {p2[0]:.1f} {p2[1]:.1f} A {r} {r} 0 0 1 {p1[0]:.1f} {p1[1]:.1f} Z",
             stroke="none", fill="#e3e3e3")


def encounters(out):
    """Head-on, crossing and overtaking: who keeps out of the way, and how."""
    svg = Svg(780, 330, "#ffffff")
    titles = [("Head-on", "both alter to starboard:", "they pass port to port"),
              ("Crossing", "the vessel that has the other on", "her starboard side gives way"),
              ("Overtaking", "the overtaking vessel keeps clear", "until she is past and clear")]
    for i, (title, note1, note2) in enumerate(titles):
        left = i * 260
        svg.rect(left + 8, 8, 244, 314, stroke="#cccccc")
        svg.text(left + 130, 32, title, 15, INK, "middle", "bold")
        svg.text(left + 130, 290, note1, 11, GREY, "middle")
        svg.text(left + 130, 306, note2, 11, GREY, "middle")
    # head-on: blue north-bound on the east side, red south-bound on the west side
    svg.path("M 150 250 L 150 190 Q 150 150 185 120", stroke=BLUE, width=1.8)
    svg.line(180, 124, 186, 119, stroke=BLUE, width=1.8, marker="blue")
    ship(svg, 150, 250, 0, BLUE)
    svg.path("M 110 60 L 110 120 Q 110 160 75 190", stroke=RED, width=1.8)
    svg.line(80, 186, 74, 191, stroke=RED, width=1.8, marker="red")
    ship(svg, 110, 60, 180, RED)
    # crossing: blue north-bound gives way to red crossing from starboard, passing astern
    svg.path("M 360 250 L 360 220 Q 362 195 390 175 L 465 95", stroke=BLUE, width=1.8)
    svg.line(460, 100, 466, 94, stroke=BLUE, width=1.8, marker="blue")
    ship(svg, 360, 250, 0, BLUE)
    svg.line(410, 120, 290, 120, stroke=RED, width=1.8, marker="red")
    svg.line(500, 120, 410, 120, stroke=RED, width=1, dash="3,3")
    ship(svg, 410, 120, 270, RED)
    svg.text(405, 104, "stand-on", 11, RED, "middle")
    svg.text(372, 262, "give-way", 11, BLUE)
    # overtaking: blue comes up from astern and passes clear on red's port side
    svg.line(650, 250, 650, 60, stroke=RED, width=1.8, marker="red")
    ship(svg, 650, 170, 0, RED)
    svg.path("M 650 265 Q 650 230 610 200 L 610 110 Q 610 90 625 70", stroke=BLUE, width=1.8)
    svg.line(621, 75, 626, 69, stroke=BLUE, width=1.8, marker="blue")
    ship(svg, 650, 265, 0, BLUE)
    svg.save(os.path.join(out, "encounters.svg"))


def crossing_tutorial(out):
    """The tutorial's crossing: own ship north at 12 kn, target B west at 10 kn, target C;
    the relative motion lines as they stand, and after a turn to 060."""
    own = ((-7.5, -2.5), 0.0, 12.0)
    b = ((-5.0, 0.6), 270.0, 10.0)
    c = ((-11.5, 2.0), 110.0, 8.0)
    svg = Svg(700, 460, "#ffffff")
    plot = Plot(svg, 290, 250, 42)
    for ring in (2, 4, 6):
        x, y = plot.xy(0, 0)
        svg.circle(x, y, ring * plot.scale, stroke="#d0d0d0", width=1)
        svg.text(x + 3, y - ring * plot.scale - 3, f"{ring} nm", 10, GREY)
    for (pos, course, speed), name, colour in ((b, "B", RED), (c, "C", "#8e44ad")):
        rel = (pos[0] - own[0][0], pos[1] - own[0][1])
        t, cpa, (re_, rn) = relative_motion(own[1], own[2], rel, course, speed)
        end = (rel[0] + re_ * (t + 0.1), rel[1] + rn * (t + 0.1))
        plot.line(rel, end, stroke=colour, width=1.8, dash="6,4", marker="red" if colour == RED else None)
        plot.dot(rel, colour)
        plot.label(rel, f"{name}: CPA {math.hypot(*cpa):.1f} nm in {t * 60:.0f} min", size=12, fill=colour)
        plot.dot(cpa, colour, 2.5)
        if name == "B":
            t2, cpa2, (re2, rn2) = relative_motion(60.0, own[2], rel, course, speed)
            end2 = (rel[0] + re2 * (t2 + 0.08), rel[1] + rn2 * (t2 + 0.08))
            plot.line(rel, end2, stroke=BLUE, width=1.8, marker="blue")
            plot.dot(cpa2, BLUE, 2.5)
            plot.label(cpa2, f"after the turn to 060: CPA {math.hypot(*cpa2):.1f} nm", dx=-150, dy=26,
                       size=12, fill=BLUE)
    plot.dot((0, 0), INK, 4)
    plot.line((0, 0), (0, 5.4), stroke=GREY, width=1, marker="grey")
    plot.label((0, 0), "own ship, 000, 12 kn", dx=8, dy=16, size=12)
    svg.text(20, 440, "Relative motion lines: the way each echo moves across the screen (North-up).", 11, GREY)
    svg.save(os.path.join(out, "crossing_tutorial.svg"))


def main_window_map(out):
    """The main window's areas in Chart View, as a labelled sketch."""
    svg = Svg(720, 430, "#ffffff")
    svg.rect(10, 10, 700, 410, stroke=INK, fill="#f0f0f0", width=1.5)
    svg.rect(20, 20, 380, 290, stroke=INK, fill="#a8d0e8")
    svg.text(210, 160, "Chart", 15, INK, "middle", "bold")
    svg.text(210, 180, "Shift + right-click: position readout", 11, INK, "middle")
    svg.rect(410, 20, 290, 250, stroke=INK, fill="#000000")
    svg.circle(555, 145, 105, stroke=DIM_GREEN, fill="#000000")
    svg.text(555, 150, "Radar screen", 15, GREEN, "middle", "bold")
    svg.rect(410, 280, 290, 130, stroke=INK, fill="#e4e4e4")
    for i, name in enumerate(("EBL / VRM", "Heading", "Rings / SHL", "Range", "Traces", "Vessels")):
        svg.text(420 + (i % 3) * 95, 310 + (i // 3) * 50, name, 12, INK)
    svg.text(555, 400, "radar controls", 11, GREY, "middle")
    svg.rect(20, 320, 70, 90, stroke=INK, fill="#e4e4e4")
    svg.text(55, 362, "Pan or", 11, INK, "middle")
    svg.text(55, 376, "Center", 11, INK, "middle")
    svg.rect(100, 320, 230, 90, stroke=INK, fill="#e4e4e4")
    svg.text(215, 350, "Time Factor, Pause, Repeat, clock", 11, INK, "middle")
    svg.text(215, 385, "Select Active Scenario", 11, INK, "middle")
    svg.rect(340, 320, 60, 90, stroke=INK, fill="#e4e4e4")
    svg.text(370, 362, "View", 11, INK, "middle")
    svg.text(370, 376, "buttons", 11, INK, "middle")
    svg.save(os.path.join(out, "main_window_map.svg"))


FIGURES = [radar_display, heading_modes, measuring, shadow, relative_plot, cpa_terms, encounters,
           crossing_tutorial, main_window_map]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for figure in FIGURES:
        figure(out)


if __name__ == "__main__":
    main()
