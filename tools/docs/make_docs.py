#!/usr/bin/python3
"""Makes the documentation folder "Tessaran Docs" that ships in the program folder:

    shoalmarkhelp.chm      the help topics of both programs (compiled HTML help)
    shoalmarktutorial.chm  the tutorial
    shoalmarkmanual.pdf    the Radar Navigation Manual

    tools/docs/make_docs.py [--out DIR] [--keep DIR]

Sources: docs/help/topics and docs/tutorial/topics (the body of each page: a <h1> title and
its text), docs/manual (the manual's HTML and style), docs/images (screenshots of the program)
and the figures drawn by tools/docs/figures.py; the charts' thumbnails come from data/*.gif.
The output goes to DIR (default: "data/Tessaran Docs"); --keep leaves the work folder there.

Installs what it needs from Debian when it is missing (with sudo when not root): fp-utils
(chmcmd, the compiler of compiled HTML help), weasyprint (HTML to PDF), librsvg2-bin (SVG to
PNG for the help viewer, which shows no SVG), python3-pil, fonts-dejavu-core.
"""

import argparse
import html
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import debian_packages  # noqa: E402

PACKAGES = ["fp-utils", "weasyprint", "librsvg2-bin", "python3-pil", "fonts-dejavu-core"]

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DOCS = os.path.join(ROOT, "docs")
DATA = os.path.join(ROOT, "data")

# The contents of each compiled help file: (title, page) with nested lists for chapters. The
# first page is the default topic. Every page of a project must appear here.
HELP_CONTENTS = [
    ("Welcome", "index.htm"),
    ("Getting started", "getting_started.htm"),
    ("The main window", "main_window.htm", [
        ("The radar screen", "radar_screen.htm"),
        ("EBL and VRM", "ebl_vrm.htm"),
        ("Heading modes", "heading_modes.htm"),
        ("Range, rings and heading line", "range_rings.htm"),
        ("Target traces", "traces.htm"),
        ("Vessel buttons", "vessels.htm"),
        ("Time controls", "time_controls.htm"),
        ("The chart and panning", "chart_view.htm"),
        ("View buttons", "view_buttons.htm"),
        ("Menus", "menus.htm"),
        ("Tide height", "tide.htm"),
    ]),
    ("Windows", "maneuver.htm", [
        ("Maneuver", "maneuver.htm"),
        ("CPA Info", "cpa_info.htm"),
        ("Center Vessel Controls", "vessel_controls.htm"),
        ("Set Vessels", "set_vessels.htm"),
    ]),
    ("Scenarios", "scenarios.htm", [
        ("Saving a scenario", "save_scenario.htm"),
        ("Removing a scenario", "remove_scenario.htm"),
        ("Charts in use", "charts_in_use.htm"),
    ]),
    ("Running aground", "aground.htm"),
    ("The radar plotting simulator", "plotwake.htm", [
        ("Set Your Own Targets", "tshe0e7n.htm"),
        ("CPA Computer", "tshe7i9e.htm"),
        ("Random Targets", "tshe0wvn.htm"),
    ]),
    ("Glossary", "glossary.htm"),
]

TUTORIAL_CONTENTS = [
    ("Tessaran tutorial", "index.htm"),
    ("1. Loading the first tutorial scenario", "lesson1_start.htm"),
    ("2. Range scales and range rings", "lesson2_range.htm"),
    ("3. Measuring range with the VRM", "lesson3_vrm.htm"),
    ("4. Measuring bearing with the EBL", "lesson4_ebl.htm"),
    ("5. Land echoes and radar shadow", "lesson5_land.htm"),
    ("6. A moving target", "lesson6_moving.htm"),
    ("7. A crossing situation and its CPA", "lesson7_crossing.htm"),
    ("8. Giving way, and checking the result", "lesson8_action.htm"),
    ("9. Where to go from here", "lesson9_next.htm"),
]

CHARTS = ["boston_harbor", "columbia_river", "messina_strait", "monterey_bay", "stockholm_skerries"]

PAGE = """<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=utf-8">
<title>{title}</title>
<link rel="stylesheet" href="../help.css" type="text/css">
</head>
<body>
{body}
<hr>
<p><font size="-1">{footer}</font></p>
</body>
</html>
"""

HELP_CSS = """body { font-family: "DejaVu Sans", sans-serif; font-size: 10pt; margin: 12px; }
h1 { font-size: 15pt; color: #1f3f6f; }
h2 { font-size: 12pt; color: #1f3f6f; }
th { background: #e4e8f0; text-align: left; }
td, th { vertical-align: top; }
.note { color: #666666; }
"""


