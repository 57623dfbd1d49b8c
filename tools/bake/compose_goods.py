#!/usr/bin/env python3
"""Composes the icon of every vase good from its vase and its three sprays of flowers.

Writes OUT_DIR/good_<id>.svg, laid out as VaseGoodTemplate lays a good out in the game.
A file whose content is unchanged is left alone, so that the bake does not redo it.
"""

import argparse
import json
import re
import sys
from pathlib import Path
from xml.etree import ElementTree

ICON_SIZE = 256
# A good fills this square around its origin. Lengths are design units, y up, as in the tables.
GOOD_SIZE = 400
VASE_POSITION = (0, -110)
PARTS = (1, 2, 3)

ElementTree.register_namespace("", "http://www.w3.org/2000/svg")


class AssetError(Exception):
    """A table or a picture that no icon can be made from."""


def read_table(path):
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except (OSError, ValueError) as error:
        raise AssetError(f"{path}: {error}") from error


def read_position(row, field):
    text = row[field].replace(" ", "")
    if text in ("", "null"):
        return 0, 0
    match = re.fullmatch(r"\[?(-?\d+);(-?\d+)\]?", text)
    if not match:
        raise AssetError(f'{field} is "{row[field]}", not "x;y"')
    return int(match[1]), int(match[2])


def place_picture(path, layer, position, degrees=0):
    """Returns the picture as a group named `layer`, centred on `position` and turned counter-clockwise."""
    try:
        picture = ElementTree.parse(path).getroot()
    except (OSError, ElementTree.ParseError) as error:
        raise AssetError(f"{path}: {error}") from error
    width, height = float(picture.get("width")), float(picture.get("height"))
    picture.set("x", f"{-width / 2:g}")
    picture.set("y", f"{-height / 2:g}")
    markup = ElementTree.tostring(picture, encoding="unicode")
    # Pictures share ids such as "leaf", and one picture may be in a vase twice.
    markup = re.sub(r'( id="|href="#|url\(#)', rf"\g<1>{layer}-", markup)
    x, y = position
    return f'<g id="{layer}" transform="translate({x} {-y}) rotate({-degrees:g})">\n{markup}\n</g>\n'


def compose(art, good, vase_pictures):
    if good["VaseId"] not in vase_pictures:
        raise AssetError(f"VaseId {good['VaseId']} is not a vase")
    layers = [
        place_picture(
            art / "Flowers" / f"{good[f'FlowerPic{part}']}.svg",
            f"flower{part}",
            read_position(good, f"FlowerPos{part}"),
            good[f"FlowerRota{part}"] / 1000,
        )
        for part in sorted(PARTS, key=lambda part: good[f"FlowerZorder{part}"])
    ]
    layers.append(place_picture(art / "Vases" / f"{vase_pictures[good['VaseId']]}.svg", "vase", VASE_POSITION))
    centre = ICON_SIZE // 2
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{ICON_SIZE}" height="{ICON_SIZE}"'
        f' viewBox="0 0 {ICON_SIZE} {ICON_SIZE}">\n'
        f"<!-- Vase good {good['ID']}, composed by the bake. -->\n"
        f'<g transform="translate({centre} {centre}) scale({ICON_SIZE / GOOD_SIZE:g})">\n'
        f"{''.join(layers)}</g>\n</svg>\n"
    )


def compose_all(assets):
    """Returns the text of every icon by its file name."""
    vase_pictures = {vase["VaseID"]: vase["VasePic"] for vase in read_table(assets / "Config" / "Vase.json")}
    table = assets / "Config" / "VaseGoods.json"
    icons = {}
    for good in read_table(table):
        try:
            icons[f"good_{good['ID']}.svg"] = compose(assets / "Art", good, vase_pictures)
        except KeyError as field:
            raise AssetError(f"{table}: good {good.get('ID')}: no field {field}") from field
        except AssetError as error:
            raise AssetError(f"{table}: good {good['ID']}: {error}") from error
    return icons


def update_folder(folder, icons):
    folder.mkdir(parents=True, exist_ok=True)
    for path in folder.glob("good_*.svg"):
        if path.name not in icons:
            path.unlink()
    for name, text in icons.items():
        path = folder / name
        if not path.exists() or path.read_text(encoding="utf-8") != text:
            path.write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets_dir", type=Path)
    parser.add_argument("out_dir", type=Path)
    arguments = parser.parse_args()
    try:
        update_folder(arguments.out_dir, compose_all(arguments.assets_dir))
    except AssetError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
