"""Castle designs of many shapes, fitted to a power: the field that `balance.py designs` fights on.

A design names a shape (how tall each of the five columns stands), which tower tops carry which weapon, which rooms
hold what, and the wall family of each column. Fitting starts every item at its first tier and raises them one step at
a time, in the design's order of what matters to it, while the power stays within reach of the target. The costs come
from the game (`tarnhold-dev power` on one probe castle for each item), and so does the last word: a castle is kept only
when the game takes it, counts the power that was aimed at, and leaves none of its rooms without support.
"""

import dataclasses
import json
import pathlib
import subprocess
import sys

WIDTH, HEIGHT, KINGS_COLUMN = 5, 6, 2
FAMILIES = {"wood": 0, "stone": 1, "iron": 2, "crystal": 3}
TOP_TIER = {"wood": 4, "stone": 4, "iron": 4, "crystal": 3}
WEAPONS = {"catapult": 1, "ballista": 2, "cannon": 3, "trebuchet": 4}
INTERIORS = {"footmen": 2, "shield": 3, "blackhole": 5, "starcaller": 6, "pikemen": 7, "archers": 8, "arcane": 9,
             "fire": 10, "electric": 11}
INTERIOR_TIERS = {"footmen": 3, "shield": 5, "blackhole": 1, "starcaller": 1, "pikemen": 3, "archers": 3, "arcane": 3,
                  "fire": 3, "electric": 3}
ELEMENTS = ("arcane", "fire", "electric")
# How far from the target a fitted castle may end, as a share of it.
TOLERANCE = 0.04


def material(family, tier):
    return FAMILIES[family] + 4 * (tier - 1)


@dataclasses.dataclass
class Design:
    """`heights[x]` rooms stand in column x, with a tower top on them; `weapons` maps a column to the kind on its top;
    `rooms` maps (row, column) to an interior, and the name "top" as a row means the column's highest room;
    `families` gives each column's walls; `order` says which items take the next tier first."""
    name: str
    heights: list
    weapons: dict
    rooms: dict = dataclasses.field(default_factory=dict)
    families: list = dataclasses.field(default_factory=lambda: ["stone"] * WIDTH)
    order: tuple = ("weapon", "interior", "wall")


def row_of(design, y, x):
    return design.heights[x] - 1 if y == "top" else y


def taller(heights, by):
    return [min(h + by, HEIGHT - 1) if h else 0 for h in heights]


def field():
    """The designs, each in its smallest shape: fitting lets it grow to the power it is given."""
    low = [1] * WIDTH
    mid = [2, 3, 2, 3, 2]
    designs = [
        Design("low row, every top armed", low, {0: "ballista", 1: "cannon", 2: "catapult", 3: "trebuchet",
                                                  4: "ballista"}),
        Design("two thin towers", [4, 1, 1, 1, 4], {0: "catapult", 4: "cannon"}),
        Design("heavy walls, one weapon", [3, 3, 3, 3, 3], {4: "cannon"}, order=("wall",)),
        Design("keep with pikemen", [2, 3, 3, 3, 2], {0: "trebuchet", 2: "ballista", 4: "cannon"},
               {(0, 1): "pikemen", (0, 3): "footmen"}),
        Design("many weapons, elements", low, {x: k for x, k in enumerate(
            ("cannon", "ballista", "catapult", "ballista", "cannon"))},
               {("top", 0): "fire", ("top", 1): "electric", ("top", 3): "arcane", ("top", 4): "fire"},
               order=("weapon", "interior")),
        Design("garrisons alone", low, {}, {(0, 0): "footmen", (0, 1): "pikemen", (0, 3): "footmen",
                                            (0, 4): "pikemen", (1, 0): "pikemen", (1, 4): "footmen"},
               families=["wood"] * WIDTH, order=("interior", "wall")),
        Design("archers and two weapons", mid, {1: "ballista", 3: "catapult"},
               {(0, 0): "archers", (0, 4): "archers", (0, 1): "archers"}),
        Design("shields and a black hole", mid, {1: "cannon", 3: "ballista"},
               {(0, 0): "shield", (0, 4): "shield", (0, 3): "blackhole"}, order=("interior", "weapon", "wall")),
        Design("star caller", mid, {1: "trebuchet", 3: "ballista"}, {(0, 3): "starcaller", (0, 1): "shield"},
               order=("weapon", "interior", "wall")),
    ]
    for kind in WEAPONS:
        designs.append(Design(f"all {kind}s", mid, {x: kind for x in range(WIDTH)}, order=("weapon", "wall")))
    for element in ELEMENTS:
        designs.append(Design(f"{element} under every weapon", mid, {0: "cannon", 1: "ballista", 2: "catapult",
                                                                     3: "trebuchet", 4: "ballista"},
                              {("top", x): element for x in range(WIDTH) if x != KINGS_COLUMN},
                              order=("interior", "weapon", "wall")))
    for family in FAMILIES:
        designs.append(Design(f"{family} walls", [3, 2, 2, 2, 3], {0: "catapult", 4: "ballista"},
                              families=[family] * WIDTH, order=("wall", "weapon")))
    return designs


