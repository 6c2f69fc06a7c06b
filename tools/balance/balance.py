#!/usr/bin/env python3
"""Measures the balance of the built-in castles and items with `tarnhold-dev duel`.

Every battle has a fixed seed, so a run on the same build and data gives the same figures. Parts:

- ladder: each castle of the ladder against the next one, four battles from each side;
- mirror: each ladder castle against itself, three battles;
- power: each ladder castle against the first one with at least 1.5 times its power, two battles from each side;
- items: one item added to a host castle, against the host without it, from each side. Its yardstick is par: the share
  that a castle of that much more power wins on the ladder, where 1.5 times the power wins about 78%;
- weapons: each weapon kind against each other kind of its tier, on the same tower top of the host, from each side, on
  each armed tower top of the host in turn;
- kinds: castles built around one kind (all weapons of one kind, or star callers, shields, pikemen or black holes in
  their free rooms) on hosts of four power levels, each against itself on seeds that no other part uses: neither side
  should have an advantage with any kind, and every battle should end;
- noclip: the phantom room where it matters, against an ordinary room in the same place: over a lobbed weapon, which
  can fire only through a phantom, in front of an aimed weapon, which shoots through it, and in front of the throne,
  where the enemy's shots pass through it too.
- designs: castles of its own making, of many shapes (low rows, towers, heavy walls, many weapons, garrisons alone,
  spell rooms, castles of one weapon kind, of one element, of one wall family), fitted to four power levels; it
  fights mirror matches, the stronger of two designs against the weaker at 1.2, 1.5 and 2 times the power, and every
  design against every other of its level, and says which do too well or too badly. Its seeds are apart from every
  other part's, and `--final` takes a second set that tuning never looks at.
"""

import argparse
import concurrent.futures
import copy
import json
import math
import pathlib
import statistics
import subprocess
import sys
import tempfile

import designs

ROOT = pathlib.Path(__file__).resolve().parents[2]
CASTLES = ROOT / "data" / "castles"

INTERIORS = {"Footmen": 2, "ArcaneShield": 3, "NoClip": 4, "BlackHole": 5, "StarCaller": 6, "Pikemen": 7,
             "Archers": 8, "ArcaneElement": 9, "FireElement": 10, "ElectricElement": 11}
WEAPONS = {"Catapult": 1, "Ballista": 2, "Cannon": 3, "Trebuchet": 4}
ELEMENTS = {"ArcaneElement", "FireElement", "ElectricElement"}
TOWER_TOP = 1

# A host for the items of each tier: a castle of the ladder with free rooms, an armed tower top and a room below it.
HOSTS = {1: "ladder_21_tier2_bastion", 2: "ladder_38_tier4_hall", 3: "ladder_47_tier5_citadel",
         4: "ladder_57_tier6_ziggurat"}

PROBES = ([(kind, tier) for kind in WEAPONS for tier in (1, 2, 3, 4)]
          + [("ArcaneShield", tier) for tier in (1, 2, 3, 4, 5)]
          + [(kind, 1) for kind in ("BlackHole", "StarCaller", "NoClip")]
          + [(kind, tier) for kind in ("Footmen", "Pikemen", "Archers", "FireElement", "ElectricElement",
                                       "ArcaneElement") for tier in (1, 2, 3)]
          + [("Walls", tier) for tier in (1, 2, 3, 4)])


def ladder_names():
    text = (ROOT / "data" / "config" / "castles.yaml").read_text()
    return [line.split("-", 1)[1].strip() for line in text.splitlines() if line.strip().startswith("- ladder_")]


