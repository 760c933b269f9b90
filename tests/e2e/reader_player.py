#!/usr/bin/python3
"""A player who only listens: plays a game of Tavik Spit as Player 1 against
the computer, to its end, from what AT-SPI says of the table, and nothing
else: a new game (F2), or with --load the game saved in slot 1 (Ctrl+L and
Enter in the Load Game dialog, as a person would).

It hears the focused pile's name (the keyboard cursor is the focus), the
piles' names as they change and the table's live text (the announcements,
and the whole table after Alt+T), and it sends only key presses (xdotool),
the keys a blind player would press: digits 1..5 for his rows, Tab for his
draw pile, Q and E for the play piles, Return to select (the settings bind
Select to it), Alt+T to hear the table.

A move is one Select meant to change the game: a row selected or turned up, a
stack moved, a card played, a spit asked for, a play pile picked. It is legal
when what it should change is heard changing; refused when the live text
says why not ("You: 7 does not go on J (only on 6 or 8)", "You asked for a
spit: ..."); unheard when nothing is heard at all. Once the game is over it
reads and answers (Enter) the windows its end opens.

usage: reader_player.py [--load] PROGRAM_PID [MAX_SECONDS]
Prints each Select, each announcement but the table's words and each window
with the seconds since it began, then
  moves N legal N refused N unheard N
  game WINNER ROUNDS       (WINNER: you, computer or draw; ROUNDS: the
                            rounds the game's end announced, 0 for a draw)
and exits 0 when the game reached its end, 1 otherwise.
"""

import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

RANKS = ["ace", "2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king"]
CARD = r"(ace|[2-9]|10|jack|queen|king) of (?:clubs|diamonds|hearts|spades)"
# How long a key's answer may take to be heard: generous for the sanitizer
# build on a busy machine; only a key that is never answered waits this long.
ANSWER_SECONDS = 4.0


def rank_of(word):
    return RANKS.index(word)


def neighbours(a, b):
    return (a - b) % 13 in (1, 12)


class Row:
    """One of the player's rows as the table's words say it."""

    def __init__(self, number, words):
        self.number = number  # 1..5
        self.top = None  # rank of the face-up top card
        self.face_up = 0
        self.face_down = 0
        self.selected = words.endswith(", selected")
        if words == "empty":
            return
        down = re.search(r"(\d+) face-down cards?", words)
        self.face_down = int(down.group(1)) if down else 0
        top = re.match(CARD, words)
        if top:
            self.top = rank_of(top.group(1))
            more = re.search(r" on (another|\d+ more) ", words)
            self.face_up = 1 if not more else 2 if more.group(1) == "another" else 1 + int(
                more.group(1).split()[0])


class Table:
    """The table as Alt+T says it: both play piles, then the player's draw
    pile and rows (the listener first), then the computer's."""

    def __init__(self, words):
        piles = re.match(r"Play piles: left, (.*?); right, (.*?)\. Your draw pile", words)
        if not piles:
            raise ValueError("not the table: " + words)
        self.play = {}
        for side, pile in zip(("left", "right"), piles.groups()):
            top = re.match(CARD + r", (\d+) cards?", pile)
            self.play[side] = (rank_of(top.group(1)), int(top.group(2))) if top else None
        draw = re.search(r"Your draw pile: (empty|\d+ cards?)(, asks for a spit)?\.", words)
        self.draw = 0 if draw.group(1) == "empty" else int(draw.group(1).split()[0])
        self.asked = draw.group(2) is not None
        rows = re.search(r"Your rows: (.*?)\. Computer's draw pile", words).group(1)
        self.rows = [Row(int(n), w) for n, w in re.findall(r"(\d), ([^;]*)", rows)]


