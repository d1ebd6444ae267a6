"""The sample world as the data layer reads it (e2e-data describe), and the
tree that the main window builds from it: nodes in the order in which the
tree shows them, so that a flow can reach one with the arrow keys.
"""

import json
import subprocess


def text(hex_bytes):
    """A name as the window shows it: its bytes in the Windows-1252 code page."""
    return bytes.fromhex(hex_bytes).decode("cp1252", errors="replace")


class World:
    def __init__(self, e2e_data, folder):
        done = subprocess.run([e2e_data, "describe", folder], capture_output=True, timeout=60)
        if done.returncode != 0:
            raise RuntimeError(f"e2e-data describe {folder}: {done.stderr.decode().strip()}")
        tables = json.loads(done.stdout)
        self.tables = {kind: table["records"] for kind, table in tables.items()}

    def records(self, kind):
        return self.tables[kind]

    def listed_countries(self):
        return [c for c in self.records("country") if c["Listed"] != 0]

    def root_children(self):
        """The root's children in tree order: federation cups, then listed countries."""
        return ([("fed", f) for f in self.records("fedcup")]
                + [("cou", c) for c in self.listed_countries()])

    def country_children(self, country):
        """A country's children: its divisions, then its cups, shields and play-offs."""
        children = []
        for kind, prefix in (("division", "div"), ("cup", "cup"), ("shield", "shi"), ("playoff", "off")):
            children += [(prefix, r) for r in self.records(kind) if r["CountryId"] == country["Id"]]
        return children

    def clubs_of(self, division):
        return [c for c in self.records("club") if c["DivisionIndex"] == division["slot"] - 1]

    def players_of(self, club):
        return [p for p in self.records("player") if p["ClubIndex"] == club["slot"] - 1]

    @staticmethod
    def player_node_text(player):
        initial = bytes.fromhex(player["Initial"])[:1]
        surname = text(player["Surname"])
        return surname if initial == b"@" else initial.decode("cp1252") + "." + surname
