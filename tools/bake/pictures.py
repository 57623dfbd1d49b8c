"""Reads the SVG sources into the list of pictures that the game knows. docs/assets.md describes their comments."""

import math
import re
from dataclasses import dataclass, replace
from xml.etree import ElementTree

from compose_goods import AssetError, compose_all

NUMBER = r"(-?\d+(?:\.\d+)?)"
SVG = "{http://www.w3.org/2000/svg}"


@dataclass(frozen=True)
class Picture:
    name: str
    folder: str
    markup: str
    size: tuple
    anchor: tuple
    insets: tuple
    resolution: float

    @property
    def pixels(self):
        return tuple(math.ceil(length * self.resolution) for length in self.size)


def sentence(comment, opening, pattern):
    """Returns the groups of the sentence with this opening, or None if there is no such sentence."""
    if not re.search(rf"(^|[.!?] ){opening}", comment):
        return None
    match = re.search(rf"{opening}{pattern}\.", comment)
    if not match:
        raise AssetError(f'cannot read the sentence that starts with "{opening}"')
    return match.groups()


def numbers(comment, opening, pattern, default):
    return tuple(map(float, sentence(comment, opening, pattern) or default))


def isolate(markup, part, parts):
    """Returns the drawing with nothing showing but one group, less the other parts inside it."""
    root = ElementTree.fromstring(markup)
    parents = {child: parent for parent in root.iter() for child in parent}
    groups = {element.get("id"): element for element in root.iter() if element.get("id") in parts}
    if part not in groups:
        raise AssetError(f'no group has the id "{part}"')
    hidden = [inner for inner in groups[part].iter() if inner is not groups[part] and inner in groups.values()]
    element = groups[part]
    while element is not root:
        hidden += [sibling for sibling in parents[element] if sibling is not element and sibling.tag != SVG + "style"]
        element = parents[element]
    # Moved rather than removed, as the part may <use> them.
    definitions = ElementTree.SubElement(root, SVG + "defs")
    for element in hidden:
        parents[element].remove(element)
        definitions.append(element)
    return ElementTree.tostring(root, encoding="unicode")


def read_drawing(name, folder, markup):
    """Returns the whole drawing, followed by its parts."""
    root = ElementTree.fromstring(markup)
    size = float(root.get("width")), float(root.get("height"))
    first_comment = re.search(r"<!--(.*?)-->", markup, re.DOTALL)
    comment = " ".join(first_comment[1].split()) if first_comment else ""
    whole = Picture(
        name,
        folder,
        markup,
        size,
        anchor=numbers(comment, "Anchor ", f"{NUMBER}, ?{NUMBER}", (size[0] / 2, size[1] / 2)),
        insets=numbers(comment, "Slice insets ", r"\(left top right bottom\):" + f" {NUMBER}" * 4, (0, 0, 0, 0)),
        resolution=numbers(comment, "Resolution ", NUMBER, (1,))[0],
    )
    parts = (sentence(comment, "Parts: ", r"([\w -]+)") or ("",))[0].split()
    return [whole] + [replace(whole, name=f"{name}.{part}", markup=isolate(markup, part, parts)) for part in parts]


def read_pictures(assets):
    """Returns every picture, those of the vase goods included."""
    sources = [(path, path.read_text(encoding="utf-8")) for path in sorted(assets.glob("Art/*/*.svg"))]
    sources += [(assets / "Art" / "Vases" / name, markup) for name, markup in compose_all(assets).items()]
    pictures = {}
    for path, markup in sources:
        try:
            if path.stem in pictures:
                raise AssetError(f"{pictures[path.stem].folder} has a picture of the same name")
            if re.search(r"\s", path.stem):
                raise AssetError("a name cannot hold a space")
            pictures.update((each.name, each) for each in read_drawing(path.stem, path.parent.name, markup))
        except (AssetError, ElementTree.ParseError, TypeError, ValueError) as error:
            raise AssetError(f"{path}: {error}") from error
    return list(pictures.values())
