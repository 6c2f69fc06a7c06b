#!/usr/bin/env python3
"""Plays a new player's first hour with `tarnhold-dev play`, and tells how often something new comes within reach.

The player starts on an empty user folder, follows the first tutorial, and then does what a sensible player does, in
this order, until an hour of game time has passed: collects what the farm, the town and the builders have finished,
opens the finest chest that its treasure points pay for, merges three of a kind at the forge, puts whatever fits into
the castle, starts an upgrade or a task when gold and workers allow, and fights the ladder battle. Out of spirit, it
starts the farm's spirit task and lets the clock run. It reaches the game only through taps and the clock, as a player
does.

After every battle it prints one line: the result, the battle's length, gold, gems, spirit, treasure points, level,
castle power and its limit, and what came new since the battle before. At the end it prints the pace: how many battles
lie between one new thing and the next, the longest stretch with nothing new, and how many battles were won.

    tools/balance/first_hour.py [--seeds 1 2 3] [--minutes 60] [--pictures DIR] [--game build/tarnhold-dev]
"""

import argparse
import datetime
import json
import pathlib
import re
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "lib"))
from scripted_game import ScriptedGame  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
START = datetime.datetime(2027, 1, 15, 12, 0, 0)
BUILDING_CARDS = ["TownCard", "FarmCard", "SiloCard", "TreasuryCard"]
SITES = ["FarmSite", "TownSite", "SiloSite", "TreasurySite", "TavernSite", "ForgeSite"]
CASTLE_TABS = ["WallsTab", "InteriorsTab", "WeaponsTab", "DecorationsTab"]
# What a tutorial's finger or the forge asks to be tapped next: the name on the screen, and how to reach it.
GUIDED_BUTTONS = {"Prompt": "Cover/Prompt", "Main": "MergePopup/Main"}
POPUP_BUTTONS = ["CloseLevelUp", "AcceptRewards", "Close", "UpgradeConfirmation/Close", "ReturnToKingdom"]


class Game(ScriptedGame):
    """The game behind `play -`, one command at a time; every command is followed by a look at the screen."""

    def __init__(self, program, user_folder, seed):
        self.user_folder = user_folder
        self._errors = open(user_folder.with_suffix(".log"), "w")
        super().__init__(program, user_folder, seed, START, self._errors)

    def ended_at(self, command):
        self._errors.flush()
        return RuntimeError(f"the game ended at '{command}' on {json.dumps(self.screen)}: "
                            + self.user_folder.with_suffix(".log").read_text()[-800:])

    def targets(self):
        names = {}
        for target in self.screen.get("targets", []):
            names[target["name"]] = target
            names.setdefault(target["name"].split("/")[0], target)
        return names

    def can_tap(self, name):
        """The screen names an object by its own name, or with its parent's where that alone is ambiguous."""
        targets = self.targets()
        return name in targets or name.split("/")[-1] in targets

    def follow_guides(self):
        """Goes through a dialogue or a tutorial's finger, as a player must before anything else."""
        for _ in range(12):
            targets = self.targets()
            if "Dialogue" in targets:
                self.run("tap-while Dialogue")
            elif guide := next((n for n in GUIDED_BUTTONS if n in targets), None):
                self.run(f"tap {GUIDED_BUTTONS[guide]}")
                self.run("wait 0.6")
            elif not targets:
                self.run("wait 1")
            else:
                return

    def tap(self, name, settle=0.6):
        if not self.can_tap(name):
            self.follow_guides()
        self.run(f"tap {name}")
        return self.run(f"wait {settle}")

    def texts(self):
        return self.screen.get("texts", [])

    def save(self):
        stored = json.loads((self.user_folder / "SaveData").read_text())
        return {key: json.loads(value) if isinstance(value, str) and value[:1] in "{[" else value
                for key, value in stored.items()}

    def minutes(self):
        stamp = self.save()["_timestamp"][:19]
        return (datetime.datetime.fromisoformat(stamp) - START).total_seconds() / 60

    def quit(self):
        self.end("quit")


