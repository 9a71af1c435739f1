"""How long Ctrl-C takes to reach EntityResolver.from_csv of a large file, at any moment of the call.

The file has 3,000,000 rows of a name and an alias column whose cells are lists of three aliases
("Oslo; Madrid; Port 7"), split with the separator '; ' (about 136 MB). The call is first timed
uninterrupted in a fresh process; then each try runs it in a fresh process and sends SIGINT at
an even share of that time (try k of N at (k + 0.5) / N of it), and prints the seconds from the
signal to the KeyboardInterrupt the call raised, and the CPU seconds the process spent after the
call was asked to stop, with the largest and the median of each over the tries.

Run:
  PYTHONPATH=build/release/bindings/python bench/.venv/bin/python bench/interrupt_bench.py
      [--rows 3000000] [--tries 20] [--separator '; '] [--whole SECONDS]"""
import argparse
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time

# Prints "ready", then "finished" or "KeyboardInterrupt" with the time it came and the process's
# CPU seconds from the handler's run (when the call is asked to stop) to then: the work the call
# does after the stop, which a loaded machine stretches in time but not in CPU seconds.
CALL = """
import signal, sys, time
from korrimel import EntityResolver
path, separator = sys.argv[1], sys.argv[2]
at_stop = None
def interrupted(signum, frame):
    global at_stop
    at_stop = time.process_time()
    raise KeyboardInterrupt
signal.signal(signal.SIGINT, interrupted)
print("ready", flush=True)
try:
    EntityResolver.from_csv(path, "name", aliases_column="aliases", alias_separator=separator)
    print("finished", time.time(), 0)
except KeyboardInterrupt:
    print("KeyboardInterrupt", time.time(), time.process_time() - at_stop)
"""

PLACES = ["Oslo", "Madrid", "Lima", "Quito", "Accra", "Hanoi", "Perth", "Turin", "Bergen", "Cork"]


def write_rows(path, rows, separator):
    with open(path, "w") as f:
        f.write("name,aliases\n")
        for start in range(0, rows, 100000):
            f.writelines(
                f"Harbour Office {i},{PLACES[i % 10]}{separator}{PLACES[i * 7 % 10]}{separator}"
                f"Port {i % 1000}\n"
                for i in range(start, min(rows, start + 100000)))


def run(path, separator, share=None, whole=None):
    """The call in a child: its uninterrupted seconds, or the seconds from a SIGINT sent `share`
    of `whole` seconds after it started to the KeyboardInterrupt."""
    child = subprocess.Popen([sys.executable, "-c", CALL, path, separator],
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    try:
        assert child.stdout.readline() == "ready\n"
        started = time.time()
        sent = None
        if share is not None:
            time.sleep(share * whole)
            sent = time.time()
            child.send_signal(signal.SIGINT)
        out, err = child.communicate(timeout=600)
    finally:
        child.kill()
    word, ended, cpu = out.split()
    assert child.returncode == 0, err
    if share is None:
        assert word == "finished", out
        return float(ended) - started
    return word, float(ended) - sent, float(cpu)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--rows", type=int, default=3000000)
    parser.add_argument("--tries", type=int, default=20)
    parser.add_argument("--separator", default="; ")
    parser.add_argument("--whole", type=float, help="the uninterrupted seconds, when already timed")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as scratch:
        path = os.path.join(scratch, "rows.csv")
        write_rows(path, args.rows, args.separator)
        whole = args.whole or run(path, args.separator)
        print(f"{args.rows} rows, {os.path.getsize(path) / 1e6:.0f} MB: {whole:.2f} s uninterrupted; "
              f"load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} CPUs")
        waits, cpus = [], []
        for k in range(args.tries):
            share = (k + 0.5) / args.tries
            word, wait, cpu = run(path, args.separator, share, whole)
            if word == "finished":
                print(f"signal at {share:5.1%} of the call: the call had finished", flush=True)
                continue
            waits.append(wait)
            cpus.append(cpu)
            print(f"signal at {share:5.1%} of the call: {word} after {wait:.3f} s, "
                  f"{cpu:.3f} CPU s after the stop", flush=True)
        print(f"signal to exception over {len(waits)} interrupted tries: largest {max(waits):.3f} s, "
              f"median {statistics.median(waits):.3f} s; CPU s after the stop: largest "
              f"{max(cpus):.3f}, median {statistics.median(cpus):.3f}")


if __name__ == "__main__":
    main()
