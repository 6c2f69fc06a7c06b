"""The game behind `tarnhold-dev play -`, driven one script command at a time by the tools that play it at length."""

import json
import subprocess


class ScriptedGame:
    """Starts the game on a user folder and runs one command at a time, each followed by a look at the screen
    (`dump`), whose last answer stays in `screen`."""

    def __init__(self, program, user_folder, seed, now, errors):
        command = [str(program), "play", "--user-dir", str(user_folder), "--seed", str(seed), "--now", now.isoformat(),
                   "-"]
        self._game = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=errors, text=True,
                                      bufsize=1, cwd=user_folder.parent)
        self.screen = {}

    def run(self, command):
        self._game.stdin.write(command + "\ndump\n")
        self._game.stdin.flush()
        while line := self._game.stdout.readline():
            if line.startswith('{"state"'):
                self.screen = json.loads(line)
                return self.screen
            self.heard(line)
        raise self.ended_at(command)

    def heard(self, line):
        """Any line the game prints besides the looks at its screen."""

    def ended_at(self, command):
        """The exception to raise when the game ended while running `command`."""
        return RuntimeError(f"the game ended at '{command}' on {json.dumps(self.screen)}")

    def end(self, how):
        """Sends the commands that end the game, and gives its exit status."""
        self._game.stdin.write(how + "\n")
        self._game.stdin.close()
        self._game.stdout.read()
        return self._game.wait()
