"""The chart's colour legend, read from the one place it is written: shoalmark/model/ChartLegend.h,
the header the land simulator's sweep uses. Each colour there is a line

    constexpr platform::ColourValue Name = 0xBBGGRR;

with red in the low byte; here it is an (red, green, blue) triple under the same name.

    import chart_legend
    chart_legend.LEGEND["LowLand"]     # (240, 232, 192)
"""

import os
import re

HEADER = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir,
                      "shoalmark", "model", "ChartLegend.h")

_LINE = re.compile(r"^\s*constexpr\s+platform::ColourValue\s+(\w+)\s*=\s*0x([0-9A-Fa-f]{6})\s*;", re.M)


def read_legend(path=HEADER):
    """Every colour of the header by name, as (red, green, blue)."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    legend = {}
    for name, value in _LINE.findall(text):
        v = int(value, 16)
        legend[name] = (v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF)
    for name in ("LowLand", "HighLand", "DryingArea", "VesselRed", "Water"):
        if name not in legend:
            raise SystemExit("%s: no colour %s" % (path, name))
    return legend


LEGEND = read_legend()
