"""Writes the small made-up trees the checks' tests run on."""
import os


def write_tree(root, files):
    """Writes each path of FILES, relative to ROOT, with its text or bytes,
    making the folders it needs."""
    for path, data in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'wb') as f:
            f.write(data if isinstance(data, bytes) else data.encode())
