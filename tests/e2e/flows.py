"""The flows: what a user does with the program, and what the files
hold afterwards, compared byte for byte with what the data layer writes for
the same edits (e2e-data edit).
"""

import copy
import os
import time

import windows
from program import DATA_FILES, TITLE, Program
from world import World, text
from xsession import Failure, wait_until

CLUB_CAPACITY = 10000


class Context:
    """What a flow gets: the build, an X server of its own, a folder, a place for pictures."""

    def __init__(self, build, x, folder, screenshots):
        self.build = build
        self.x = x
        self.folder = folder
        self.screenshots = screenshots

    def program(self):
        return Program(self.build, self.x, self.folder)

    def keep_picture(self, window, name):
        os.makedirs(self.screenshots, exist_ok=True)
        window.picture().write_png(os.path.join(self.screenshots, name))


def hex_of(s):
    return s.encode("cp1252").hex()


def main_window(ctx, program):
    window = windows.MainWindow(ctx.x, program.main_window())
    if (window.width, window.height) != windows.MAIN_SIZE:
        raise Failure(f"the main window measures {window.width} x {window.height}, not 700 x 480")
    time.sleep(0.3)
    return window


def same_files(before, after, what):
    """Fails unless every data file holds the bytes it held before."""
    changed = [n for n in DATA_FILES if n in before.files and after.files.get(n, (None,))[0]
               != before.content(n)]
    if changed:
        raise Failure(f"{what} changed " + ", ".join(changed))
    if after.names != before.names:
        extra = sorted(set(after.names) - set(before.names))
        gone = sorted(set(before.names) - set(after.names))
        raise Failure(f"{what} left the Data folder with {extra} added and {gone} gone")


def untouched(before, after, what):
    """Fails unless no data file was rewritten at all (same bytes, same file)."""
    same_files(before, after, what)
    rewritten = [n for n in DATA_FILES if n in before.files and after.identity(n) != before.identity(n)]
    if rewritten:
        raise Failure(f"{what} rewrote " + ", ".join(rewritten))


def matches_expected(program, expected_folder, after):
    """Fails unless every file is byte for byte what the data layer wrote."""
    wrong = []
    for name in DATA_FILES:
        with open(os.path.join(expected_folder, name), "rb") as f:
            if after.content(name) != f.read():
                wrong.append(name)
    if wrong:
        raise Failure(", ".join(wrong) + " not as the data layer writes it: "
                      + program.differences(expected_folder))
    if sorted(after.names) != sorted(DATA_FILES):
        raise Failure(f"the save left the Data folder holding {after.names}")


def save_and_check(program, window, before):
    """A left click on the Save button; every writable file rewritten,
    "Country.bin" untouched; the state after."""
    window.save()
    after = program.wait_for_save(before)
    if after.identity("Country.bin") != before.identity("Country.bin") \
            or after.content("Country.bin") != before.content("Country.bin"):
        raise Failure('the save touched "Country.bin"')
    return after


def close(program, window):
    """Closes the main window as a window manager's close box does; the program must end."""
    window.x.close_window(window.id)
    code = program.wait_for_end("the program did not end when its main window was closed")
    if code != 0:
        raise Failure(f"the program ended with exit status {code} on closing{program.last_words()}")


def rename_club(window, new_name):
    """Renames the club highlighted in the tree: a click on it, its name
    replaced in the name box, a click on the node above it (a club or the
    division), which commits the rename. Fails unless the club's row then
    looks different from before (both times seen unselected)."""
    row = window.settled_selected_row()
    window.click_row(row, rows_up=1)
    old_look = window.row_picture(row)
    window.click_row(row)
    window.replace_text(window.NAME_EDIT, new_name)
    window.click_row(row, rows_up=1)
    time.sleep(0.3)
    if window.row_picture(row) == old_look:
        raise Failure("the tree still shows the old name after another node was clicked")
    return row


def tree_steps_to_division(world, country_number, division_number):
    """Arrow-key steps from the root to a listed country's division (1-based
    numbers), each node expanded on the way."""
    fed_cups = len(world.records("fedcup"))
    country = world.listed_countries()[country_number - 1]
    division = [r for k, r in world.country_children(country) if k == "div"][division_number - 1]
    return [(fed_cups + country_number, True), (division_number, True)], division


# --- 1. Start-up ----------------------------------------------------------

def splash_bar(picture):
    """(left, width) of the red run across the middle of the splash's progress box."""
    y = 206 + 13

    def is_red(p):
        return p[0] >= 200 and p[1] <= 80 and p[2] <= 80
    red = [x for x in range(picture.width) if is_red(picture.pixel(x, y))]
    if not red:
        return None
    return red[0], red[-1] - red[0] + 1


