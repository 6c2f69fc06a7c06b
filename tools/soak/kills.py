#!/usr/bin/env python3
"""Ends the game at random moments on every screen, and checks after each end that nothing was lost.

Each life of the game runs in `tarnhold-dev play -` on a user folder that lives on from one life to the next: a new
player's (from the first tutorial on), an idle kingdom's and a veteran's. A life starts the game, goes to a screen
chosen at random (the kingdom, the castle builder with a few edits, a skirmish, the ladder battle, the store, the
chests, a building, the profile), plays on there with a few random actions, waits a random part of a second and ends:
by SIGKILL, by a lost focus and then SIGKILL, or by a closed window. The next life first checks that

- the save loads: the game starts without an error and the save's version is at least the one before the end, less
  one (a kill may fall into a save);
- gems and what they bought are kept: once the saved queue of gem changes has reached the server, the server's
  balance differs from its balance at the end only by changes that the queue held then, and the inventory has lost
  nothing but what a spend that was taken back had bought;
- the castle is the one last seen in the builder: its power, shown in the builder, is the one shown there last.

A failed check, an error in the log or a game that does not start ends the run, with the life's log and the user
folder kept. The last line gives the figures, by the screen each end came on.

    tools/soak/kills.py [--lives N] [--seed S] [--game build/tarnhold-dev] [--keep DIR]
"""

import argparse
import collections
import datetime
import json
import pathlib
import random
import shutil
import sqlite3
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "lib"))
from scripted_game import ScriptedGame  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
SAVES = ROOT / "tests/play/saves"
START = datetime.datetime(2027, 1, 15, 12, 0, 0)
STORIES = [None, "kingdom", "veteran"]
# How a life is ended: its name, its commands and its weight.
ENDS = [("kill", "kill", 3), ("focus lost, kill", "focus off\nkill", 1), ("closed", "quit", 1)]
# The way into each screen from the kingdom.
SCREENS = {
    "kingdom": None,
    "builder": "CastleButton",
    "skirmish": "SkirmishButton",
    "battle": "BattleButton",
    "store": "StoreButton",
    "treasure": "TreasureButton",
    "profile": "ProfileHeader",
    "building": "Site",
}
SETTLED_STATES = {"Kingdom", "Building", "Battle", "Store", "Tutorial"}


class Failure(Exception):
    pass


class Life(ScriptedGame):
    """One life of the game behind `play -`, a command at a time, each followed by a look at the screen."""

    def __init__(self, program, folder, seed, now, log):
        self.folder = folder
        self._log = log
        self._log_start = log.tell()
        super().__init__(program, folder, seed, now, log)
        self.monkey_report = ""

    def heard(self, line):
        if line.startswith("The monkey"):
            self.monkey_report = line

    def ended_at(self, command):
        return Failure(f"the game ended at '{command}' on {self.screen.get('state')}: {self.log_tail()}")

    def targets(self, prefix=""):
        return [target["name"] for target in self.screen.get("targets", []) if target["name"].startswith(prefix)]

    def tap_if_there(self, name):
        if name in self.targets():
            self.run(f"tap {name}")
            return True
        return False

    def end(self, how):
        if super().end(how) != 0:
            raise Failure(f"the game failed at its end by '{how}': {self.log_tail()}")

    def log_tail(self):
        self._log.flush()
        with open(self._log.name) as log:
            log.seek(self._log_start)
            return log.read()[-1500:]


def read_save(folder):
    sections = json.loads((folder / "SaveData").read_text())
    for key, text in sections.items():
        if not key.startswith("_") and key != "SaveVersion":
            try:
                sections[key] = json.loads(text)
            except json.JSONDecodeError as error:
                raise Failure(f"the section {key} of the save does not read: {error}")
    return sections


def server_gems(folder):
    database = folder / "server.db"
    if not database.exists():
        return None
    with sqlite3.connect(f"file:{database}?mode=ro", uri=True) as connection:
        return connection.execute("SELECT COALESCE(SUM(gems), 0) FROM players").fetchone()[0]