def fight(dev, a, b, battles, seed):
    """Answers the results of `battles` battles from A's side, seeds `seed` onwards."""
    run = subprocess.run([dev, "duel", str(a), str(b), "--battles", str(battles), "--seed", str(seed)],
                         capture_output=True, text=True, check=False)
    results = [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
    if run.returncode != 0 or len(results) != battles:
        sys.exit(f"duel {a.name} {b.name} failed ({run.returncode}): {run.stderr.strip()[-400:]}")
    return results


def run_all(dev, jobs, fights):
    """Fights (key, A, B, battles, seed) in parallel; answers key → list of results."""
    answers = {}
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        futures = {pool.submit(fight, dev, a, b, n, s): key for key, a, b, n, s in fights}
        for future in concurrent.futures.as_completed(futures):
            answers.setdefault(futures[future], []).extend(future.result())
    return answers


def both_sides(key, first, second, battles):
    """Fights from each side: results are given from `first`'s side."""
    return [((key, "ab"), first, second, battles, 1), ((key, "ba"), second, first, battles, 1)]


def from_first(answers, key):
    flip = {"Victory": "Defeat", "Defeat": "Victory"}
    results = list(answers.get((key, "ab"), []))
    results += [dict(r, result=flip.get(r["result"], r["result"]), power=r["power"][::-1])
                for r in answers.get((key, "ba"), [])]
    return results


def share(results, outcome="Victory"):
    decided = [r for r in results if r["result"] in ("Victory", "Defeat")]
    wins = sum(r["result"] == outcome for r in decided)
    return wins, len(decided)


def percent(wins, decided):
    return f"{wins}/{decided} ({100 * wins / decided:.0f}%)" if decided else "none decided"


def measure_ladder(dev, jobs, names):
    paths = [CASTLES / f"{name}.json" for name in names]
    fights = []
    for i in range(len(paths) - 1):
        fights += both_sides(i, paths[i], paths[i + 1], 4)
    answers = run_all(dev, jobs, fights)
    everything = [r for key in answers for r in answers[key]]
    seconds = [r["seconds"] for r in everything]
    unfinished = sum(r["result"] == "Unfinished" for r in everything)
    print(f"ladder: {len(everything)} battles between neighbours, {unfinished} unfinished, "
          f"{sum(r['result'] == 'Draw' for r in everything)} drawn; seconds median {statistics.median(seconds):.1f}, "
          f"quartiles {statistics.quantiles(seconds, n=4)[0]:.1f} and {statistics.quantiles(seconds, n=4)[2]:.1f}, "
          f"longest {max(seconds):.1f}")
    stronger = [0, 0]
    score = {i: [0, 0] for i in range(len(names))}
    for i in range(len(names) - 1):
        results = from_first(answers, i)
        wins, decided = share(results)
        upper = results[0]["power"][1] >= results[0]["power"][0]
        stronger[0] += decided - wins if upper else wins
        stronger[1] += decided
        score[i][0] += wins
        score[i][1] += decided
        score[i + 1][0] += decided - wins
        score[i + 1][1] += decided
    print(f"ladder: the stronger neighbour won {percent(*stronger)}")
    weak = [f"{i + 1} ({percent(*score[i])})" for i in score if score[i][1] and score[i][0] / score[i][1] < 0.25]
    strong = [f"{i + 1} ({percent(*score[i])})" for i in score if score[i][1] and score[i][0] / score[i][1] > 0.75]
    print(f"ladder: below 25% against both neighbours: {', '.join(weak) or 'none'}")
    print(f"ladder: above 75% against both neighbours: {', '.join(strong) or 'none'}")


def measure_mirror_and_power(dev, jobs, names):
    paths = [CASTLES / f"{name}.json" for name in names]
    answers = run_all(dev, jobs, [(i, p, p, 3, 1) for i, p in enumerate(paths)])
    everything = [r for key in answers for r in answers[key]]
    print(f"mirror: {len(everything)} battles; side A won {percent(*share(everything))}")
    power = {i: answers[i][0]["power"][0] for i in answers}
    order = sorted(power, key=power.get)
    fights = []
    for i in order:
        stronger = next((j for j in order if power[j] >= 1.5 * power[i]), None)
        if stronger is not None:
            fights += both_sides((i, stronger), paths[stronger], paths[i], 2)
    answers = run_all(dev, jobs, fights)
    results = [r for key in {k for k, _ in answers} for r in from_first(answers, key)]
    ratios = [r["power"][0] / r["power"][1] for r in results]
    print(f"power: {len(results)} battles against at least 1.5 times the power (ratios {min(ratios):.2f} to "
          f"{max(ratios):.2f}); the stronger won {percent(*share(results))}, "
          f"{sum(r['result'] == 'Unfinished' for r in results)} unfinished")


def rooms(castle):
    return castle["SavedCastleRooms"]


def cell(castle, y, x):
    return next((r for r in rooms(castle) if r["Y"] == y and r["X"] == x), None)


def is_room_block(room):
    return room is not None and room.get("RoomBlockType", 0) == 0


def is_armed_top(room):
    return room is not None and room.get("RoomBlockType", 0) == TOWER_TOP and room.get("ArmStatus", 0) != 0


def under_armed_top(castle, room):
    return is_armed_top(cell(castle, room["Y"] + 1, room["X"]))


def free_room(castle, element):
    """A room for an interior: an element goes under an armed tower top, anything else not."""
    candidates = [r for r in rooms(castle) if is_room_block(r) and r.get("RoomInterior", 0) != 1
                  and under_armed_top(castle, r) == element]
    empty = [r for r in candidates if r.get("RoomInterior", 0) == 0]
    return (empty or candidates or [None])[0]


UPGRADES = {0: 4, 4: 8, 8: 12, 1: 5, 5: 9, 9: 13, 2: 6, 6: 10, 10: 14, 3: 7, 7: 11}


def armed_tops(castle):
    return [i for i, r in enumerate(rooms(castle)) if is_armed_top(r)]


def variant(host, kind, tier, top=0):
    """Answers (with, without): the host with the item and with its place left empty, or None when it has none. A
    weapon goes on the host's armed tower top of that index."""
    with_item, without = copy.deepcopy(host), copy.deepcopy(host)
    if kind in WEAPONS:
        tops = armed_tops(host)
        if len(tops) <= top:
            return None
        rooms(with_item)[tops[top]].update(ArmStatus=WEAPONS[kind], WeaponTier=tier)
        rooms(without)[tops[top]].update(ArmStatus=0, WeaponTier=0)
    elif kind == "Walls":
        # The three lowest rooms that can go one tier up.
        blocks = [i for i, r in enumerate(rooms(host)) if is_room_block(r) and r.get("BlockMaterial", 0) in UPGRADES]
        for i in sorted(blocks, key=lambda i: (rooms(host)[i]["Y"], rooms(host)[i]["X"]))[:3]:
            rooms(with_item)[i]["BlockMaterial"] = UPGRADES[rooms(host)[i]["BlockMaterial"]]
    else:
        room = free_room(host, kind in ELEMENTS)
        if room is None:
            return None
        i = rooms(host).index(room)
        rooms(with_item)[i].update(RoomInterior=INTERIORS[kind], InteriorTier=tier)
        rooms(without)[i].update(RoomInterior=0, InteriorTier=0)
    return with_item, without


# From the power part: 1.5 times the power wins about 78%, so the winning share grows by 69% for each unit of
# log(power A / power B).
PAR_SLOPE = 0.28 / math.log(1.5)


def par(power):
    """The share that the ladder's castles win with `power` = [theirs, the other's]."""
    return min(1.0, 0.5 + PAR_SLOPE * math.log(power[0] / power[1]))


def measure_items(dev, jobs, seeds, only):
    folder = pathlib.Path(tempfile.mkdtemp(prefix="balance-"))
    fights = []
    for kind, tier in PROBES:
        if only and kind not in only:
            continue
        host_name = HOSTS[3 if kind in ("BlackHole", "StarCaller", "NoClip") else min(tier, 4)]
        pair = variant(json.loads((CASTLES / f"{host_name}.json").read_text()), kind, tier)
        if pair is None:
            print(f"items: {kind} {tier}: no place in {host_name}")
            continue
        files = []
        for name, castle in zip(("with", "without"), pair):
            files.append(folder / f"{kind}{tier}_{name}.json")
            files[-1].write_text(json.dumps(castle))
        fights += both_sides((kind, tier, host_name), files[0], files[1], seeds)
    answers = run_all(dev, jobs, fights)
    print(f"items: each against its host without it, {2 * seeds} battles; par is the share of as much more power")
    for key in sorted({k for k, _ in answers}, key=lambda k: PROBES.index(k[:2])):
        results = from_first(answers, key)
        wins, decided = share(results)
        power = results[0]["power"]
        margin = f"{100 * (wins / decided - par(power)):+4.0f}" if decided else "    "
        seconds = statistics.median(r["seconds"] for r in results)
        print(f"  {key[0]:>15} {key[1]}  cost {power[0] - power[1]:4}  won {percent(wins, decided):>13}  "
              f"par {100 * par(power):3.0f}%  over par {margin}  median {seconds:5.1f} s  in {key[2]}")


def measure_weapons(dev, jobs, seeds):
    folder = pathlib.Path(tempfile.mkdtemp(prefix="balance-"))
    kinds = list(WEAPONS)
    fights = []
    for tier in (1, 2, 3, 4):
        host = json.loads((CASTLES / f"{HOSTS[tier]}.json").read_text())
        for top in range(len(armed_tops(host))):
            files = {}
            for kind in kinds:
                files[kind] = folder / f"{kind}{tier}_{top}.json"
                files[kind].write_text(json.dumps(variant(host, kind, tier, top)[0]))
            for i, first in enumerate(kinds):
                for second in kinds[i + 1:]:
                    fights += both_sides((tier, first, second, top), files[first], files[second], seeds)
    answers = run_all(dev, jobs, fights)
    print(f"weapons: each kind against another of its tier on the same tower top, {2 * seeds} battles on each armed "
          f"tower top of the host")
    pairs = sorted({k[:3] for k, _ in answers}, key=lambda k: (k[0], kinds.index(k[1]), kinds.index(k[2])))
    for pair in pairs:
        results = [r for key in {k for k, _ in answers if k[:3] == pair} for r in from_first(answers, key)]
        wins, decided = share(results)
        expected = statistics.mean(par(r["power"]) for r in results)
        margin = f"{100 * (wins / decided - expected):+4.0f}" if decided else "    "
        print(f"  {pair[1]:>9} {pair[0]} against {pair[2]:>9} {pair[0]}  won {percent(wins, decided):>14}  "
              f"par {100 * expected:3.0f}%  over par {margin}  in {HOSTS[pair[0]]}")


# The phantom's host has a catapult on its fourth row beside a column of rooms, and an aimed weapon at its front.
NOCLIP_HOST = "ladder_47_tier5_citadel"


def put(castle, y, x, **fields):
    """Sets the fields of a cell, adding the cell when the castle has none there."""
    room = cell(castle, y, x)
    if room is None:
        room = {"Y": y, "X": x}
        rooms(castle).append(room)
    room.update(fields)


def join(castle, y, left):
    put(castle, y, left, JoinedToRight=True)
    put(castle, y, left + 1, JoinedToLeft=True)


def covered_lob(castle, weapon):
    """A room over the catapult, held up by the column beside it; the weapon may be a trebuchet instead."""
    put(castle, 3, 2, ArmStatus=WEAPONS[weapon])
    put(castle, 4, 2, BlockMaterial=6)
    join(castle, 4, 1)
    return 4, 2


def walled_cannon(castle):
    """A cannon behind a room of the front column, in place of the ballista."""
    put(castle, 2, 3, ArmStatus=WEAPONS["Cannon"])
    put(castle, 1, 4, RoomBlockType=0, ArmStatus=0, WeaponTier=0)
    join(castle, 1, 3)
    put(castle, 2, 4, BlockMaterial=12)
    put(castle, 3, 4, RoomBlockType=TOWER_TOP, BlockMaterial=12)
    return 2, 4


NOCLIP_CASES = {"over a catapult": lambda c: covered_lob(c, "Catapult"),
                "over a trebuchet": lambda c: covered_lob(c, "Trebuchet"),
                "before a cannon": walled_cannon,
                "before the throne": lambda c: (0, 3)}


def without_room(castle, y, x):
    """The castle with no room at (y, x), nor the unarmed tower top on it."""
    castle = copy.deepcopy(castle)
    castle["SavedCastleRooms"] = [r for r in rooms(castle) if (r["Y"], r["X"]) != (y, x) and not (
        (r["Y"], r["X"]) == (y + 1, x) and r.get("RoomBlockType", 0) == TOWER_TOP and not r.get("ArmStatus", 0))]
    return castle


def measure_noclip(dev, jobs, seeds):
    folder = pathlib.Path(tempfile.mkdtemp(prefix="balance-"))
    host = json.loads((CASTLES / f"{NOCLIP_HOST}.json").read_text())
    fights = []
    for name, shape in NOCLIP_CASES.items():
        ordinary = copy.deepcopy(host)
        y, x = shape(ordinary)
        phantom = copy.deepcopy(ordinary)
        put(phantom, y, x, RoomInterior=INTERIORS["NoClip"], InteriorTier=1)
        others = {"an ordinary room": ordinary}
        if y > 0:
            others["no room"] = without_room(ordinary, y, x)
        file = folder / f"{name.replace(' ', '_')}_phantom.json"
        file.write_text(json.dumps(phantom))
        for other, castle in others.items():
            other_file = folder / f"{name.replace(' ', '_')}_{other.replace(' ', '_')}.json"
            other_file.write_text(json.dumps(castle))
            fights += both_sides((name, other), file, other_file, seeds)
    answers = run_all(dev, jobs, fights)
    print(f"noclip: a phantom room in {NOCLIP_HOST} against the same castle with something else there, "
          f"{2 * seeds} battles")
    for key in sorted({k for k, _ in answers}, key=lambda k: list(NOCLIP_CASES).index(k[0])):
        results = from_first(answers, key)
        wins, decided = share(results)
        power = results[0]["power"]
        margin = f"{100 * (wins / decided - par(power)):+4.0f}" if decided else "    "
        print(f"  {key[0]:>17}, against {key[1]:>16}  cost {power[0] - power[1]:4}  won {percent(wins, decided):>13}  "
              f"par {100 * par(power):3.0f}%  over par {margin}  "
              f"median {statistics.median(r['seconds'] for r in results):5.1f} s")


# Castles built around one kind each, on hosts of four power levels: every weapon the same kind, or one kind of room
# put into the free rooms. Their mirror matches tell whether either side has an advantage with that kind.
KIND_HOSTS = ["ladder_21_tier2_bastion", "ladder_38_tier4_hall", "ladder_47_tier5_citadel", "ladder_57_tier6_ziggurat"]
KIND_WEAPONS = {"catapults": "Catapult", "ballistae": "Ballista", "cannons": "Cannon", "trebuchets": "Trebuchet"}
KIND_ROOMS = {"star callers": ("StarCaller", 3, 1), "shields": ("ArcaneShield", 3, 3), "pikemen": ("Pikemen", 4, 3),
              "black holes": ("BlackHole", 2, 1)}
# Seeds that no other part uses, so that no figure here was tuned on them.
KIND_SEED = 20000


def built_around(host, kind):
    castle = copy.deepcopy(host)
    if kind in KIND_WEAPONS:
        for index in armed_tops(castle):
            rooms(castle)[index]["ArmStatus"] = WEAPONS[KIND_WEAPONS[kind]]
        return castle
    interior, count, tier = KIND_ROOMS[kind]
    for room in [r for r in rooms(castle) if is_room_block(r) and r.get("RoomInterior", 0) != 1][:count]:
        room.update(RoomInterior=INTERIORS[interior], InteriorTier=tier)
    return castle


def measure_kinds(dev, jobs, seeds):
    folder = pathlib.Path(tempfile.mkdtemp(prefix="balance-"))
    fights = []
    for host_name in KIND_HOSTS:
        host = json.loads((CASTLES / f"{host_name}.json").read_text())
        for kind in [*KIND_WEAPONS, *KIND_ROOMS]:
            file = folder / f"{host_name}_{kind.replace(' ', '_')}.json"
            file.write_text(json.dumps(built_around(host, kind)))
            fights += [((kind, host_name, n), file, file, 10, KIND_SEED + n) for n in range(0, seeds, 10)]
    answers = run_all(dev, jobs, fights)
    print(f"kinds: mirror matches of castles built around one kind, on {len(KIND_HOSTS)} hosts, {seeds} battles each "
          f"on fresh seeds; the left side's share of those decided")
    for kind in [*KIND_WEAPONS, *KIND_ROOMS]:
        results = [r for key in answers if key[0] == kind for r in answers[key]]
        unfinished = sum(r["result"] == "Unfinished" for r in results)
        print(f"  {kind:>12}  left won {percent(*share(results)):>15}  draws {sum(r['result'] == 'Draw' for r in results):3}"
              f"  unfinished {unfinished}  median {statistics.median(r['seconds'] for r in results):5.1f} s"
              f"  longest {max(r['seconds'] for r in results):5.1f} s")


# The power levels of the designs' field, and how much more power the stronger of two designs has.
DESIGN_LEVELS = (550, 1200, 3000, 5400)
DESIGN_RATIOS = (1.2, 1.5, 2.0)
# Seeds for tuning, and apart from them the seeds of the figures that are reported.
DESIGN_SEED, FINAL_DESIGN_SEED = 30000, 60000


def measure_designs(dev, jobs, rounds, final):
    folder = pathlib.Path(tempfile.mkdtemp(prefix="balance-"))
    fields = [designs.field() for _ in DESIGN_LEVELS]
    wanted = []
    for level, power in enumerate(DESIGN_LEVELS):
        for i, design in enumerate(fields[level]):
            wanted.append((("even", level, i), design, power))
            wanted += [(("weak", level, ratio, i), design, power / ratio) for ratio in DESIGN_RATIOS]
    built = designs.build(dev, folder, wanted)
    seed = FINAL_DESIGN_SEED if final else DESIGN_SEED
    fights = []

    def add(key, a, b, battles):
        nonlocal seed
        fights.append((key, built[a][0], built[b][0], battles, seed))
        seed += 100

    for level in range(len(DESIGN_LEVELS)):
        present = [i for i in range(len(fields[level])) if ("even", level, i) in built]
        for i in present:
            add((("mirror", level, i), "ab"), ("even", level, i), ("even", level, i), 2 * rounds)
            for j in present:
                if j > i:
                    add((("field", level, i, j), "ab"), ("even", level, i), ("even", level, j), rounds)
                    add((("field", level, i, j), "ba"), ("even", level, j), ("even", level, i), rounds)
            for ratio in DESIGN_RATIOS:
                # A different design of less power: the next ones in the field, in turn.
                others = [j for j in present[present.index(i) + 1:] + present[:present.index(i)]
                          if ("weak", level, ratio, j) in built]
                if others:
                    j = others[(level + DESIGN_RATIOS.index(ratio)) % len(others)]
                    add((("ratio", level, ratio, i, j), "ab"), ("even", level, i), ("weak", level, ratio, j), rounds)
                    add((("ratio", level, ratio, i, j), "ba"), ("weak", level, ratio, j), ("even", level, i), rounds)
    answers = run_all(dev, jobs, fights)
    everything = [r for key in answers for r in answers[key]]
    missing = [f"{fields[k[1]][k[2]].name} at {DESIGN_LEVELS[k[1]]}" for k, design, power in wanted
               if k[0] == "even" and k not in built]
    print(f"designs: {len(everything)} battles on {'final' if final else 'tuning'} seeds, "
          f"{sum(r['result'] == 'Unfinished' for r in everything)} unfinished at 300 s, "
          f"{sum(r['result'] == 'Draw' for r in everything)} drawn, longest {max(r['seconds'] for r in everything):.0f} s;"
          f" {'no castle of the power for ' + ', '.join(missing) if missing else 'every design fits every level'}")

    def names_of(key):
        level, designs_in = key[1], [i for i in key[2:] if isinstance(i, int)]
        return " and ".join(fields[level][i].name for i in dict.fromkeys(designs_in)) + f" at {DESIGN_LEVELS[level]}"

    unfinished = sorted({names_of(key[0]) for key in answers if any(r["result"] == "Unfinished" for r in answers[key])})
    if unfinished:
        print(f"designs: unfinished between {'; '.join(unfinished)}")
    mirror = [r for key in answers if key[0][0] == "mirror" for r in answers[key]]
    print(f"designs: mirror matches, the left side won {percent(*share(mirror))} (target 45 to 55%)")
    names = sorted({d.name for f in fields for d in f}, key=[d.name for f in fields for d in f].index)
    sides = {}
    for key in answers:
        if key[0][0] == "mirror":
            sides.setdefault(fields[key[0][1]][key[0][2]].name, []).extend(answers[key])
    for ratio in DESIGN_RATIOS:
        results = [r for key in {k for k, _ in answers if k[0] == "ratio" and k[2] == ratio}
                   for r in from_first(answers, key)]
        ratios = [r["power"][0] / r["power"][1] for r in results]
        target = {1.2: 60, 1.5: 75, 2.0: 90}[ratio]
        print(f"designs: at {ratio} times the power (really {min(ratios):.2f} to {max(ratios):.2f}) the stronger "
              f"won {percent(*share(results))} (target {target}%)")

    score = {}
    for key in {k for k, _ in answers if k[0] == "field"}:
        _, level, i, j = key
        wins, decided = share(from_first(answers, key))
        for design, won in ((i, wins), (j, decided - wins)):
            entry = score.setdefault((fields[level][design].name, level), [0, 0])
            entry[0] += won
            entry[1] += decided
    print(f"designs: at equal power each design's share of its battles against the field (target 25 to 70%), at "
          f"{', '.join(map(str, DESIGN_LEVELS))}; then the left side's share in its mirror matches")
    for name in names:
        cells = []
        for level in range(len(DESIGN_LEVELS)):
            wins, decided = score.get((name, level), (0, 0))
            mark = "!" if decided and not 0.25 <= wins / decided <= 0.70 else " "
            cells.append(f"{100 * wins / decided:4.0f}%{mark}" if decided else "    - ")
        total = [sum(score.get((name, level), (0, 0))[n] for level in range(len(DESIGN_LEVELS))) for n in (0, 1)]
        print(f"  {name:>28}  {' '.join(cells)}  all {percent(*total):>13}  mirror {percent(*share(sides.get(name, [])))}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("parts", nargs="*", default=["ladder", "mirror", "items", "weapons", "noclip", "kinds"],
                        help="ladder, mirror (with power), items, weapons, noclip, kinds, designs")
    parser.add_argument("--dev", default=str(ROOT / "build" / "tarnhold-dev"))
    parser.add_argument("--jobs", type=int, default=3, help="duels at once")
    parser.add_argument("--seeds", type=int, default=20, help="battles from each side for an item or a phantom")
    parser.add_argument("--only", nargs="*", default=[], help="item kinds to measure")
    parser.add_argument("--rounds", type=int, default=1, help="battles from each side of a pair of designs")
    parser.add_argument("--final", action="store_true", help="designs: the seeds for figures, which tuning never uses")
    options = parser.parse_args()
    names = ladder_names()
    if "ladder" in options.parts:
        measure_ladder(options.dev, options.jobs, names)
    if "mirror" in options.parts:
        measure_mirror_and_power(options.dev, options.jobs, names)
    if "items" in options.parts:
        measure_items(options.dev, options.jobs, options.seeds, set(options.only))
    if "weapons" in options.parts:
        measure_weapons(options.dev, options.jobs, options.seeds)
    if "noclip" in options.parts:
        measure_noclip(options.dev, options.jobs, options.seeds)
    if "kinds" in options.parts:
        measure_kinds(options.dev, options.jobs, 4 * options.seeds)
    if "designs" in options.parts:
        measure_designs(options.dev, options.jobs, options.rounds, options.final)


if __name__ == "__main__":
    main()