class Reader:
    def __init__(self, pid):
        self.pid = pid
        self.focus = ""  # the focused pile's name
        self.heard = []  # every announcement, in order
        self.moves = self.legal = self.refused = self.unheard = 0
        self.play_keys = {}  # "left"/"right" -> the key that reaches that pile
        self.picking = None  # the announcement of a round he won, until he picks
        self.ended = None  # the game's end as announced
        self.began = time.monotonic()
        registry = pyatspi.Registry
        registry.registerEventListener(self.on_focus, "object:state-changed:focused")
        registry.registerEventListener(self.on_name, "object:property-change:accessible-name")
        registry.registerEventListener(self.on_words, "object:text-changed:insert")

    # ---- what AT-SPI says ----------------------------------------------------
    def ours(self, event):
        try:
            return event.source.get_process_id() == self.pid
        except Exception:
            return False

    def on_focus(self, event):
        if event.detail1 and self.ours(event) and event.source.getRole() == pyatspi.ROLE_LIST_ITEM:
            self.focus = event.source.name

    def on_name(self, event):
        """A pile's new words; the focused one's are what the cursor finds."""
        if (self.ours(event) and event.source.getRole() == pyatspi.ROLE_LIST_ITEM and
                event.source.getState().contains(pyatspi.STATE_FOCUSED)):
            self.focus = event.source.name

    def on_words(self, event):
        """An announcement: the live text's new words, which the event carries
        (its changed name does not: asked for later, it may already say the
        next announcement)."""
        if not self.ours(event) or event.source.getRole() != pyatspi.ROLE_NOTIFICATION:
            return
        words = event.any_data
        self.heard.append(words)
        if not words.startswith("Play piles: "):
            self.say("heard: " + words)
        # A round of his own won: the pick waits for him, whatever is said next.
        if "You win round" in words and "Pick a play pile" in words:
            self.picking = words
        elif "You take the" in words:
            self.picking = None
        end = re.search(r"(You|Computer) wins? the game after (\d+) rounds?", words)
        if end:
            self.ended = ("you" if end.group(1) == "You" else "computer", int(end.group(2)))
        elif words.startswith("A draw: both draw piles ran out"):
            self.ended = ("draw", 0)

    def say(self, line):
        """A line of the reader's log, with the seconds since it began."""
        print("%6.1f %s" % (time.monotonic() - self.began, line), flush=True)

    def pump(self, seconds, until=lambda: False):
        """Hears events for up to `seconds`, or until `until()` holds."""
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while not until() and time.monotonic() < deadline:
            if not context.iteration(False):
                time.sleep(0.01)
        return until()

    # ---- what the player does ---------------------------------------------------
    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "30", *keys], check=True)

    def heard_since(self, start, pattern):
        return any(re.search(pattern, words) for words in self.heard[start:])

    def jump(self, key, name_start):
        """Moves the cursor with `key`; true once the focus is on a pile whose
        name starts with `name_start`."""
        self.key(key)
        return self.pump(ANSWER_SECONDS, lambda: self.focus.startswith(name_start))

    def select(self, changed):
        """Presses Select: one move, legal when `changed(before, now)` holds
        for the focused pile's words before it and as they are now."""
        self.moves += 1
        start, before = len(self.heard), self.focus
        self.say("Select on " + before)
        self.key("Return")
        # A refusal of his own names him as the table does, with the reason.
        refusal = r"^(You: |You asked for a spit: |That is )"
        # The move that ends the game takes the cursor away: its sign is the end.
        if self.pump(ANSWER_SECONDS, lambda: changed(before, self.focus) or self.heard_since(
                start, refusal) or self.ended is not None):
            reasons = [w for w in self.heard[start:] if re.search(refusal, w)]
            if reasons:
                self.refused += 1
                self.say("refused: " + reasons[0])
                return False
            self.legal += 1
            return True
        self.unheard += 1
        self.say("unheard: Select on " + before)
        return False

    def read_table(self):
        start = len(self.heard)
        self.key("alt+t")
        if not self.pump(ANSWER_SECONDS, lambda: self.heard_since(start, r"^Play piles: ")):
            return None
        words = next(w for w in reversed(self.heard) if w.startswith("Play piles: "))
        return Table(words)

    def play_key(self, side):
        """The key of the play pile on `side`, found by pressing Q and
        hearing which pile it reaches (E reaches the other one)."""
        if side not in self.play_keys:
            other = {"left": "right", "right": "left"}
            pile = r"(Left|Right) play pile:"
            before = self.focus
            self.key("q")
            # The cursor may have been on that pile already: then nothing moves.
            self.pump(ANSWER_SECONDS, lambda: self.focus != before and re.match(pile, self.focus))
            reached = re.match(pile, self.focus)
            q_side = reached.group(1).lower() if reached else "left"
            self.play_keys[q_side], self.play_keys[other[q_side]] = "q", "e"
        return self.play_keys[side]

    def to_row(self, row):
        return self.jump(str(row.number), "Your row %d:" % row.number)

    def to_play_pile(self, side):
        return self.jump(self.play_key(side), side.capitalize() + " play pile:")

    # ---- the game -------------------------------------------------------------
    def turn_up(self, row):
        if self.to_row(row):
            self.select(lambda before, now: now != before and re.search(CARD, now))

    def play(self, row, side, rank):
        if not self.to_row(row):
            return
        if not row.selected and not self.select(lambda b, now: now.endswith(", selected")):
            return
        if not self.to_play_pile(side):
            return
        # The pile as the cursor finds it: the computer may have played there.
        top = re.match(r"\w+ play pile: " + CARD, self.focus)
        if top and not neighbours(rank_of(top.group(1)), rank):
            return
        self.select(lambda before, now: now != before and now.split(",")[0] != before.split(",")[0])

    def move_stack(self, row, onto):
        if not self.to_row(row):
            return
        if not row.selected and not self.select(lambda b, now: now.endswith(", selected")):
            return
        if self.to_row(onto):
            self.select(lambda before, now: now != before and not now.endswith(", selected"))

    def ask_for_spit(self):
        if self.jump("Tab", "Your draw pile:"):
            start = len(self.heard)
            self.select(lambda before, now: "asks for a spit" in now or self.heard_since(
                start, r"^Spit|Spit in|the game after|A draw"))

    def pick(self, words):
        sizes = re.search(r"left, (empty|\d+) cards?; right, (empty|\d+)", words)
        count = {side: 0 if n == "empty" else int(n) for side, n in zip(("left", "right"),
                                                                          sizes.groups())}
        side = min(("left", "right"), key=lambda s: count[s])
        self.say("picking the %s pile (%d cards)" % (side, count[side]))
        start = len(self.heard)
        if self.to_play_pile(side):
            self.select(lambda b, n: self.heard_since(start, r"You take the"))

    def withdraw(self):
        """Takes back a spit request: rows cannot be played while it stands."""
        if self.jump("Tab", "Your draw pile:"):
            self.select(lambda before, now: "asks for a spit" not in now)

    def choose(self, table):
        """The move to make on `table`: (what, arguments), or None."""
        rows = table.rows
        hidden = [r for r in rows if r.face_up == 0 and r.face_down > 0]
        if hidden:
            return self.turn_up, (hidden[0],)
        for row in rows:
            for side in ("left", "right"):
                pile = table.play[side]
                if row.top is not None and pile and neighbours(pile[0], row.top):
                    return self.play, (row, side, row.top)
        empty = [r for r in rows if r.face_up == 0 and r.face_down == 0]
        covering = [r for r in rows if r.face_up > 0 and r.face_down > 0]
        if empty and covering:
            return self.move_stack, (covering[0], empty[0])
        for row in covering:
            same = [r for r in rows if r is not row and r.top == row.top]
            if same:
                return self.move_stack, (row, same[0])
        return None

    def step(self):
        """One decision from the table as heard, and its keys."""
        if self.picking:
            return self.pick(self.picking)
        table = self.read_table()
        if table is None:
            return
        move = self.choose(table)
        if move and table.asked:
            return self.withdraw()
        if move:
            return move[0](*move[1])
        if not table.asked:
            return self.ask_for_spit()
        # Asked already: wait for the computer's answer or its play.
        start = len(self.heard)
        self.pump(2.0, lambda: len(self.heard) > start)

    def windows(self):
        """The program's windows on screen but the table's own, with what
        their labels say."""
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None or app.get_process_id() != self.pid:
                continue
            shown = [w for w in app if w is not None and w.name != "Tavik Spit" and
                     w.getState().contains(pyatspi.STATE_SHOWING)]
            return [(w.name, [label.name for label in pyatspi.findAllDescendants(
                w, lambda a: a.getRole() == pyatspi.ROLE_LABEL and a.name)]) for w in shown]
        return []

    def close_end_windows(self):
        """Reads each window the game's end opens (its message, the hall of
        fame's name entry and table) and answers it with Enter."""
        for _ in range(5):
            if not self.pump(5, lambda: self.windows()):
                return
            for title, labels in self.windows()[:1]:
                self.say("window %r: %s" % (title, " | ".join(labels)))
            self.key("Return")
            self.pump(0.5)

    def new_game(self):
        self.key("F2")  # its first announcement says it is dealt
        if not self.pump(10, lambda: self.heard_since(0, r"dealt")):
            print("no deal was announced")
            return False
        return True

    def load_game(self):
        """Opens the Load Game dialog, whose first slot has the focus, reads
        it and loads that slot with Enter; the keys come back to the table
        once the dialog has gone."""
        self.key("ctrl+l")
        if not self.pump(10, lambda: [t for t, _ in self.windows()] == ["Load Game"]):
            print("no Load Game window, only %r" % self.windows())
            return False
        for title, labels in self.windows():
            self.say("window %r: %s" % (title, " | ".join(labels)))
        self.key("Return")
        if not self.pump(10, lambda: not self.windows()):
            print("the game did not load: %r" % self.windows())
            return False
        return True

    def run(self, max_seconds, load):
        if not (self.load_game() if load else self.new_game()):
            return 1
        while self.ended is None and time.monotonic() - self.began < max_seconds:
            self.step()
            self.pump(0.05)
        print("moves %d legal %d refused %d unheard %d" % (self.moves, self.legal, self.refused,
                                                          self.unheard))
        if self.ended is None:
            print("game not ended after %d s" % max_seconds)
            return 1
        print("game %s %d" % self.ended)
        self.close_end_windows()
        return 0


def main():
    args = sys.argv[1:]
    load = args[:1] == ["--load"]
    if load:
        args = args[1:]
    pid = int(args[0])
    max_seconds = float(args[1]) if len(args) > 1 else 300
    sys.exit(Reader(pid).run(max_seconds, load))


if __name__ == "__main__":
    main()