def startup(ctx):
    program = ctx.program()
    # The program is held in its players reader, after three load groups,
    # until the suite has looked at the splash window (e2e-hold.so waits in
    # the open of "Players.bin" until the go file exists).
    go = os.path.join(ctx.folder, "go")
    program.start(env={"LD_PRELOAD": ctx.build.hold, "BRV_E2E_HOLD": go})

    def splash_found():
        if not program.running():
            raise Failure(f"the program ended at start-up (exit {program.process.returncode})"
                          f"{program.last_words()}")
        shown = program.windows()
        return shown[0] if shown else None
    splash = windows.Window(ctx.x, wait_until("no splash window showed while the data loaded",
                                              splash_found, 20),
                            windows.SPLASH_SIZE, "splash window")
    time.sleep(0.5)
    ctx.keep_picture(splash, "splash.png")
    bar = splash_bar(splash.picture())

    open(go, "wb").close()
    window = main_window(ctx, program)
    if splash.id in program.windows():
        raise Failure("the splash window still shows beside the main window")
    if bar is None:
        raise Failure("the splash window showed no red progress bar while the players loaded")
    # Three load groups of 28 pixels: 84, from x 81 (inside a one-pixel outline, 82 to 163).
    if not (81 <= bar[0] <= 82 and 82 <= bar[1] <= 84):
        raise Failure(f"the splash's progress bar is red from x {bar[0]} for {bar[1]} pixels "
                      "after three load groups, not from x 81 for 84 (within its outline)")
    ctx.keep_picture(window, "main-window.png")

    before = program.files()
    after = save_and_check(program, window, before)
    same_files(before, after, "a save without edits")
    close(program, window)
    return f"splash with its bar red for {bar[1]} px from x {bar[0]} after three load groups, " \
           "then the 700 x 480 main window; a save without edits rewrote seven files with " \
           "the same bytes and left Country.bin alone"


# --- 2. Renaming a club ---------------------------------------------------

def renaming(ctx):
    program = ctx.program()
    world = World(ctx.build.e2e_data, program.original)
    steps, division = tree_steps_to_division(world, 2, 1)
    clubs = world.clubs_of(division)
    club = clubs[2]
    new_name = "Kestrel Utd"
    program.start()
    window = main_window(ctx, program)
    before = program.files()

    window.walk_tree(steps + [(3, False)])
    rename_club(window, new_name)
    after = save_and_check(program, window, before)
    expected = program.expected("renaming", [f"club:{club['slot']}:Name={hex_of(new_name)}"])
    matches_expected(program, expected, after)
    close(program, window)
    return f'club "{text(club["Name"])}" renamed "{new_name}": Clubs.bin holds the new name, ' \
           "nothing else changed"


# --- 3. A player: name, statistics, face ----------------------------------

def editable_player(player, country_count):
    """A player whose face and statistics the dialogs take as they are, so
    that OK changes only what the flow changes."""
    p = player
    face_ok = (p["RaceIndex"] == 0 and p["HairStyleIndex"] <= 21 and p["HairColourIndex"] <= 4
               and p["BackgroundIndex"] <= 7 and p["ChinIndex"] <= 11 and p["EyesIndex"] <= 4
               and p["MouthIndex"] <= 6 and p["NoseIndex"] <= 5 and p["BeardIndex"] <= 6)
    stats_ok = (16 <= p["Age"] <= 41 and p["NationalityIndex"] < country_count
                and p["Position"] <= 3 and p["PreferredFoot"] <= 1 and p["Temperament"] <= 9
                and all(25 <= p[f] <= 99 for f in ("Pace", "Strength", "Flair"))
                and all(10 <= p[f] <= 99 for f in ("Handling", "Tackling", "Passing",
                                                   "Shooting", "Heading")))
    initial = bytes.fromhex(p["Initial"])[:1]
    return face_ok and stats_ok and initial.isalpha()


