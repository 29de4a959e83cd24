#!/usr/bin/env python3
"""Prints the dates scripts/test-dates.sh runs the suite at, one "YYYY-MM-DD HH:MM" a line
(local time in Europe/Bratislava), each the next such edge from today on. With --quick, the two
dates of the suite's own quick check: a month's last minute and a holiday's first."""
import datetime as dt
import sys


def next_date(today, month, day, years=range(0, 12)):
    for y in years:
        try:
            d = dt.date(today.year + y, month, day)
        except ValueError:  # 29 February of a common year
            continue
        if d >= today:
            return d
    raise ValueError


def last_sunday(year, month):
    d = dt.date(year, month + 1, 1) - dt.timedelta(days=1) if month < 12 else dt.date(year, 12, 31)
    return d - dt.timedelta(days=(d.weekday() + 1) % 7)


def next_first_on(today, weekday):
    d = dt.date(today.year, today.month, 1)
    while d < today or d.weekday() != weekday:
        d = dt.date(d.year + (d.month == 12), d.month % 12 + 1, 1)
    return d


def quick(today):
    # The year's last minute (a run then passes into another day, month and year) and the first
    # minute of a New Year's Day on a Saturday (a holiday on a weekend).
    dec31 = next_date(today, 12, 31)
    sat_jan1 = next(d for d in (dt.date(today.year + y, 1, 1) for y in range(1, 13)) if d.weekday() == 5)
    return [f"{dec31} 23:59", f"{sat_jan1} 00:00"]


def main():
    today = dt.date.today()
    if sys.argv[1:] == ["--quick"]:
        print("\n".join(quick(today)))
        return
    out = []
    dec30 = next_date(today, 12, 30)
    # The year's last minute: a run started then ends in the next day, month and year.
    out += [f"{dec30} 09:00", f"{dec30 + dt.timedelta(days=1)} 23:30", f"{dec30 + dt.timedelta(days=1)} 23:59"]
    jan1 = next_date(today, 1, 1)
    # The year's first minutes, then the first working hours.
    out += [f"{jan1} 00:05", f"{jan1} 09:00", f"{jan1 + dt.timedelta(days=1)} 09:00"]
    # New Year's Day on a Saturday, at its first minute: a holiday on a weekend.
    sat_jan1 = next(d for d in (dt.date(today.year + y, 1, 1) for y in range(0, 12))
                    if d >= today and d.weekday() == 5)
    out.append(f"{sat_jan1} 00:00")
    # A month's last two minutes.
    out.append(f"{next_date(today, 5, 31)} 23:58")
    feb29 = next_date(today, 2, 29)
    # The leap day's last ten minutes are a month's last ones too.
    out += [f"{feb29 - dt.timedelta(days=1)} 12:00", f"{feb29} 12:00", f"{feb29} 23:50",
            f"{feb29 + dt.timedelta(days=1)} 09:00"]
    # Summer time starts at 02:00 and ends at 03:00 on the last Sundays of March and October:
    # 03:00 in March is the first hour of summer time. 02:30 in October is inside the repeated
    # hour, in its second pass (date(1) takes CET there); 02:45 CEST is in its first pass.
    for month, times in ((3, ("01:30", "03:00", "08:00")), (10, ("01:30", "02:30", "02:45 CEST", "10:00"))):
        sun = last_sunday(today.year, month)
        if sun < today:
            sun = last_sunday(today.year + 1, month)
        out += [f"{sun} {t}" for t in times]
    out += [f"{next_first_on(today, 6)} 09:00", f"{next_first_on(today, 0)} 09:00"]
    # The last minute of a 1st that falls in the middle of a week (not New Year's Day).
    d = dt.date(today.year + (today.month == 12), today.month % 12 + 1, 1)
    while d.month == 1 or d.weekday() not in (1, 2, 3):
        d = dt.date(d.year + (d.month == 12), d.month % 12 + 1, 1)
    out.append(f"{d} 23:59")
    # An ordinary day: a Wednesday in the middle of a month with no holiday near.
    d = today + dt.timedelta(days=14)
    while not (d.weekday() == 2 and 10 <= d.day <= 20 and d.month not in (9, 11, 12, 1)):
        d += dt.timedelta(days=1)
    out += [f"{d} 02:00", f"{d} 10:00", f"{d} 23:30", f"{d} 23:50"]
    # A weekend in the middle of a month with no holiday near: Saturday and Sunday.
    d = today + dt.timedelta(days=1)
    while not (d.weekday() == 5 and 10 <= d.day <= 19 and d.month not in (3, 4, 9, 11, 12)):
        d += dt.timedelta(days=1)
    out += [f"{d} 10:00", f"{d + dt.timedelta(days=1)} 10:00"]
    print("\n".join(out))


if __name__ == "__main__":
    main()