class Castle:
    """A design with a tier for each of its items."""

    def __init__(self, design):
        self.design = design
        self.walls = {(y, x): 1 for x, h in enumerate(design.heights) for y in range(h)}
        self.weapons = {x: 1 for x in design.weapons}
        self.kinds = {(row_of(design, y, x), x): kind for (y, x), kind in design.rooms.items()
                      if row_of(design, y, x) < design.heights[x]}
        self.rooms = {cell: 1 for cell in self.kinds}

    def cells(self):
        cells = []
        for (y, x), tier in sorted(self.walls.items()):
            cell = {"Y": y, "X": x, "BlockMaterial": material(self.design.families[x], tier)}
            if (y, x) == (0, KINGS_COLUMN):
                cell["RoomInterior"] = 1
            elif (y, x) in self.rooms:
                cell.update(RoomInterior=INTERIORS[self.kinds[y, x]], InteriorTier=self.rooms[y, x])
            cells.append(cell)
        for x, h in enumerate(self.design.heights):
            if not h:
                continue
            top = {"Y": h, "X": x, "RoomBlockType": 1, "BlockMaterial": material(self.design.families[x],
                                                                                    self.walls[h - 1, x])}
            if x in self.weapons:
                top.update(ArmStatus=WEAPONS[self.design.weapons[x]], WeaponTier=self.weapons[x])
            cells.append(top)
        return {"SavedCastleRooms": cells}

    def steps(self, role):
        """The next tier of each item of that role, lowest first."""
        if role == "weapon":
            return [("weapon", x) for x, t in sorted(self.weapons.items(), key=lambda i: i[1]) if t < 4]
        if role == "interior":
            return [("interior", c) for c, t in sorted(self.rooms.items(), key=lambda i: i[1])
                    if t < INTERIOR_TIERS[self.kinds[c]]]
        return [("wall", c) for c, t in sorted(self.walls.items(), key=lambda i: (i[1], i[0]))
                if t < TOP_TIER[self.design.families[c[1]]]]

    def raise_tier(self, step, by=1):
        table = {"weapon": self.weapons, "interior": self.rooms, "wall": self.walls}[step[0]]
        table[step[1]] += by


class Costs:
    """The power of every item, as the game counts it, read from probe castles."""

    def __init__(self, dev, folder):
        king = {"Y": 0, "X": KINGS_COLUMN, "BlockMaterial": 0, "RoomInterior": 1}
        wood = {"Y": 0, "X": 0, "BlockMaterial": 0}
        probes = {}
        for family, top in TOP_TIER.items():
            for tier in range(1, top + 1):
                probes["wall", family, tier] = [king, dict(wood, BlockMaterial=material(family, tier))]
        for kind, number in WEAPONS.items():
            for tier in range(1, 5):
                probes["weapon", kind, tier] = [king, wood, {"Y": 1, "X": 0, "RoomBlockType": 1, "BlockMaterial": 0,
                                                             "ArmStatus": number, "WeaponTier": tier}]
        for kind, number in INTERIORS.items():
            for tier in range(1, INTERIOR_TIERS[kind] + 1):
                probes["interior", kind, tier] = [king, dict(wood, RoomInterior=number, InteriorTier=tier)]
        files = {key: folder / ("probe_" + "_".join(map(str, key)) + ".json") for key in probes}
        for key, cells in probes.items():
            files[key].write_text(json.dumps({"SavedCastleRooms": cells}))
        power = {key: line["power"] for key, line in zip(files, measure(dev, list(files.values())))}
        # Every probe stands on the king's first-tier wooden room, and all but the walls' on a second one too.
        wood_cost = power["wall", "wood", 1] // 2
        self.cost = {key: power[key] - wood_cost * (1 if key[0] == "wall" else 2) for key in probes}

    def of(self, castle):
        total = 0
        for (y, x), tier in castle.walls.items():
            total += self.cost["wall", castle.design.families[x], tier]
        for x, tier in castle.weapons.items():
            total += self.cost["weapon", castle.design.weapons[x], tier]
        for cell, tier in castle.rooms.items():
            total += self.cost["interior", castle.kinds[cell], tier]
        return total


