#!/usr/bin/env python3
"""Bakes the SVG pictures into atlas pages and an index.

A page is bare premultiplied RGBA, top row first, which the game maps and uploads with no decoding. In index.txt,

    page FILE WIDTH HEIGHT TRANSIENT

is followed by a line for each of its pictures (rectangles are left, bottom, right, top; y is up, from the anchor):

    sprite NAME CANVAS(4) TRIMMED(4) INSETS(4) UV(4)

Rendered pictures and packed pages are cached by their content, for every build folder of the user.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from cache import Cache, digest
from pictures import AssetError, read_pictures

# What is shown all the time or in long lists shares a page, which stays loaded and takes few draw calls. Any other page
# is transient: it is dropped when it is no longer shown.
SHARED_PAGES = {
    **dict.fromkeys(["Ui", "Icons", "Map", "Plants", "Figures", "Effects"], "Land"),
    "Flowers": "Flowers",
    "Vases": "Vases",
}
# Each of these pictures has a page to itself.
LARGE_FOLDER = "Large"


def run(command, text, subject):
    result = subprocess.run(command, input=text, capture_output=True, encoding="utf-8")
    if result.returncode != 0:
        raise AssetError(f"{subject}: {result.stderr.strip()}")
    return result.stdout


def render(picture, cache):
    def fill(folder):
        width, height = picture.pixels
        command = ["rsvg-convert", "-w", str(width), "-h", str(height), "-o", folder / "picture.png"]
        run(command, picture.markup, f"Art/{picture.folder}/{picture.name}")

    return cache.get(digest(picture.markup, picture.pixels), fill) / "picture.png"


def pack(group, files, packer, cache):
    def fill(folder):
        places = run([packer, folder], "".join(f"{file}\n" for file in files), group)
        (folder / "places.txt").write_text(places)

    packer_source = Path(__file__).with_name("pack_atlas.cpp").read_bytes()
    return cache.get(digest(packer_source, [file.parent.name for file in files]), fill)


def group_of(picture):
    if picture.folder == LARGE_FOLDER:
        return f"{picture.folder}-{picture.name}"
    # Elsewhere a page holds one drawing with its parts, or one numbered series, so a form loads only what it shows.
    series = re.sub(r"\..*|_\d+$", "", picture.name)
    return SHARED_PAGES.get(picture.folder, f"{picture.folder}-{series}")


def sprite_line(picture, page_size, x, y, left, top, width, height):
    """The piece of the picture at (left, top) lies at (x, y) of its page."""

    def point(column, row):
        return (
            column * picture.size[0] / picture.pixels[0] - picture.anchor[0],
            picture.anchor[1] - row * picture.size[1] / picture.pixels[1],
        )

    canvas = point(0, picture.pixels[1]) + point(picture.pixels[0], 0)
    trimmed = point(left, top + height) + point(left + width, top)
    insets = tuple(picture.insets[side] for side in (0, 3, 2, 1))
    uv = x / page_size[0], (y + height) / page_size[1], (x + width) / page_size[0], y / page_size[1]
    return " ".join(["sprite", picture.name, *(f"{value:.8g}" for value in canvas + trimmed + insets + uv)])


def install(source, target):
    target.unlink(missing_ok=True)
    try:
        os.link(source, target)
    except OSError:
        shutil.copyfile(source, target)


def publish(group, pictures, packed, out):
    """Puts the pages of a group in place, and returns their lines of the index."""
    lines = []
    for line in (packed / "places.txt").read_text().splitlines():
        kind, number, *values = line.split()
        values = [int(value) for value in values]
        if kind == "page":
            page_size, file = values, f"{group}-{number}-{packed.name[:8]}.rgba"
            if not (out / file).exists():
                install(packed / f"{number}.rgba", out / "draft")
                (out / "draft").replace(out / file)
            lines.append(f"page {file} {values[0]} {values[1]} {int(pictures[0].folder not in SHARED_PAGES)}")
        else:
            lines.append(sprite_line(pictures[int(number)], page_size, *values))
    return lines


def bake(assets, out, packer, cache):
    pictures = read_pictures(assets)
    groups = {}
    for picture in pictures:
        groups.setdefault(group_of(picture), []).append(picture)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        files = dict(zip(pictures, pool.map(lambda picture: render(picture, cache), pictures)))
        packed = list(pool.map(lambda name: pack(name, [files[each] for each in groups[name]], packer, cache), groups))

    out.mkdir(parents=True, exist_ok=True)
    lines = [line for name, pages in zip(groups, packed) for line in publish(name, groups[name], pages, out)]
    index = "\n".join(lines) + "\n"
    (out / "draft").write_text(index, encoding="utf-8")
    (out / "draft").replace(out / "index.txt")
    for page in out.glob("*.rgba"):
        if f"page {page.name} " not in index:
            page.unlink()
    cache.prune()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("assets_dir", type=Path)
    parser.add_argument("out_dir", type=Path)
    parser.add_argument("--packer", required=True, help="the pack_atlas program")
    parser.add_argument("--spare-cache", type=Path, required=True, help="used if the user's cache is not writable")
    arguments = parser.parse_args()
    try:
        bake(arguments.assets_dir, arguments.out_dir, arguments.packer, Cache("pictures", arguments.spare_cache))
    except AssetError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
