"""What was baked before, shared by every build folder of the user."""

import hashlib
import os
import shutil
import tempfile
import time
from pathlib import Path

CACHE_SECONDS = 7 * 24 * 3600


def digest(*things):
    return hashlib.sha256(repr(things).encode()).hexdigest()[:32]


class Cache:
    """Folders named after all that went into them. One appears whole or not at all, also when bakes run at once."""

    def __init__(self, kind, spare):
        self.root = Path(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache")) / "posy-lane" / kind
        try:
            self.root.mkdir(parents=True, exist_ok=True)
            tempfile.TemporaryFile(dir=self.root).close()
        except OSError:
            self.root = spare
            self.root.mkdir(parents=True, exist_ok=True)

    def get(self, key, fill):
        entry = self.root / key
        if not entry.exists():
            draft = Path(tempfile.mkdtemp(dir=self.root))
            try:
                fill(draft)
                draft.rename(entry)
            except OSError:
                if not entry.exists():
                    raise
            finally:
                shutil.rmtree(draft, ignore_errors=True)
        os.utime(entry)
        return entry

    def prune(self):
        for entry in self.root.iterdir():
            try:
                if entry.stat().st_mtime < time.time() - CACHE_SECONDS:
                    shutil.rmtree(entry)
            except OSError:
                pass  # Another bake got there first.
