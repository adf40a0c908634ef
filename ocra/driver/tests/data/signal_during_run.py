#!/usr/bin/env python3
"""Sends a fatal signal to the driver while its child runs.

  signal_during_run.py BIN_DIR SIGNAL_NAME

The stand-in compiler proper in slowbin/ waits until it is killed; once the
driver's temporary assembly file exists, the driver gets the signal.  The
driver must die of that signal and leave no temporary file behind.
"""
import os
import signal
import subprocess
import sys
import time


def main():
    bin_dir, name = sys.argv[1], sys.argv[2]
    sig = getattr(signal, name)
    tmp = os.path.join(os.getcwd(), "tmp")
    os.makedirs(tmp, exist_ok=True)
    env = {"PATH": "/nonexistent", "TMPDIR": tmp, "LC_ALL": "C"}
    for var in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
        if var in os.environ:
            env[var] = os.environ[var]
    p = subprocess.Popen(["ocra", "-B", "slowbin/", "-c", "hello.c"],
                         executable=os.path.join(bin_dir, "ocra"), env=env,
                         start_new_session=True)
    deadline = time.time() + 60
    while not os.listdir(tmp) and time.time() < deadline and p.poll() is None:
        time.sleep(0.05)
    # Let the child start before the signal arrives.
    time.sleep(0.3)
    p.send_signal(sig)
    status = p.wait(timeout=60)
    try:
        os.killpg(p.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    print(f"driver status {status}")
    print("temporary files left: " + (" ".join(sorted(os.listdir(tmp))) or "none"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
