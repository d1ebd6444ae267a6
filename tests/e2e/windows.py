"""The program's windows as a user meets them: where their controls lie (in
client pixels, as the layouts give them) and what a user does with them.
"""

import collections
import time

from xsession import Failure, wait_until

SPLASH_SIZE = (499, 373)
MAIN_SIZE = (700, 480)
FACE_SIZE = (432, 205)
STATS_SIZE = (420, 235)


def centre(rect):
    left, top, width, height = rect
    return left + width // 2, top + height // 2


class Window:
    """A top-level window; its client area is size, centred in the X window
    (a frame the program draws itself lies round it)."""

    def __init__(self, x, window, size, what):
        self.x = x
        self.id = window
        self.what = what
        geometry = x.geometry(window)
        if geometry is None:
            raise Failure(f"the {what} went before it could be measured")
        self.left, self.top, self.width, self.height = geometry
        if self.width < size[0] or self.height < size[1] or self.width > size[0] + 8 \
                or self.height > size[1] + 8:
            raise Failure(f"the {what} measures {self.width} x {self.height}, "
                          f"not {size[0]} x {size[1]}")
        self.client_left = self.left + (self.width - size[0]) // 2
        self.client_top = self.top + (self.height - size[1]) // 2
        self.size = size

    def screen(self, cx, cy):
        return self.client_left + cx, self.client_top + cy

    def click(self, cx, cy, button=1):
        self.x.click(*self.screen(cx, cy), button=button)

    def click_control(self, rect):
        self.click(*centre(rect))

    def picture(self):
        """The client area as the screen shows it."""
        whole = self.x.screenshot(self.id)
        return whole.crop(self.client_left - self.left, self.client_top - self.top, *self.size)

    def focus(self):
        self.x.focus(self.id)

    def replace_text(self, rect, text):
        """Clicks into a text box, selects all it holds and types text over it."""
        self.click_control(rect)
        time.sleep(0.2)
        self.x.key("ctrl+a")
        self.x.type(text)
        time.sleep(0.2)


class MainWindow(Window):
    SAVE_BUTTON = (30, 0, 75, 75)
    INITIAL_EDIT = (24, 208, 25, 25)
    NAME_EDIT = (51, 208, 326, 25)
    FACE_BUTTON = (382, 203, 64, 17)
    STATS_BUTTON = (382, 220, 64, 17)
    TREE = (474, 75, 225, 406)

    def __init__(self, x, window):
        super().__init__(x, window, MAIN_SIZE, "main window")

    def save(self):
        """A left click on the Save button: the pointer moves onto it, presses, releases."""
        cx, cy = centre(self.SAVE_BUTTON)
        self.x.move(*self.screen(cx - 10, cy - 10))
        time.sleep(0.1)
        self.x.press(*self.screen(cx, cy))
        time.sleep(0.1)
        self.x.release(*self.screen(cx, cy))

    def walk_tree(self, downs_and_expands):
        """Keyboard in the tree: Home (the root), then for each step Down that
        many times and, if asked, "+" to expand the node reached."""
        self.focus()
        keys = ["Home", "KP_Add"]
        for downs, expand in downs_and_expands:
            keys += ["Down"] * downs
            if expand:
                keys.append("KP_Add")
        self.x.key(*keys)
        time.sleep(0.3)

    def selected_row(self):
        """(top, bottom) in client pixels of the tree's highlighted row."""
        left, top, width, height = self.TREE
        picture = self.picture().crop(left + 2, top + 2, width - 22, height - 4)
        counts = collections.Counter()
        rows = []
        for y in range(picture.height):
            row = collections.Counter(picture.pixel(x, y) for x in range(0, picture.width, 2))
            colour, n = row.most_common(1)[0]
            rows.append((colour, n))
            counts[colour] += n
        background = counts.most_common(1)[0][0]
        half = picture.width // 2 // 2
        marked = [y for y, (colour, n) in enumerate(rows) if colour != background and n >= half * 0.6]
        if not marked:
            raise Failure("no row of the tree is highlighted")
        bands = [[marked[0], marked[0]]]
        for y in marked[1:]:
            if y == bands[-1][1] + 1:
                bands[-1][1] = y
            else:
                bands.append([y, y])
        if len(bands) != 1:
            raise Failure(f"the tree shows {len(bands)} highlighted rows, not one")
        return top + 2 + bands[0][0], top + 2 + bands[0][1]

    def settled_selected_row(self, timeout=10):
        """The highlighted row once it stays put: the keys sent have all been handled."""
        seen = [None]

        def settled():
            try:
                row = self.selected_row()
            except Failure:
                row = None
            same = row is not None and row == seen[0]
            seen[0] = row
            return row if same else None
        try:
            return wait_until("", settled, timeout, interval=0.25)
        except Failure:
            self.selected_row()  # says what is wrong with the highlight
            raise Failure("the tree's highlighted row did not settle")

    def row_picture(self, row):
        left, _, width, _ = self.TREE
        return self.picture().crop(left + 2, row[0], width - 22, row[1] - row[0] + 1).rgb

    def click_row(self, row, rows_up=0):
        """Clicks the node on a row of the tree, or rows_up rows above it."""
        height = row[1] - row[0] + 1
        self.click(self.TREE[0] + 150, (row[0] + row[1]) // 2 - rows_up * height)
        time.sleep(0.6)  # a second click there now would be a double click

    def click_selected_node(self):
        """Clicks the highlighted node of the tree; its (top, bottom) row."""
        row = self.settled_selected_row()
        self.click_row(row)
        return row


class Dialog(Window):
    def wait_closed(self, program, timeout=10):
        wait_until(f"the {self.what} did not close", lambda: self.id not in program.windows(), timeout)


class StatsEditor(Dialog):
    AGE_COMBO = (64, 8, 53, 21)
    OK = (216, 204, 197, 24)
    CANCEL = (4, 204, 207, 24)

    def __init__(self, x, window):
        super().__init__(x, window, STATS_SIZE, "statistics editor")


class FaceEditor(Dialog):
    # AppButton(2k) "<" at (56, 5 + 24k), AppButton(2k + 1) ">" at (224, 5 + 24k),
    # rows: hair, eyes, nose, mouth, chin, beard.
    ROWS = ("hair", "eyes", "nose", "mouth", "chin", "beard")
    OK = (222, 175, 201, 24)
    CANCEL = (6, 175, 207, 24)

    def __init__(self, x, window):
        super().__init__(x, window, FACE_SIZE, "face editor")

    def arrow(self, part, up):
        k = self.ROWS.index(part)
        return (224 if up else 56, 5 + 24 * k, 25, 21)


def new_window(program, known, what, timeout=10):
    """The first window of the program that shows besides the known ones."""
    def found():
        if not program.running():
            raise Failure(f"the program ended instead of showing the {what} "
                          f"(exit {program.process.returncode}){program.last_words()}")
        fresh = [w for w in program.windows() if w not in known]
        return fresh[0] if fresh else None
    return wait_until(f"the {what} did not show", found, timeout)
