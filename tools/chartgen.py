#!/usr/bin/python3
"""Renders the land simulator's chart pictures from the GSHHG shorelines.

    tools/chartgen.py [--out DIR] [--preview DIR] [NAME ...]

Without names every chart of CHARTS is made. Each chart goes to DIR (default: data/)
and its CHART line is printed. --preview also writes a reduced PNG of each chart
for looking at it (never shipped).

The chart plane is flat, in nautical miles around the chart's centre (lon0, lat0):
    east  = (lon - lon0) * 60 * cos(lat0)
    north = (lat - lat0) * 60
Both are linear in longitude and latitude, so a grid of square pixels on the plane is a
regular longitude/latitude grid, and GMT's grdlandmask rasterises the full-resolution
shoreline polygons straight onto the pixel centres: no resampling, no antialiasing.

There is no elevation data here, so the height of the land is decided by its distance
from the sea (see classify()).

Installs what it needs (Debian packages) when they are missing.
"""

import math
import os
import shutil
import subprocess
import sys
import tempfile

import chart_legend
import debian_packages

PACKAGES = ["gmt", "gmt-gshhg-full", "python3-numpy", "python3-scipy", "python3-pil"]

# Chart colours as (red, green, blue), from the legend the sweep reads (chart_legend.py).
HIGH_LAND = chart_legend.LEGEND["HighLand"]   # echoes, ends the beam
LOW_LAND = chart_legend.LEGEND["LowLand"]     # echoes, the beam goes on
DRYING = chart_legend.LEGEND["DryingArea"]    # no echo; land only at low tide
WATER = chart_legend.LEGEND["Water"]          # any colour outside the radar's table

# The first five bytes of a chart file; the loader writes "GIF89" back over them.
CHART_MARK = b"CHART"

# name: centre (lon0, lat0), size in nm, nm per pixel, low coastal strip (nm), drying band (nm),
# smoothing of the outline (nm).
# The low strip is wider where the coast is known to be flat, narrower under steep hills.
CHARTS = {
    "monterey_bay.gif": dict(lon0=-121.98, lat0=36.78, width=64.0, height=64.0, cell=0.0256,
                             low=0.40, drying=0.05, smooth=0.03,
                             place="Monterey Bay, California: open bay"),
    "boston_harbor.gif": dict(lon0=-70.93, lat0=42.33, width=18.0, height=15.0, cell=0.0075,
                              low=0.15, drying=0.04, smooth=0.02,
                              place="Boston Harbor and its islands: harbour approach"),
    "messina_strait.gif": dict(lon0=15.60, lat0=38.205, width=10.0, height=12.0, cell=0.005,
                               low=0.08, drying=0.015, smooth=0.035,
                               place="Strait of Messina: narrow strait"),
    "columbia_river.gif": dict(lon0=-124.02, lat0=46.23, width=27.6, height=18.0, cell=0.012,
                               low=0.25, drying=0.08, smooth=0.03,
                               place="Mouth of the Columbia River: river bar and estuary"),
    "stockholm_skerries.gif": dict(lon0=18.80, lat0=59.33, width=12.0, height=12.0, cell=0.006,
                                   low=0.08, drying=0.012, smooth=0.025,
                                   place="Stockholm archipelago near Sandhamn: skerries"),
}


def ensure_packages():
    debian_packages.ensure_packages(PACKAGES)


def land_mask(spec, workdir):
    """Land (1), lake (2) and sea (0) at every pixel centre, top row first."""
    import numpy as np
    nx = round(spec["width"] / spec["cell"])
    ny = round(spec["height"] / spec["cell"])
    dlon = spec["cell"] / (60.0 * math.cos(math.radians(spec["lat0"])))
    dlat = spec["cell"] / 60.0
    west = spec["lon0"] - nx * dlon / 2
    south = spec["lat0"] - ny * dlat / 2
    region = "-R%.10f/%.10f/%.10f/%.10f" % (west, west + nx * dlon, south, south + ny * dlat)
    grid = os.path.join(workdir, "mask.nc")
    # Levels: ocean, land, lake, island in a lake, pond on such an island.
    subprocess.run(["gmt", "grdlandmask", region, "-I%.12f/%.12f" % (dlon, dlat), "-r", "-Df",
                    "-N0/1/2/1/2", "-G" + grid], check=True, cwd=workdir)
    raw = subprocess.run(["gmt", "grd2xyz", grid, "-ZTLc"], check=True, capture_output=True, cwd=workdir).stdout
    if len(raw) != nx * ny:
        sys.exit("unexpected grid size %d for %d x %d" % (len(raw), nx, ny))
    return np.frombuffer(raw, dtype=np.int8).reshape(ny, nx)


