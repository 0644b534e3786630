"""Merges sheet layouts into the shared sheets.json that several generators
write: our keys are replaced, everyone else's are kept."""
import fcntl
import json
import os
import tempfile


def merge(path, layouts):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    # The lock file keeps two generators from reading the same old content
    # and each dropping the other's keys.
    lock_path = os.path.join(os.path.dirname(os.path.dirname(path)), ".stamps", "sheets.json.lock")
    os.makedirs(os.path.dirname(lock_path), exist_ok=True)
    with open(lock_path, "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        current = read(path)
        merged = dict(current)
        merged.update(layouts)
        if merged == current:
            return
        fd, tmp = tempfile.mkstemp(dir=os.path.dirname(path), prefix=".sheets.", suffix=".json")
        with os.fdopen(fd, "w", encoding="utf-8") as f:
            json.dump(merged, f, indent=2, sort_keys=True)
            f.write("\n")
            f.flush()
            os.fsync(f.fileno())
        os.replace(tmp, path)


def read(path):
    """An unreadable or malformed file counts as empty, so a torn file from
    elsewhere never stops the build; it is rewritten whole."""
    try:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
    except (OSError, ValueError):
        return {}
    return data if isinstance(data, dict) else {}