def ensure_packages():
    debian_packages.ensure_packages(PACKAGES)


def pages_of(contents):
    for entry in contents:
        yield entry[1]
        if len(entry) > 2:
            yield from pages_of(entry[2])


def title_of(body, name):
    found = re.search(r"<h1>(.*?)</h1>", body, re.S)
    if not found:
        sys.exit(f"{name}: a topic begins with its <h1> title")
    return html.unescape(re.sub(r"<[^>]+>", "", found.group(1))).strip()


def write_topics(source, target, contents, footer):
    """The pages in full, each with its title; checks the contents list and the links."""
    os.makedirs(os.path.join(target, "html"), exist_ok=True)
    names = sorted(n for n in os.listdir(source) if n.endswith(".htm"))
    listed = set(pages_of(contents))
    unlisted = sorted(set(names) - listed)
    missing = sorted(listed - set(names))
    if unlisted or missing:
        sys.exit(f"{source}: pages not in the contents {unlisted}, contents without a page {missing}")
    for name in names:
        with open(os.path.join(source, name), encoding="utf-8") as f:
            body = f.read()
        for link in re.findall(r'href="([^"#:]+)', body):
            if not os.path.exists(os.path.join(source, link)) and link not in names:
                sys.exit(f"{source}/{name}: link to a missing page {link}")
        for picture in re.findall(r'src="\.\./images/([^"]+)"', body):
            if not os.path.exists(os.path.join(target, "images", picture)):
                sys.exit(f"{source}/{name}: missing picture {picture}")
        page = PAGE.format(title=html.escape(title_of(body, name)), body=body.strip(), footer=footer)
        with open(os.path.join(target, "html", name), "w", encoding="utf-8") as f:
            f.write(page)
    with open(os.path.join(target, "help.css"), "w", encoding="utf-8") as f:
        f.write(HELP_CSS)
    return names


def sitemap_entry(title, page):
    return ('<LI> <OBJECT type="text/sitemap">\n'
            f'     <param name="Name" value="{html.escape(title)}">\n'
            f'     <param name="Local" value="html/{page}">\n'
            '     </OBJECT>\n')


def write_contents(target, contents):
    def level(entries):
        out = "<UL>\n"
        for entry in entries:
            out += sitemap_entry(entry[0], entry[1])
            if len(entry) > 2:
                out += level(entry[2])
        return out + "</UL>\n"
    head = ('<!DOCTYPE HTML PUBLIC "-//IETF//DTD HTML//EN">\n<HTML>\n<HEAD>\n</HEAD>\n<BODY>\n'
            '<OBJECT type="text/site properties">\n<param name="Window Styles" value="0x800025">\n'
            '</OBJECT>\n')
    with open(os.path.join(target, "toc.hhc"), "w", encoding="utf-8") as f:
        f.write(head + level(contents) + "</BODY>\n</HTML>\n")


def write_index(target, names):
    entries = []
    for name in names:
        with open(os.path.join(target, "html", name), encoding="utf-8") as f:
            text = f.read()
        entries.append((title_of(text, name), name))
        for heading in re.findall(r"<h2>(.*?)</h2>", text, re.S):
            entries.append((html.unescape(re.sub(r"<[^>]+>", "", heading)).strip(), name))
    entries.sort(key=lambda e: e[0].lower())
    body = "".join(sitemap_entry(t, p) for t, p in entries)
    with open(os.path.join(target, "index.hhk"), "w", encoding="utf-8") as f:
        f.write('<!DOCTYPE HTML PUBLIC "-//IETF//DTD HTML//EN">\n<HTML>\n<HEAD>\n</HEAD>\n<BODY>\n<UL>\n'
                + body + "</UL>\n</BODY>\n</HTML>\n")


def write_project(target, output, title, names):
    files = [f"html/{n}" for n in names] + ["help.css"]
    files += [f"images/{n}" for n in sorted(os.listdir(os.path.join(target, "images")))]
    project = ("[OPTIONS]\n"
               "Compatibility=1.1 or later\n"
               f"Compiled file={output}\n"
               "Contents file=toc.hhc\n"
               "Index file=index.hhk\n"
               "Default topic=html/index.htm\n"
               "Display compile progress=No\n"
               "Full-text search=Yes\n"
               "Language=0x409 English (United States)\n"
               f"Title={title}\n\n"
               "[FILES]\n" + "\n".join(files) + "\n")
    path = os.path.join(target, output.replace(".chm", ".hhp"))
    with open(path, "w", encoding="utf-8") as f:
        f.write(project)
    return path