def inventory_counts(save):
    counts = {}
    for kind, stacks in save["INVENTORY"].items():
        for stack in stacks:
            key = (kind,) + tuple(v for k, v in sorted(stack.items()) if k not in ("Quantity", "MergeProductMaterial"))
            counts[key] = counts.get(key, 0) + stack.get("Quantity", 0)
    return counts


def item_name(key):
    kind, *rest = key
    return kind.rstrip("s") + "(" + ",".join(str(v) for v in rest) + ")"


class FirstHour:
    def __init__(self, game):
        self.game = game
        self.events = []  # what came new since the last battle

    # ---- getting about
    def home(self):
        """Back to the idle kingdom with its buttons, whatever popup or screen is up."""
        game = self.game
        game.run("wait 0.5")
        for _ in range(20):
            targets = game.targets()
            if game.screen.get("state") == "Kingdom" and "BattleButton" in targets and "Close" not in targets:
                return
            if "Dialogue" in targets or any(n in targets for n in GUIDED_BUTTONS):
                game.follow_guides()
                if game.targets() == targets:
                    game.run("back")
                    game.run("wait 1")
            elif button := next((b for b in POPUP_BUTTONS if b in targets), None):
                game.tap(button)
            elif "SaveAndReturn" in targets:
                game.tap("SaveAndReturn", 2)
            elif "LeaveChest" in targets:
                game.tap("LeaveChest", 1.5)
            else:
                game.run("back")
                game.run("wait 1")
        raise RuntimeError("cannot get back to the kingdom: " + json.dumps(game.screen)[:600])

    def resources(self):
        return self.game.save()["PLAYER_RESOURCES"]

    # ---- the kingdom
    def collect(self):
        """Taps every site once: what is finished is collected."""
        for site in SITES:
            self.home()
            if not self.game.can_tap(site):
                continue
            self.game.tap(site)
            for button in ("CollectTask", "CollectUpgrade"):
                if self.game.can_tap(button):
                    gold = self.resources()["Gold"]
                    self.game.tap(button, 2)
                    self.home()
                    gained = self.resources()["Gold"] - gold
                    self.events.append(f"collected {button[7:].lower()} at {site[:-4]} (+{gained} gold)")
        self.home()

    def upgrade(self):
        """Starts the first building upgrade that gold pays for, town first, for its power limit."""
        self.home()
        if not self.game.can_tap("KingdomButton"):
            return
        for card in BUILDING_CARDS:
            self.home()
            self.game.tap("KingdomButton")
            if not self.game.can_tap("BuildButton"):
                return
            self.game.tap("BuildButton")
            if not self.game.can_tap(f"{card}/CardTop"):
                continue
            self.game.tap(f"{card}/CardTop")
            if not self.game.can_tap("StartUpgrade"):
                continue
            before = self.resources()["Gold"]
            self.game.tap("StartUpgrade", 1)
            self.home()
            spent = before - self.resources()["Gold"]
            if spent > 0:
                self.events.append(f"upgrade {card[:-4]} ({spent} gold)")
                return

    def start_task(self, prefer_spirit):
        """Sends the free workers on a short task: the farm's that pays spirit, or the town's that pays gold."""
        order = ["FarmJobMedium", "TownJobFast"] if prefer_spirit else ["TownJobFast", "FarmJobFast"]
        for job in order:
            self.home()
            self.game.tap("KingdomButton")
            if not self.game.can_tap("TasksButton"):
                return False
            self.game.tap("TasksButton")
            cards = [n for n in self.game.targets() if n.startswith(job) and n.endswith("/CardTop")]
            if not cards:
                continue
            self.game.tap(cards[0])
            if self.game.can_tap("StartTask"):
                self.game.tap("StartTask", 1)
                self.home()
                jobs = self.game.save()["KINGDOM"].get("ActiveJobs", [])
                if jobs:
                    self.events.append(f"task {cards[0].split('/')[0]}")
                    return True
        self.home()
        return False

    # ---- chests
    def open_chest(self):
        """Opens the finest chest that the treasure points pay for, and takes the free reward."""
        points = self.resources()["ChestPoints"]
        self.home()
        self.game.tap("TreasureButton", 1)
        if self.game.screen.get("state") != "Chest" or not self.game.can_tap("OpenChest"):
            return
        while self.game.can_tap("PreviousChest") and self.chest_cost() != 100:
            self.game.tap("PreviousChest", 0.4)
            if self.chest_cost() == 100:
                break
        best = None
        for _ in range(6):
            cost = self.chest_cost()
            if cost is None or cost > points:
                break
            best = (self.chest_name(), cost)
            self.game.tap("NextChest", 0.4)
        if best is None:
            self.home()
            return
        for _ in range(6):
            if self.chest_name() == best[0]:
                break
            self.game.tap("PreviousChest", 0.4)
        before = inventory_counts(self.game.save())
        fragments = len(self.game.save()["PLAYER"].get("QuestFragmentsOwned") or [])
        gold = self.resources()["Gold"]
        self.game.tap("OpenChest", 4)
        for reward in ("MiddleReward", "LeftReward", "RightReward"):
            if self.game.can_tap(reward):
                self.game.tap(reward, 2)
                break
        if self.game.can_tap("AcceptRewards"):
            self.game.tap("AcceptRewards", 2)
        self.home()
        after = inventory_counts(self.game.save())
        got = [item_name(k) for k in after if after[k] > before.get(k, 0)]
        extra = self.resources()["Gold"] - gold
        if len(self.game.save()["PLAYER"].get("QuestFragmentsOwned") or []) > fragments:
            got.append("map fragment")
        self.events.append(f"chest {best[0]} ({best[1]}): " + (", ".join(got) or f"{extra} gold"))

    def chest_cost(self):
        texts = self.game.texts()
        for i, text in enumerate(texts):
            if text.endswith("Chest") and i + 1 < len(texts) and texts[i + 1].isdigit():
                return int(texts[i + 1])
        return None

    def chest_name(self):
        return next((t for t in self.game.texts() if t.endswith("Chest")), None)

    # ---- the castle
    def power(self):
        texts = self.game.texts()
        for i, text in enumerate(texts[:-2]):
            if texts[i + 1] == "/" and text.isdigit():
                return int(text), int(texts[i + 2])
        return None

    def build_castle(self):
        """Merges three of a kind, then puts every spare item where the castle takes it and the power allows."""
        self.home()
        self.game.tap("CastleButton", 2)
        if self.game.screen.get("state") != "Building":
            self.home()
            return
        start = self.power()
        for tab in CASTLE_TABS:
            if not self.game.can_tap(tab):
                continue
            self.game.tap(tab, 0.4)
            for item in [n for n in self.game.targets() if n.endswith("Item") and "/" not in n]:
                self.merge(tab, item)
            for item in [n for n in self.game.targets() if n.endswith("Item") and "/" not in n]:
                self.place(tab, item)
        end = self.power()
        self.game.tap("SaveAndReturn", 2)
        self.home()
        if start and end and end[0] != start[0]:
            self.events.append(f"castle power {start[0]} -> {end[0]}/{end[1]}")

    def merge(self, tab, item):
        if not self.game.can_tap(item):
            return
        self.game.tap(item, 0.4)
        if not self.game.can_tap("OpenForge"):
            return
        self.game.tap("OpenForge", 0.6)
        if self.game.can_tap("MergePopup/Main"):
            self.game.tap("MergePopup/Main", 0.6)
            for _ in range(4):
                if not self.game.can_tap("MergePopup/Main"):
                    break
                self.game.tap("MergePopup/Main", 1)
            self.events.append(f"merged three {item[:-4]}")
        if not self.game.can_tap(tab):
            self.game.run("back")
            self.game.run("wait 0.6")
        if self.game.can_tap(tab):
            self.game.tap(tab, 0.4)

    def castle_cells(self):
        """The current plan's cells by (row, column): 'room', 'empty room', 'roof' or 'armed roof'."""
        save = self.game.save()
        plan = save["PLAYER_CASTLES"]["PlayerCastlesData"][save["PLAYER"].get("CurrentCastleBlueprint", 0)]
        cells = {}
        for room in plan["SavedCastleRooms"]:
            if room["RoomBlockType"] == 0:
                kind = "room" if room.get("RoomInterior") or room.get("Decoration") else "empty room"
            else:
                kind = "armed roof" if room.get("ArmStatus") else "roof"
            cells[(room["Y"], room["X"])] = kind
        return cells

    def place(self, tab, item):
        """Drags the item onto each cell where it can go, lowest and most central first, while the power grows."""
        def lowest_first(name):
            x, y, width, height = self.game.targets()[name]["rectangle"]
            return (-y, abs(x + width / 2 - 424))

        def keeps_fire_free(row, column, occupied):
            """A sensible builder puts no wall over a weapon or on the enemy's side of one, and no weapon behind a
            wall: the enemy is to the right."""
            if tab == "WallsTab":
                armed = [(y, x) for (y, x), kind in occupied.items() if kind == "armed roof"]
                return not any((y == row - 1 and x == column) or (y <= row and x < column) for y, x in armed)
            if tab == "WeaponsTab":
                rooms = [(y, x) for (y, x), kind in occupied.items() if kind in ("room", "empty room")]
                return not any(y >= row and x > column for y, x in rooms)
            return True

        wanted = {"WallsTab": {None, "roof"}, "WeaponsTab": {"roof"}}.get(tab, {"empty room"})
        for _ in range(8):
            occupied = self.castle_cells()
            cells = sorted((n for n in self.game.targets() if re.fullmatch(r"Cell\d\d", n)
                            and occupied.get((int(n[4]), int(n[5]))) in wanted
                            and keeps_fire_free(int(n[4]), int(n[5]), occupied)), key=lowest_first)
            before = self.power()
            placed = False
            for cell in cells:
                if not self.game.can_tap(item):
                    return
                self.game.run(f"drag {item} {cell}")
                now = self.power()
                if now != before:
                    placed = now[0] > before[0]
                    break
            if not placed:
                return
            # The plan on disk is the one to read the next free cells from.
            self.game.tap("SaveAndReturn", 2)
            self.home()
            self.game.tap("CastleButton", 2)
            self.game.tap(tab, 0.4)

    # ---- battle
    def battle(self):
        """Fights the ladder battle from the kingdom; gives the result and its length in seconds."""
        self.home()
        self.game.tap("BattleButton", 1)
        if self.game.screen.get("state") != "Battle":
            self.home()
            return None, 0, None
        texts = self.game.texts()
        opponent = None
        if texts.count("Power") >= 2:
            at = [i for i, t in enumerate(texts) if t == "Power"]
            opponent = f"{texts[at[1] - 1]} {texts[at[1] + 1]} against {texts[at[0] + 1]}"
        seconds = 0
        while not ({"ReturnToKingdom", "CloseLevelUp", "NextBattle"} & set(self.game.targets())) and seconds < 400:
            self.game.run("wait 1")
            seconds += 1
        texts = self.game.texts()
        result = next((t.rstrip("!") for t in texts if t.rstrip("!") in ("Victory", "Defeat", "Draw")), "?")
        if "Level up!" in texts or self.game.can_tap("CloseLevelUp"):
            self.events.append("level up")
        self.home()
        return result, seconds, opponent


