"""Cuts pictures out of SVG sheets. assets/README.md describes a sheet."""
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET
import zlib
from collections import ChainMap
from functools import cache, partial

SVG = "http://www.w3.org/2000/svg"
SCENE_HEIGHT = 768
REFERENCE = re.compile(r'(?:href="|url\()#([^")]+)')
ET.register_namespace("", SVG)


def text_of(element):
    return ET.tostring(element, encoding="unicode").strip()


def numbers(element, attribute, default=None):
    return [float(word) for word in element.get(attribute, default).split()]


class Sheet:
    def __init__(self, path):
        try:
            self.root = ET.parse(path).getroot()
        except ET.ParseError as error:
            sys.exit(f"{path}: {error}")
        self.named = {e.get("id"): text_of(e) for e in self.root.iter() if e.get("id")}
        self.style = "".join(text_of(e) for e in self.root.iter(f"{{{SVG}}}style"))
        self.uses = [(path.parent / name).resolve() for name in self.root.get("data-uses", "").split()]


load = cache(Sheet)


def with_used(path):
    sheet = load(path)
    return [sheet] + [used for other in sheet.uses for used in with_used(other)]


def definitions(drawing, named, path):
    """All that a drawing refers to, so that it is rendered again only when one of these changes."""
    found, pending = {}, REFERENCE.findall(drawing)
    while pending:
        name = pending.pop()
        if name not in named:
            sys.exit(f"{path}: nothing is named #{name}")
        if name not in found:
            found[name] = named[name]
            pending += REFERENCE.findall(found[name])
    return "".join(found.values())


def rasterise(document, density, target):
    png = subprocess.run(["rsvg-convert"], input=document, stdout=subprocess.PIPE, check=True).stdout
    # The game reads a picture's density from its pHYs chunk, as pixels to 1000 design units.
    chunk = b"pHYs" + struct.pack(">IIB", round(density * 1000), round(density * 1000), 0)
    header_end = 33
    target.write_bytes(png[:header_end] + struct.pack(">I13sI", 9, chunk, zlib.crc32(chunk)) + png[header_end:])


def jobs(path, common):
    sheets = with_used(path) + [load(common)]
    named = ChainMap(*(sheet.named for sheet in sheets))
    style = "".join(sheet.style for sheet in reversed(sheets))
    for group in sheets[0].root.findall("*[@data-size]"):
        width, height = numbers(group, "data-size")
        x, y = numbers(group, "data-place", f"0 {SCENE_HEIGHT}")
        anchor_x, anchor_y = numbers(group, "data-anchor", "0.5 0.5")
        (density,) = numbers(group, "data-density", "2")
        box = f"{x - anchor_x * width} {SCENE_HEIGHT - y - (1 - anchor_y) * height} {width} {height}"
        drawing = style + text_of(group)
        document = (
            f'<svg xmlns="{SVG}" viewBox="{box}" width="{round(width * density)}" height="{round(height * density)}"'
            ' preserveAspectRatio="none" stroke-width="3" stroke-linejoin="round" stroke-linecap="round">'
            f"<defs>{definitions(drawing, named, path)}</defs>{drawing}</svg>"
        ).encode()
        yield group.get("id") + ".png", document, partial(rasterise, document, density)