def svg_to_png(svg, png, width=None):
    command = ["rsvg-convert", svg, "-o", png]
    if width:
        command[1:1] = ["-w", str(width)]
    subprocess.run(command, check=True)


def chart_thumbnails(images):
    from PIL import Image
    import io
    for chart in CHARTS:
        with open(os.path.join(DATA, chart + ".gif"), "rb") as f:
            data = bytearray(f.read())
        data[0:5] = b"GIF89"   # the shipped charts carry "CHART" in place of the signature
        picture = Image.open(io.BytesIO(bytes(data))).convert("RGB")
        picture.thumbnail((360, 360), Image.LANCZOS)
        picture.save(os.path.join(images, f"chart_{chart}.png"), optimize=True)


def compile_help(work, source, contents, output, title, footer, out_dir, figures, with_charts):
    target = os.path.join(work, output.replace(".chm", ""))
    images = os.path.join(target, "images")
    os.makedirs(images, exist_ok=True)
    for name in os.listdir(figures):
        if name.endswith(".svg"):
            svg_to_png(os.path.join(figures, name), os.path.join(images, name.replace(".svg", ".png")))
    for name in os.listdir(os.path.join(DOCS, "images")):
        shutil.copy(os.path.join(DOCS, "images", name), images)
    if with_charts:
        chart_thumbnails(images)
    names = write_topics(source, target, contents, footer)
    # Only the pictures the pages show go into the file.
    shown = set()
    for name in names:
        with open(os.path.join(target, "html", name), encoding="utf-8") as f:
            shown.update(re.findall(r'src="\.\./images/([^"]+)"', f.read()))
    for name in os.listdir(images):
        if name not in shown:
            os.remove(os.path.join(images, name))
    write_contents(target, contents)
    write_index(target, names)
    project = write_project(target, output, title, names)
    result = subprocess.run(["chmcmd", "--no-html-scan", os.path.basename(project)], cwd=target,
                            capture_output=True, text=True)
    if result.returncode != 0 or not os.path.exists(os.path.join(target, output)):
        sys.exit(f"chmcmd failed for {output}:\n{result.stdout}\n{result.stderr}")
    shutil.copy(os.path.join(target, output), os.path.join(out_dir, output))


def make_manual(work, out_dir, figures):
    target = os.path.join(work, "manual")
    shutil.copytree(os.path.join(DOCS, "manual"), target)
    shutil.copytree(figures, os.path.join(target, "figures"))
    output = os.path.join(out_dir, "shoalmarkmanual.pdf")
    subprocess.run(["weasyprint", "--quiet", os.path.join(target, "manual.html"), output], check=True,
                   env=dict(os.environ, SOURCE_DATE_EPOCH=os.environ.get("SOURCE_DATE_EPOCH", "1767225600")))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(DATA, "Tessaran Docs"))
    parser.add_argument("--keep", help="leave the work folder here")
    args = parser.parse_args()
    ensure_packages()
    out_dir = os.path.abspath(args.out)
    os.makedirs(out_dir, exist_ok=True)
    work = os.path.abspath(args.keep) if args.keep else tempfile.mkdtemp(prefix="tessaran-docs-")
    if args.keep:
        shutil.rmtree(work, ignore_errors=True)
        os.makedirs(work)
    try:
        figures = os.path.join(work, "figures")
        subprocess.run([sys.executable, os.path.join(ROOT, "tools", "docs", "figures.py"), figures], check=True)
        footer = "Quorvel Tessaran. Training charts and exercises, not for navigation."
        compile_help(work, os.path.join(DOCS, "help", "topics"), HELP_CONTENTS, "shoalmarkhelp.chm",
                     "Quorvel Tessaran Help", footer, out_dir, figures, with_charts=True)
        compile_help(work, os.path.join(DOCS, "tutorial", "topics"), TUTORIAL_CONTENTS, "shoalmarktutorial.chm",
                     "Quorvel Tessaran Tutorial", footer, out_dir, figures, with_charts=False)
        make_manual(work, out_dir, figures)
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)
    for name in ("shoalmarkhelp.chm", "shoalmarktutorial.chm", "shoalmarkmanual.pdf"):
        print(f"{os.path.join(out_dir, name)}: {os.path.getsize(os.path.join(out_dir, name))} bytes")


if __name__ == "__main__":
    main()