def smoothed(land, sigma):
    """The land with the stair steps of its digitised outline rounded off.

    The shoreline data is stepped in places (steps of 0.05 to 0.1 nm), which looks wrong at
    the short ranges. A Gaussian of `sigma` pixels thresholded at one half rounds the steps;
    islets and rocks that it would wipe out are kept as they were, since they are radar targets.
    """
    import numpy as np
    from scipy import ndimage
    if sigma <= 0:
        return land
    out = ndimage.gaussian_filter(land.astype(np.float32), sigma, mode="nearest") > 0.5
    labels, count = ndimage.label(land)
    if count:
        kept = np.zeros(count + 1, dtype=bool)
        kept[1:] = ndimage.maximum(out, labels, index=np.arange(1, count + 1)) == 0
        out |= kept[labels]
    return out


def classify(mask, spec):
    """Chart colour index per pixel: 0 water, 1 low land, 2 high land, 3 drying.

    - The outline is smoothed by `smooth` nm (see smoothed()).
    - Lakes of a few pixels are filled as land (they would be specks); other lakes stay water.
    - Land within `low` nm of the sea is low: the coast, beaches and every islet narrower than
      twice that. Land farther inland is high: hills behind the coast that stop the beam, so
      the radar shows the coastline and the first rise, with the interior in shadow.
    - Sea within `drying` nm of land (at least one pixel) is the drying band.
    """
    import numpy as np
    from scipy import ndimage
    cell = spec["cell"]
    land = smoothed(mask == 1, spec["smooth"] / cell)
    lake = (mask == 2) & ~land
    labels, count = ndimage.label(lake)
    if count:
        sizes = ndimage.sum(lake, labels, index=np.arange(1, count + 1))
        small = np.zeros(count + 1, dtype=bool)
        small[1:] = sizes < 25
        land |= small[labels]
        lake &= ~small[labels]
    sea = ~land & ~lake
    inland = ndimage.distance_transform_edt(land | lake) * cell   # distance to the nearest sea pixel
    offshore = ndimage.distance_transform_edt(~land) * cell       # distance to the nearest land pixel
    drying_reach = max(spec["drying"], cell * 1.01)
    out = np.zeros(mask.shape, dtype=np.uint8)
    out[land] = 1
    out[land & (inland > spec["low"])] = 2
    out[sea & (offshore <= drying_reach)] = 3
    return out


def write_chart(index, path):
    """A four-colour GIF whose signature is replaced by CHART_MARK."""
    from PIL import Image
    image = Image.fromarray(index, mode="P")
    palette = list(WATER + LOW_LAND + HIGH_LAND + DRYING)
    image.putpalette(palette + [0, 0, 0] * (256 - len(palette) // 3))
    with tempfile.NamedTemporaryFile(suffix=".gif", delete=False) as tmp:
        tmp_name = tmp.name
    try:
        image.save(tmp_name, format="GIF", optimize=False)
        with open(tmp_name, "rb") as f:
            data = bytearray(f.read())
    finally:
        os.unlink(tmp_name)
    if data[:3] != b"GIF":
        sys.exit("the GIF writer did not write a GIF")
    data[0:5] = CHART_MARK
    with open(path + ".part", "wb") as f:
        f.write(data)
    os.replace(path + ".part", path)
    return len(data)


def write_preview(index, path, longest=1200):
    """Reduced PNG (nearest pixel) with a 1 nm tick frame, for a person to look at."""
    from PIL import Image
    image = Image.fromarray(index, mode="P")
    palette = list(WATER + LOW_LAND + HIGH_LAND + DRYING)
    image.putpalette(palette + [0, 0, 0] * (256 - len(palette) // 3))
    factor = max(1, math.ceil(max(index.shape) / longest))
    small = image.resize((index.shape[1] // factor, index.shape[0] // factor), Image.NEAREST)
    small.convert("RGB").save(path)


def chart_line(name, spec, shape):
    ny, nx = shape
    width = nx * spec["cell"]
    height = ny * spec["cell"]
    return "CHART %s,%s,%s,%s" % (name, fmt(-width / 2), fmt(height / 2), fmt(width))


def fmt(value):
    text = ("%.4f" % value).rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def main(argv):
    out_dir = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
    preview_dir = None
    names = []
    args = list(argv)
    while args:
        arg = args.pop(0)
        if arg == "--out" and args:
            out_dir = args.pop(0)
        elif arg == "--preview" and args:
            preview_dir = args.pop(0)
        elif arg.startswith("-"):
            sys.exit(__doc__)
        else:
            names.append(arg)
    for name in names:
        if name not in CHARTS:
            sys.exit("unknown chart %s; known: %s" % (name, ", ".join(CHARTS)))
    ensure_packages()
    os.makedirs(out_dir, exist_ok=True)
    if preview_dir:
        os.makedirs(preview_dir, exist_ok=True)
    workdir = tempfile.mkdtemp(prefix="chartgen-")
    try:
        for name in names or list(CHARTS):
            spec = CHARTS[name]
            index = classify(land_mask(spec, workdir), spec)
            size = write_chart(index, os.path.join(out_dir, name))
            if preview_dir:
                write_preview(index, os.path.join(preview_dir, os.path.splitext(name)[0] + ".png"))
            print("%s  (%s; %d x %d px, %.4f nm/px, %d bytes)" % (
                chart_line(name, spec, index.shape), spec["place"], index.shape[1], index.shape[0],
                spec["cell"], size))
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    main(sys.argv[1:])