def play(program, seed, minutes, folder, pictures=None):
    user = folder / f"seed{seed}"
    shutil.rmtree(user, ignore_errors=True)
    user.mkdir(parents=True)
    game = Game(program, user, seed)
    player = FirstHour(game)
    game.run(f"include {ROOT / 'tests/play/new_player.play'}")
    rows = []
    last_limit = None
    while game.minutes() < minutes:
        player.collect()
        if player.resources()["ChestPoints"] >= 100:
            player.open_chest()
        player.build_castle()
        player.upgrade()
        resources = player.resources()
        if resources["SpiritPoints"] < 8:
            if not player.start_task(prefer_spirit=True):
                game.run("skip 120")
            game.run("skip 300")
            game.run("wait 1")
            continue
        player.start_task(prefer_spirit=False)
        result, seconds, opponent = player.battle()
        if result is None:
            game.run("skip 300")
            continue
        save = game.save()
        resources = save["PLAYER_RESOURCES"]
        game.tap("CastleButton", 2)
        power = player.power()
        player.home()
        if power and last_limit is not None and power[1] > last_limit:
            player.events.append(f"power limit {last_limit} -> {power[1]}")
        last_limit = power[1] if power else last_limit
        rows.append({"battle": len(rows) + 1, "minute": round(game.minutes(), 1), "result": result,
                     "seconds": seconds, "opponent": opponent, "gold": resources["Gold"],
                     "gems": resources["UnverifiedGemCount"], "spirit": resources["SpiritPoints"],
                     "treasure": resources["ChestPoints"],
                     "level": save["PLAYER"]["PlayerLevel"], "power": power, "new": player.events})
        print(json.dumps(rows[-1]), flush=True)
        player.events = []
    if pictures:
        player.home()
        game.tap("CastleButton", 2)
        game.run(f"shot {pictures.resolve() / f'castle-seed{seed}.png'}")
    game.quit()
    return rows