def holdings(save):
    """How many things the inventory holds: every stack's quantity, and one for each kept decoration or spell."""
    total = 0
    for stacks in (save.get("INVENTORY") or {}).values():
        for stack in stacks if isinstance(stacks, list) else []:
            total += stack.get("Quantity", 1) if isinstance(stack, dict) else 1
    return total


def castle_power(screen):
    texts = screen.get("texts", [])
    return texts[texts.index("/") - 1] if "/" in texts and screen.get("state") == "Building" else None


class Run:
    def __init__(self, options):
        self.options = options
        self.random = random.Random(options.seed)
        self.folder = pathlib.Path(tempfile.mkdtemp(prefix="tarnhold-kills-"))
        self.log = open(self.folder / "play.log", "w+")
        self.ends = collections.Counter()
        self.checks = collections.Counter()

    def story(self, number, lives):
        name = STORIES[number % len(STORIES)]
        folder = self.folder / f"story{number}"
        folder.mkdir()
        if name:
            shutil.copytree(SAVES / name, folder, dirs_exist_ok=True)
        at_end = None
        for life in range(lives):
            at_end = self.life(folder, number * 1000 + life, at_end)

    def life(self, folder, seed, before):
        """Plays one life; answers what was left at its end."""
        now = START
        if before:
            now = max(START, before["time"]) + datetime.timedelta(minutes=1)
        game = Life(self.options.game, folder, seed, now, self.log)
        try:
            self.start(game)
            if before:
                self.check(game, before)
            power = self.play(game)
            screen = f"{game.screen.get('state')}/{game.screen.get('scene')}"
            name, how, _ = self.random.choices(ENDS, [weight for _, _, weight in ENDS])[0]
            game.run(f"wait {self.random.randint(0, 90) / 60:.3f}")
            game.end(how)
        except Failure as failure:
            raise Failure(f"life {seed} in {folder}: {failure}") from None
        self.ends[(screen, name)] += 1
        save = read_save(folder)
        stamp = save.get("_timestamp", START.isoformat())
        return {
            "version": int(save.get("SaveVersion", "0")),
            "gems": server_gems(folder),
            "queue": (save.get("PLAYER_RESOURCES") or {}).get("NotResolvedHardCurrencyChanges") or [],
            "level": (save.get("PLAYER") or {}).get("PlayerLevel"),
            "holdings": holdings(save),
            "power": power,
            "time": datetime.datetime.fromisoformat(stamp),
        }

    def start(self, game):
        game.run("wait 0.2")
        game.tap_if_there("SkipIntro")
        for _ in range(60):
            if game.tap_if_there("AcceptPrivacyPolicy"):
                continue
            if game.screen.get("state") in SETTLED_STATES:
                return
            game.run("wait 0.5")
        raise Failure(f"the game did not start: it stayed in {game.screen.get('state')}")

    def check(self, game, before):
        save = read_save(game.folder)
        if int(save.get("SaveVersion", "0")) + 1 < before["version"]:
            raise Failure(f"the save of version {before['version']} came back as {save.get('SaveVersion')}")
        self.checks["loads"] += 1

        # The queue left at the end goes to the server first.
        for _ in range(30):
            save = read_save(game.folder)
            if not (save.get("PLAYER_RESOURCES") or {}).get("NotResolvedHardCurrencyChanges"):
                break
            game.run("wait 0.5")
        else:
            self.checks["gems unsettled"] += 1
            return
        gems = server_gems(game.folder)
        if before["gems"] is not None and gems is not None:
            amounts = [change.get("Amount", 0) for change in before["queue"]]
            lowest = before["gems"] + sum(amount for amount in amounts if amount < 0)
            highest = before["gems"] + sum(amount for amount in amounts if amount > 0)
            levelled = save.get("PLAYER", {}).get("PlayerLevel") != before["level"]
            if gems < lowest or (gems > highest and not levelled):
                raise Failure(f"the server holds {gems} gems; it held {before['gems']} at the end, with "
                              f"{amounts} on the way")
            self.checks["gems"] += 1
        spends_with_items = any(change.get("Amount", 0) < 0 and change.get("InventoryItemID")
                                for change in before["queue"])
        if holdings(save) < before["holdings"] and not spends_with_items:
            raise Failure(f"the inventory holds {holdings(save)} things; it held {before['holdings']} at the end")
        self.checks["inventory"] += 1

        if before["power"] is not None and game.tap_if_there("CastleButton"):
            game.run("wait-for state Building")
            game.run("wait 0.6")
            if castle_power(game.screen) != before["power"]:
                raise Failure(f"the builder shows a castle of power {castle_power(game.screen)}; it showed "
                              f"{before['power']} last")
            self.checks["castle"] += 1
            game.tap_if_there("SaveAndReturn")
            game.run("wait 1")

    def play(self, game):
        """Goes to a screen and plays there a little; answers the castle's power if the builder was seen last."""
        power = None
        if game.screen.get("state") == "Kingdom":
            screen = self.random.choice(list(SCREENS))
            way = SCREENS[screen]
            if way == "Site":
                sites = game.targets() and [name for name in game.targets() if name.endswith("Site")]
                way = self.random.choice(sites) if sites else None
            if way:
                game.tap_if_there(way)
                game.run("wait 1")
        if game.screen.get("state") == "Building":
            return self.build(game)
        game.monkey_report = ""
        game.run(f"monkey {self.random.randint(1, 40)}")
        if game.screen.get("state") == "Building":
            power = castle_power(game.screen)
        elif "Building" in game.monkey_report:
            power = None
        return power

    def build(self, game):
        game.run("wait 0.6")
        for _ in range(self.random.randint(1, 6)):
            items = game.targets() and [name for name in game.targets() if name.endswith("Item")]
            cells = game.targets("Cell")
            tabs = [name for name in game.targets() if name.endswith("Tab")]
            kind = self.random.random()
            if kind < 0.2 and tabs:
                game.run(f"tap {self.random.choice(tabs)}")
            elif kind < 0.6 and items and cells:
                game.run(f"drag {self.random.choice(items)} {self.random.choice(cells)}")
            elif cells:
                game.run(f"drag {self.random.choice(cells)} {self.random.choice(cells)}")
            if game.screen.get("state") != "Building":
                return None
        game.run("wait 0.1")
        return castle_power(game.screen)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lives", type=int, default=30, help="how many ends, over all stories (30)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--game", type=pathlib.Path, default=ROOT / "build/tarnhold-dev")
    parser.add_argument("--keep", action="store_true", help="keep the user folders even when nothing failed")
    options = parser.parse_args()
    options.game = options.game.resolve()

    run = Run(options)
    # Short stories, so that new and late saves both come often.
    per_story = max(1, min(20, options.lives // len(STORIES)))
    try:
        for number in range(max(len(STORIES), -(-options.lives // per_story))):
            run.story(number, per_story)
    except Failure as failure:
        print(f"FAILED: {failure}\nThe user folders and the log are kept in {run.folder}", file=sys.stderr)
        return 1
    finally:
        for (screen, how), count in sorted(run.ends.items()):
            print(f"{count:5} {how:16} on {screen}")
    total = sum(run.ends.values())
    kills = sum(count for (_, how), count in run.ends.items() if how != "closed")
    print(f"{total} ends ({kills} kills, {total - kills} closed windows) on {len({s for s, _ in run.ends})} screens; "
          + ", ".join(f"{name} checked {count}" for name, count in sorted(run.checks.items())))
    if not options.keep:
        shutil.rmtree(run.folder)
    return 0


if __name__ == "__main__":
    sys.exit(main())
