"""The shared sheet-layout file OUT/assets/sheets.json.

Several generators write their own keys into it, possibly at the same time,
so the read-merge-write runs under an exclusive lock and the new file
replaces the old one atomically: a reader never sees a torn file, and keys
written by others survive. Every generator takes the same lock file,
OUT/.stamps/sheets.json.lock, which stays out of the shipped tree.
"""
import fcntl
import json
import os
import tempfile


def merge(out_dir, layouts):
    folder = os.path.join(out_dir, "assets")
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "sheets.json")
    lock_path = os.path.join(out_dir, ".stamps", "sheets.json.lock")
    os.makedirs(os.path.dirname(lock_path), exist_ok=True)
    with open(lock_path, "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        current = read(path)
        if all(current.get(k) == v for k, v in layouts.items()):
            return
        current.update(layouts)
        fd, tmp = tempfile.mkstemp(dir=folder, prefix=".sheets.", suffix=".json")
        with os.fdopen(fd, "w", encoding="utf-8") as f:
            json.dump(current, f, indent=2, sort_keys=True)
            f.write("\n")
            f.flush()
            os.fsync(f.fileno())
        os.chmod(tmp, 0o644)
        os.replace(tmp, path)


def read(path):
    """An unreadable or malformed file counts as empty; it is rewritten."""
    try:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        return data if isinstance(data, dict) else {}
    except (OSError, ValueError):
        return {}
