"""Per-recording stamps: a recording is rebuilt only when its recipe (the
text it speaks or the score it plays, plus the code that makes it) changed,
or when the file itself went missing.

The stamp is written after the recording, so a build interrupted between
the two redoes that one recording instead of trusting a half-made file.
"""
import hashlib
import os


def digest_of(*parts):
    digest = hashlib.sha256()
    for part in parts:
        data = part if isinstance(part, bytes) else str(part).encode("utf-8")
        digest.update(len(data).to_bytes(8, "little"))
        digest.update(data)
    return digest.hexdigest()


def digest_of_files(paths):
    contents = []
    for path in sorted(paths):
        with open(path, "rb") as f:
            contents.append(os.path.basename(path).encode() + b"\0" + f.read())
    return digest_of(*contents)


class RecipeStamps:
    """Stamps of one generator, kept under <out>/.stamps/<group>/ with the
    asset's relative path as the stamp's name."""

    def __init__(self, out_dir, group):
        self.out_dir = out_dir
        self.root = os.path.join(out_dir, ".stamps", group)

    def _stamp_path(self, relative_path):
        return os.path.join(self.root, relative_path + ".sha256")

    def up_to_date(self, relative_path, recipe_digest):
        if not os.path.isfile(os.path.join(self.out_dir, relative_path)):
            return False
        try:
            with open(self._stamp_path(relative_path), encoding="utf-8") as f:
                return f.read().strip() == recipe_digest
        except OSError:
            return False

    def record(self, relative_path, recipe_digest):
        path = self._stamp_path(relative_path)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path + ".part", "w", encoding="utf-8") as f:
            f.write(recipe_digest + "\n")
        os.replace(path + ".part", path)

    def stamped_paths(self):
        """Relative paths of every asset this generator made on earlier runs."""
        found = []
        for folder, _, files in os.walk(self.root):
            for name in files:
                if name.endswith(".sha256"):
                    full = os.path.join(folder, name[: -len(".sha256")])
                    found.append(os.path.relpath(full, self.root))
        return found

    def forget(self, relative_path):
        for path in (self._stamp_path(relative_path), os.path.join(self.out_dir, relative_path)):
            try:
                os.remove(path)
            except FileNotFoundError:
                pass