def measure(dev, files):
    """The game's word on each castle file: its power and fallen rooms, or why it refuses it."""
    run = subprocess.run([dev, "power", *map(str, files)], capture_output=True, text=True, check=False)
    lines = [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
    if len(lines) != len(files):
        sys.exit(f"power failed ({run.returncode}): {run.stderr.strip()[-400:]}")
    return lines


def fewer(design):
    """The design with its last room left out, past the rooms its last weapon, past the weapons a room off its tallest
    column; None when nothing is left to take."""
    if design.rooms and (design.weapons or len(design.rooms) > 1):
        return dataclasses.replace(design, rooms=dict(list(design.rooms.items())[:-1]))
    if len(design.weapons) > 1:
        return dataclasses.replace(design, weapons=dict(list(design.weapons.items())[:-1]))
    tallest = max(range(WIDTH), key=lambda x: (design.heights[x], x))
    if design.heights[tallest] <= 1:
        return None
    return dataclasses.replace(design, heights=[h - (x == tallest) for x, h in enumerate(design.heights)])


def more(design, added):
    """The design with one more of its own kinds of items: a weapon on an unarmed top, else an interior in an empty
    room, low rooms first; None when there is no place left."""
    kinds = list(dict.fromkeys(design.weapons.values()))
    free = [x for x in range(WIDTH) if x not in design.weapons and design.heights[x]]
    if kinds and free:
        return dataclasses.replace(design, weapons=design.weapons | {free[0]: kinds[added % len(kinds)]})
    kinds = [k for k in dict.fromkeys(design.rooms.values()) if k not in ("blackhole", "starcaller")]
    taken = {(row_of(design, y, x), x) for y, x in design.rooms} | {(0, KINGS_COLUMN)}
    empty = sorted((y, x) for x, h in enumerate(design.heights) for y in range(h) if (y, x) not in taken)
    if kinds and empty:
        kind = kinds[added % len(kinds)]
        # An element serves only the weapon straight above it.
        if kind in ELEMENTS:
            empty = [(y, x) for y, x in empty if y == design.heights[x] - 1 and x in design.weapons]
        if empty:
            return dataclasses.replace(design, rooms=design.rooms | {empty[0]: kind})
    return None


def raise_tiers(castle, costs, ceiling):
    """Raises the items one tier at a time, in the design's order, as long as the power stays under the ceiling."""
    roles = list(castle.design.order)
    stuck = 0
    while stuck < len(roles):
        role = roles.pop(0)
        roles.append(role)
        for step in castle.steps(role):
            castle.raise_tier(step)
            if costs.of(castle) <= ceiling:
                stuck = 0
                break
            castle.raise_tier(step, -1)
        else:
            stuck += 1
    # Walls fill the last gap, whatever the design's order, so that every design comes near its target.
    for step in castle.steps("wall"):
        castle.raise_tier(step)
        if costs.of(castle) > ceiling:
            castle.raise_tier(step, -1)
    return castle


def fit(design, target, costs):
    """The castle of the design nearest to `target` power, or None when the design cannot come within reach of it. A
    design too rich for the target leaves out items; one too poor stands taller, a row at a time, and then takes more
    items of its kinds."""
    ceiling, floor = target * (1 + TOLERANCE), target * (1 - TOLERANCE)
    shaped = design
    while costs.of(Castle(shaped)) > ceiling:
        shaped = fewer(shaped)
        if shaped is None:
            return None
    added = 0
    while shaped is not None:
        castle = raise_tiers(Castle(shaped), costs, ceiling)
        if costs.of(castle) >= floor:
            return castle
        grown = dataclasses.replace(shaped, heights=taller(shaped.heights, 1))
        if grown.heights == shaped.heights or costs.of(Castle(grown)) > ceiling:
            grown = more(shaped, added)
            added += 1
        shaped = grown if grown is None or costs.of(Castle(grown)) <= ceiling else None
    return None


def build(dev, folder, wanted):
    """Fits (key, design, target) for each entry of `wanted`, writes the castles into `folder` and checks them with the
    game. Answers key → (file, power) for those that fit."""
    costs = Costs(dev, folder)
    files, aimed = {}, {}
    for key, design, target in wanted:
        castle = fit(design, target, costs)
        if castle is None:
            continue
        aimed[key] = costs.of(castle)
        files[key] = folder / ("_".join(str(part).replace(" ", "-").replace(",", "") for part in key) + ".json")
        files[key].write_text(json.dumps(castle.cells()))
    built = {}
    for key, line in zip(files, measure(dev, list(files.values()))):
        if "refused" in line or line["fallen"] or line["power"] != aimed[key]:
            sys.exit(f"designs: the game does not take {files[key].name} as built: {line}")
        built[key] = (files[key], line["power"])
    return built
