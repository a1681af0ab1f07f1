#!/usr/bin/env python3
"""Prints the ratios of a benchmark run from the JSON files Google Benchmark wrote
(--benchmark_out=FILE --benchmark_out_format=json): each work at 10 years of history over 1 year,
the LG100A of every site and the site performance against full scans of DEALINFO, the pack of
1,000,000 records over 100,000, and the memory after opening 1,000,000 records."""
import json
import sys


def load(paths):
    times, counters = {}, {}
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
            name = b["name"].split("/iterations:")[0].split("/repeats:")[0]
            if b.get("run_type") == "aggregate":
                name = name.rsplit("_", 1)[0]
            unit = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b.get("time_unit", "ns")]
            times[name] = b["cpu_time"] * unit  # milliseconds of CPU
            counters[name] = {k: v for k, v in b.items() if isinstance(v, (int, float))}
    return times, counters


def main(paths):
    times, counters = load(paths)
    rows = []

    def row(label, value, goal, ok):
        rows.append((label, value, goal, "ok" if ok else "OVER"))

    works = sorted({n.rsplit("/", 1)[0] for n in times if n.endswith("/1") and n.rsplit("/", 1)[0] + "/10" in times})
    for w in works:
        one, ten = times[w + "/1"], times[w + "/10"]
        ratio = ten / one if one > 0 else float("inf")
        row(f"{w}: 10y {ten:.1f} ms / 1y {one:.1f} ms", f"{ratio:.2f}", "<= 1.5", ratio <= 1.5)
    scan = times.get("FullScanDeals/10")
    if scan:
        if "LG100AAllSites/10" in times:
            r = times["LG100AAllSites/10"] / scan
            row(f"LG100AAllSites/10 {times['LG100AAllSites/10']:.1f} ms / FullScanDeals/10 {scan:.1f} ms", f"{r:.2f}",
                "<= 1", r <= 1)
        if "SitePerformance12MonthsAllSites/10" in times:
            r = times["SitePerformance12MonthsAllSites/10"] / scan
            row(f"SitePerformance12MonthsAllSites/10 / FullScanDeals/10", f"{r:.2f}", "<= 3", r <= 3)
    if "Pack/100000" in times and "Pack/1000000" in times:
        r = times["Pack/1000000"] / times["Pack/100000"]
        row(f"Pack/1000000 {times['Pack/1000000']:.0f} ms / Pack/100000 {times['Pack/100000']:.0f} ms", f"{r:.2f}",
            "<= 12", r <= 12)
    mem = counters.get("ResidentAfterOpen/1000000", {})
    if "rss_MB" in mem:
        row("memory after opening 1,000,000 records (MB, resident)", f"{mem['rss_MB']:.1f}", "< 64", mem["rss_MB"] < 64)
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