def player(ctx):
    program = ctx.program()
    world = World(ctx.build.e2e_data, program.original)
    steps, division = tree_steps_to_division(world, 3, 2)
    club = world.clubs_of(division)[0]
    squad = world.players_of(club)
    countries = len(world.records("country"))
    choices = [(n, p) for n, p in enumerate(squad, 1) if editable_player(p, countries)]
    if not choices:
        raise Failure(f'the sample club "{text(club["Name"])}" has no player the flow can use')
    number, chosen = choices[len(choices) // 2]
    initial = "Q" if bytes.fromhex(chosen["Initial"])[:1] != b"Q" else "Z"
    surname = "Harrowgate"
    age = chosen["Age"] + 3
    eyes = 0 if chosen["EyesIndex"] == 4 else chosen["EyesIndex"] + 1

    program.start()
    window = main_window(ctx, program)
    before = program.files()
    window.walk_tree(steps + [(1, True), (number, False)])
    window.click_selected_node()
    ctx.keep_picture(window, "main-player-selected.png")
    window.replace_text(window.INITIAL_EDIT, initial)
    window.replace_text(window.NAME_EDIT, surname)

    window.click_control(window.STATS_BUTTON)
    stats = windows.StatsEditor(ctx.x, windows.new_window(program, [window.id], "statistics editor"))
    time.sleep(0.5)
    stats.click_control(stats.AGE_COMBO)  # the list drops down with the age selected
    time.sleep(0.5)
    ctx.x.key("Down", "Down", "Down", "Return")
    time.sleep(0.5)
    ctx.keep_picture(stats, "stats-editor.png")
    stats.click_control(stats.OK)
    stats.wait_closed(program)

    window.click_control(window.FACE_BUTTON)
    face = windows.FaceEditor(ctx.x, windows.new_window(program, [window.id], "face editor"))
    time.sleep(0.5)
    face.click_control(face.arrow("eyes", up=True))
    time.sleep(0.5)
    ctx.keep_picture(face, "face-editor.png")
    face.click_control(face.OK)
    face.wait_closed(program)

    after = save_and_check(program, window, before)
    slot = chosen["slot"]
    expected = program.expected("player", [
        f"player:{slot}:Initial={hex_of(initial)}", f"player:{slot}:Surname={hex_of(surname)}",
        f"player:{slot}:Age={age}", f"player:{slot}:EyesIndex={eyes}"])
    matches_expected(program, expected, after)
    close(program, window)
    return f'player "{world.player_node_text(chosen)}" (slot {slot}) became ' \
           f'"{initial}.{surname}", age {chosen["Age"]} -> {age}, eyes {chosen["EyesIndex"]} -> ' \
           f"{eyes}: Players.bin differs in exactly those fields"


# --- 4. Closing with an unsaved rename ------------------------------------

def closing(ctx):
    program = ctx.program()
    world = World(ctx.build.e2e_data, program.original)
    steps, division = tree_steps_to_division(world, 1, 1)
    program.start()
    window = main_window(ctx, program)
    before = program.files()
    window.walk_tree(steps + [(2, False)])
    rename_club(window, "Unsaved FC")  # committed to memory only
    window.click_selected_node()
    window.replace_text(window.NAME_EDIT, "Also Unsaved")  # still in the box
    close(program, window)
    untouched(before, program.files(), "closing without a save")
    return "two renames, the window closed without a save: no data file was written"


# --- 5. A refused data file -----------------------------------------------

def message_window(ctx, program, what):
    """The message window that program shows before any main window (what:
    why it should, for a failure's reason), with its picture in name."""
    def message_found():
        if not program.running():
            raise Failure(f"the program ended without a message (exit {program.process.returncode})"
                          f"{program.last_words()}")
        titled = ctx.x.windows(pid=program.process.pid, name=f"^{TITLE}$")
        for w in program.windows():
            geometry = ctx.x.geometry(w)
            if not geometry or geometry[2:] == windows.SPLASH_SIZE:
                continue
            if w in titled and geometry[2:] == windows.MAIN_SIZE:
                raise Failure(f"the program went on to its main window with {what}")
            return w
        return None
    message = wait_until(f"no message showed for {what}", message_found, 20)
    time.sleep(0.5)
    geometry = ctx.x.geometry(message)
    return windows.Window(ctx.x, message, geometry[2:], "message")


def answer_and_end(ctx, program, window):
    """Return answers the message; the program must end, not by a signal. Its exit status."""
    window.focus()
    ctx.x.key("Return")
    code = program.wait_for_end("the program did not end after its message was answered")
    if code < 0:
        raise Failure(f"the program ended by signal {-code} after the message{program.last_words()}")
    return code


def refused(ctx):
    program = ctx.program()
    clubs = os.path.join(program.data, "Clubs.bin")
    with open(clubs, "r+b") as f:
        f.write((CLUB_CAPACITY + 1).to_bytes(4, "little", signed=True))
    before = program.files()
    program.start()
    window = message_window(ctx, program, "a Clubs.bin above capacity")
    ctx.keep_picture(window, "refused-message.png")
    code = answer_and_end(ctx, program, window)
    untouched(before, program.files(), "a refused start-up")
    return f"a Clubs.bin of {CLUB_CAPACITY + 1} clubs: a message, the program ended " \
           f"(exit status {code}), no data file was written"


# --- 6. Two editors on one Data folder -------------------------------------

def rename_and_save(ctx, program, window, world, name, new_name):
    """Renames the third club of the first listed country's first division
    and saves; every file must then be what the data layer writes. The club."""
    steps, division = tree_steps_to_division(world, 1, 1)
    club = world.clubs_of(division)[2]
    before = program.files()
    window.walk_tree(steps + [(3, False)])
    rename_club(window, new_name)
    after = save_and_check(program, window, before)
    expected = program.expected(name, [f"club:{club['slot']}:Name={hex_of(new_name)}"])
    matches_expected(program, expected, after)
    return club


def two_editors(ctx):
    first = ctx.program()
    world = World(ctx.build.e2e_data, first.original)
    first.start()
    window = main_window(ctx, first)
    before = first.files()

    # The same executable on the same folder, in a process of its own.
    second = copy.copy(first)
    second.start(log="second")
    message = message_window(ctx, second, "a second editor on the same Data folder")
    ctx.keep_picture(message, "second-editor-message.png")
    code = answer_and_end(ctx, second, message)
    untouched(before, first.files(), "a second editor")
    if not first.running():
        raise Failure("the first editor ended with the second")

    club = rename_and_save(ctx, first, window, world, "two-editors", "Heron Town")
    close(first, window)
    return f"the second editor showed a message and ended (exit status {code}) without writing; " \
           f'the first then renamed "{text(club["Name"])}" and saved as the data layer writes'


# --- 7. A program folder named in bytes that are not UTF-8 ------------------

def latin1_folder(ctx):
    # The Latin-1 bytes of "caf\u00e9" (0xE9 alone is no UTF-8), kept as bytes
    # through Python's file system encoding.
    ctx.folder = os.path.join(ctx.folder, os.fsdecode(b"caf\xe9"))
    program = ctx.program()
    world = World(ctx.build.e2e_data, program.original)
    program.start()
    window = main_window(ctx, program)
    # The background picture: the plain colour that stands for a missing
    # Main.bmp is not all there is below the toolbar.
    shown = window.picture()
    plain = (20, 48, 34)
    if all(shown.pixel(x, y)[:3] == plain for x in range(10, 460, 15) for y in range(90, 200, 10)):
        raise Failure("the main window shows no background picture: Main.bmp was not read")
    club = rename_and_save(ctx, program, window, world, "latin1", "Rovers FC")
    close(program, window)
    return f'a program folder named b"caf\\xe9": the world, its background and a save of ' \
           f'"{text(club["Name"])}" renamed all reached the files'


# --- 8. The highlight is the node edited ----------------------------------

def highlight(ctx):
    """Right and middle clicks on other clubs leave the highlight, and the
    name box, on the club chosen with the keyboard; the name typed then goes
    to that club when a left click on the division commits it."""
    program = ctx.program()
    world = World(ctx.build.e2e_data, program.original)
    steps, division = tree_steps_to_division(world, 1, 1)
    clubs = world.clubs_of(division)
    if len(clubs) < 3:
        raise Failure(f'the sample division "{text(division["Name"])}" has fewer than three clubs')
    chosen = clubs[0]
    new_name = "Osprey Town"
    program.start()
    window = main_window(ctx, program)
    before = program.files()

    window.walk_tree(steps + [(1, False)])  # the division's first club, chosen with the keyboard
    row = window.settled_selected_row()
    height = row[1] - row[0] + 1
    for button, rows_down in ((3, 1), (2, 2)):
        window.click(window.TREE[0] + 150, (row[0] + row[1]) // 2 + rows_down * height, button=button)
        time.sleep(0.6)
        if window.settled_selected_row() != row:
            raise Failure(f"a click with button {button} on another club moved the tree's highlight")
    window.replace_text(window.NAME_EDIT, new_name)
    window.click_row(row, rows_up=1)  # the division: commits the name
    after = save_and_check(program, window, before)
    expected = program.expected("highlight", [f"club:{chosen['slot']}:Name={hex_of(new_name)}"])
    matches_expected(program, expected, after)
    close(program, window)
    return f'right and middle clicks on other clubs kept the highlight on "{text(chosen["Name"])}", ' \
           f'which became "{new_name}": Clubs.bin holds it, nothing else changed'


FLOWS = (("startup", startup), ("renaming", renaming), ("player", player),
         ("closing", closing), ("refused", refused), ("two-editors", two_editors),
         ("latin1-folder", latin1_folder), ("highlight", highlight))

# The screenshots each flow writes; a run removes them first, so that none
# is left over from an earlier run.
PICTURES = {"startup": ("splash.png", "main-window.png"),
            "player": ("main-player-selected.png", "stats-editor.png", "face-editor.png"),
            "refused": ("refused-message.png",),
            "two-editors": ("second-editor-message.png",)}
