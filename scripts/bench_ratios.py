#!/usr/bin/env python3
"""Prints every performance goal of a benchmark run, with its figure and "met" or "OVER", from the
JSON files Google Benchmark wrote (--benchmark_out=FILE --benchmark_out_format=json): each month work
at 10 years of history over 1 year (warm, and as the first work of a session: the names ending in
"First"), the LG100A of every site and the site performance against full scans of DEALINFO, and the
table engine's: a full scan against shapelib's reader of the same table, the open and the close after
one append of 1,000,000 records over 10,000, the pack of 1,000,000 records over 100,000, and the
memory after opening 1,000,000 records; and what the rollback journal costs: the Form G1 save and the
month-end update as one unit of work over the same records written without one, timed in alternating
pairs (the median of each side, wall clock, on the disk of the temp folder the run used). A goal whose figures the run lacks is said to be missing."""
import json
import sys


def load(paths):
    times, walls, counters = {}, {}, {}
    for path in paths:
        try:
            with open(path) as f:
                data = json.load(f)
        except (OSError, ValueError) as e:
            print(f"(no figures from {path}: {e})")
            continue
        for b in data.get("benchmarks", []):
            if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
                continue
            name = b.get("run_name") or b["name"]
            if b.get("run_type") == "aggregate" and "run_name" not in b:
                name = name.rsplit("_", 1)[0]
            # the benchmark and its arguments, without the options of the run ("iterations:3", "real_time")
            name = "/".join(p for p in name.split("/") if ":" not in p and p not in ("real_time", "process_time"))
            unit = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b.get("time_unit", "ns")]
            times[name] = b["cpu_time"] * unit  # milliseconds of CPU
            walls[name] = b["real_time"] * unit  # milliseconds of the wall clock
            counters[name] = {k: v for k, v in b.items() if isinstance(v, (int, float))}
    return times, walls, counters


def main(paths):
    times, walls, counters = load(paths)
    rows = []

    def row(label, value, goal, ok):
        rows.append((label, value, goal, "met" if ok else "OVER"))

    def ratio(label, over, under, goal, limit, of=times):
        if over not in of or under not in of:
            rows.append((label, "-", goal, "missing"))
            return
        r = of[over] / of[under] if of[under] > 0 else float("inf")
        row(f"{label}: {of[over]:.1f} ms / {of[under]:.1f} ms", f"{r:.2f}", goal, r <= limit)

    works = sorted({n.rsplit("/", 1)[0] for n in times if n.endswith("/1") and n.rsplit("/", 1)[0] + "/10" in times})
    for w in works:
        one, ten = times[w + "/1"], times[w + "/10"]
        r = ten / one if one > 0 else float("inf")
        row(f"{w}: 10y {ten:.1f} ms / 1y {one:.1f} ms", f"{r:.2f}", "<= 1.5", r <= 1.5)
    scan = times.get("FullScanDeals/10")
    if scan:
        if "LG100AAllSites/10" in times:
            r = times["LG100AAllSites/10"] / scan
            row(f"LG100AAllSites/10 {times['LG100AAllSites/10']:.1f} ms / FullScanDeals/10 {scan:.1f} ms", f"{r:.2f}",
                "<= 1", r <= 1)
        if "SitePerformance12MonthsAllSites/10" in times:
            r = times["SitePerformance12MonthsAllSites/10"] / scan
            row(f"SitePerformance12MonthsAllSites/10 / FullScanDeals/10", f"{r:.2f}", "<= 3", r <= 3)
    if any(n.startswith(("ScanEveryField", "Open/", "CloseAfterAppend/", "Pack/", "ResidentAfterOpen/")) for n in times):
        for n in (10000, 100000, 1000000):
            ratio(f"full scan of {n:,} records / shapelib's", f"ScanEveryField/{n}", f"ScanEveryFieldShapelib/{n}",
                  "<= 0.3", 0.3)
        ratio("Open 1,000,000 / 10,000", "Open/1000000", "Open/10000", "<= 3", 3)
        ratio("CloseAfterAppend 1,000,000 / 10,000", "CloseAfterAppend/1000000", "CloseAfterAppend/10000", "<= 3", 3)
        ratio("Pack 1,000,000 / 100,000", "Pack/1000000", "Pack/100000", "<= 12", 12)
        mem = counters.get("ResidentAfterOpen/1000000", {})
        if "rss_MB" in mem:
            row("memory after opening 1,000,000 records (MB, resident)", f"{mem['rss_MB']:.1f}", "< 64",
                mem["rss_MB"] < 64)
        else:
            rows.append(("memory after opening 1,000,000 records (MB, resident)", "-", "< 64", "missing"))
    for label, name in (("journal: Form G1 save with/without", "FormG1SaveJournal"),
                        ("journal: month-end update with/without", "MonthEndSaveJournal")):
        c = next((v for n, v in counters.items() if n.split("/")[0] == name), None)
        if c is None:
            if any(n.endswith("SaveJournal") for n in counters):
                rows.append((label, "-", "<= 1.5", "missing"))
            continue
        if not all(k in c for k in ("with_ms", "without_ms", "ratio")):
            rows.append((label, "-", "<= 1.5", "missing"))
            continue
        r = c["ratio"]
        row(f"{label}: {c['with_ms']:.1f} ms / {c['without_ms']:.1f} ms (medians of {int(c.get('pairs', 0))} pairs)",
            f"{r:.2f}", "<= 1.5", r <= 1.5)
    if not rows:
        print("no ratios: the run holds none of the figures")
        return 0
    width = max(len(r[0]) for r in rows)
    print()
    print(f"{'figure':<{width}}  {'ratio':>8}  {'goal':>6}")
    for label, value, goal, verdict in rows:
        print(f"{label:<{width}}  {value:>8}  {goal:>6}  {verdict}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