def gaps_between(rows, counts):
    """The battles between one new thing and the next, and the longest stretch, the last one included."""
    new_at = [row["battle"] for row in rows if any(counts(event) for event in row["new"])]
    gaps = [b - a for a, b in zip([0] + new_at, new_at)]
    longest = max(gaps + [rows[-1]["battle"] - (new_at[-1] if new_at else 0)]) if rows else 0
    return gaps, longest


def summary(seed, rows):
    wins = sum(row["result"] == "Victory" for row in rows)
    losses_after_2 = sum(row["result"] != "Victory" for row in rows[2:])
    anything, longest = gaps_between(rows, lambda event: not event.startswith("collected"))
    # Only what the player owns afterwards: an item, a bigger castle or limit, a building upgrade, a level.
    owned, longest_owned = gaps_between(rows, lambda event: event.split()[0] in
                                        ("chest", "merged", "castle", "power", "upgrade", "level"))
    def median(values):
        return statistics.median(values) if values else "-"

    return (f"seed {seed}: {len(rows)} battles, won {wins}, lost or drew {len(rows) - wins} ({losses_after_2} from"
            f" battle 3 on); battles between new things: median {median(anything)}, longest {longest}; not counting"
            f" tasks: median {median(owned)}, longest {longest_owned}; median battle"
            f" {median([row['seconds'] for row in rows])} s")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seeds", type=int, nargs="+", default=[1, 2, 3])
    parser.add_argument("--minutes", type=float, default=60)
    parser.add_argument("--pictures", type=pathlib.Path, help="a folder for a picture of each castle at the end")
    parser.add_argument("--game", type=pathlib.Path, default=ROOT / "build" / "tarnhold-dev")
    arguments = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        lines = []
        for seed in arguments.seeds:
            rows = play(arguments.game.resolve(), seed, arguments.minutes, pathlib.Path(folder), arguments.pictures)
            lines.append(summary(seed, rows))
            print(lines[-1], flush=True)
    print("\n".join(lines))


if __name__ == "__main__":
    sys.exit(main())
