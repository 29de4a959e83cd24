#!/usr/bin/env python3
"""Browser test of the WEB plug-in: Debian's chromium, headless, through selenium and
chromium-driver, against the service on the loopback address.

    web_browser.py --port PORT --out DIR [--scenario NAME ...]

Prints one line per check and "N passed, N failed" at the end; exits non-zero on a failure.
Screenshots go to DIR.
"""
import argparse
import datetime
import os
import shutil
import sys
import tempfile
import time
import traceback
import urllib.error
import urllib.request

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.common.exceptions import StaleElementReferenceException, TimeoutException, WebDriverException
from selenium.webdriver.support.ui import Select
from selenium.webdriver.support.ui import WebDriverWait as _Wait

from selenium.webdriver.remote.webdriver import WebDriver as _RemoteDriver

ARGS = None

# Wall seconds per kind of work (driver commands, waits, database queries), printed at the end.
TIMES = {}


def timed(kind, started):
    t = TIMES.setdefault(kind, [0, 0.0])
    t[0] += 1
    t[1] += time.monotonic() - started


_execute = _RemoteDriver.execute


def _timed_execute(self, command, params=None):
    started = time.monotonic()
    try:
        return _execute(self, command, params)
    finally:
        timed("driver " + command, started)


_RemoteDriver.execute = _timed_execute


def print_times():
    cpu = os.times()
    print("TIMES python %.1f s user, %.1f s sys; waited-for children %.1f s user, %.1f s sys"
          % (cpu.user, cpu.system, cpu.children_user, cpu.children_system))
    for kind, (n, secs) in sorted(TIMES.items(), key=lambda kv: -kv[1][1]):
        print("TIMES %-40s %6d calls %8.1f s" % (kind, n, secs))


# How often a wait reads its condition again: a condition met a moment after the first reading
# is seen then, not half a second later.
POLL = 0.05


class _TimedWait(_Wait):
    def until(self, method, message=""):
        started = time.monotonic()
        reads = [0]

        def counted(driver):
            reads[0] += 1
            return method(driver)
        try:
            return _Wait.until(self, counted, message)
        finally:
            timed("wait", started)
            TIMES.setdefault("wait: conditions read again", [0, 0.0])[0] += reads[0] - 1


def WebDriverWait(driver, timeout):
    # A page that is being replaced while a condition reads it is read again (Chromium reports
    # it as a stale element or as a node that no longer belongs to the document).
    return _TimedWait(driver, timeout, poll_frequency=POLL,
                      ignored_exceptions=(StaleElementReferenceException, WebDriverException))


def wait_ready(driver):
    _TimedWait(driver, 15, poll_frequency=POLL).until(lambda d: d.execute_script("return document.readyState") == "complete")


def wait_settled(driver):
    # Until no animation or transition of the page that comes to an end is running.
    WebDriverWait(driver, 10).until(lambda d: d.execute_script(
        "return document.getAnimations().every(a => a.playState !== 'running'"
        " || a.effect.getComputedTiming().endTime === Infinity);"))
PASSED = 0
FAILED = 0


def make_driver(profile, lang="sk"):
    opts = Options()
    opts.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        opts.add_argument("--no-sandbox")  # Chromium refuses to start as root without it
    for a in ("--headless", "--disable-gpu", "--disable-background-networking",
              "--disable-component-update", "--disable-sync", "--disable-dev-shm-usage",
              "--use-fake-ui-for-media-stream", "--use-fake-device-for-media-stream",
              "--window-size=1280,900", "--user-data-dir=" + profile, "--lang=" + lang):
        opts.add_argument(a)
    # As browsers send it: the regional tag, then the plain language ("sk-SK,sk;q=0.9").
    opts.add_experimental_option("prefs", {"intl.accept_languages": "%s-%s,%s" % (lang, lang.upper(), lang)})
    opts.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    service = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver")
    d = webdriver.Chrome(service=service, options=opts)
    d.set_page_load_timeout(30)
    return d


def _changes(driver, element_id, text, timeout):
    # True once the element's text is no longer `text`, false when it stays so for `timeout` s.
    try:
        WebDriverWait(driver, timeout).until(lambda d: d.find_element(By.ID, element_id).text != text)
        return True
    except TimeoutException:
        return False


def _stale(element):
    try:
        element.is_enabled()
        return False
    except (StaleElementReferenceException, WebDriverException):
        return True


class Browser:
    def __init__(self, name, lang="sk"):
        self.name = name
        self.profile = tempfile.mkdtemp(prefix="web-browser-")
        started = time.monotonic()
        self.lang = lang
        self.d = make_driver(self.profile, lang)
        timed("browser start", started)
        self.fresh = True  # no page asked for yet
        self.base = "http://127.0.0.1:%d" % ARGS.port
        self.console = []  # the browser's console entries read so far

    def close(self):
        try:
            started = time.monotonic()
            self.d.quit()
            timed("browser quit", started)
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)

    def go(self, path):
        try:
            self.d.get(self.base + path)
        except TimeoutException as e:
            # A new browser whose renderer never answers its first page (seen on loaded machines)
            # is started again, once, if the server itself answers that page; a server that
            # does not answer, or a hang later in a session, stays a failure.
            if not self.fresh or "from renderer" not in str(e):
                raise
            started = time.monotonic()
            try:
                with urllib.request.urlopen(self.base + path, timeout=15) as r:
                    r.read()
            except urllib.error.HTTPError:
                pass  # it answered
            except Exception:
                raise e
            print("NOTE   : %s: the new browser's renderer did not answer %s, the server did in %.1f s; "
                  "browser started again" % (self.name, path, time.monotonic() - started))
            self.fresh = False
            try:
                self.d.quit()
            except Exception:
                pass
            shutil.rmtree(self.profile, ignore_errors=True)
            self.profile = tempfile.mkdtemp(prefix="web-browser-")
            self.d = make_driver(self.profile, self.lang)
            self.d.get(self.base + path)
        self.fresh = False

    def shot(self, name):
        path = os.path.join(ARGS.out, "%s-%s.png" % (self.name, name))
        self.d.save_screenshot(path)
        return path

    def text(self):
        return self.d.find_element(By.TAG_NAME, "body").text

    def lazy_text(self, limit=None):
        """The page's text read when it is asked for (a failure's detail), not before."""
        return lambda: self.text()[:limit]

    def submit(self, by, selector):
        """Clicks a control that posts its form and waits for the answer's page and its alert
        (an alert of the page before would otherwise be read while it goes)."""
        old = self.d.find_element(By.TAG_NAME, "body")
        self.d.find_element(by, selector).click()
        WebDriverWait(self.d, 20).until(lambda d: _stale(old))
        WebDriverWait(self.d, 10).until(lambda d: d.find_elements(By.CSS_SELECTOR, ".alert"))

    def console_errors(self):
        """The errors written to the console since the last call."""
        self.console += self.d.get_log("browser")
        errors = [e for e in self.console if e.get("level") == "SEVERE"]
        self.console = [e for e in self.console if e.get("level") != "SEVERE"]
        return errors

    def console_logged(self, text):
        self.console += self.d.get_log("browser")
        return any(text in e.get("message", "") for e in self.console)

    def login(self, login, password):
        self.go("/tarvo/login")
        if not self.d.find_elements(By.ID, "loginID"):
            return  # still logged in
        self.d.find_element(By.ID, "loginID").send_keys(login)
        self.d.find_element(By.ID, "loginPwd").send_keys(password)
        self.d.find_element(By.ID, "loginBut").click()
        WebDriverWait(self.d, 10).until(lambda d: "/tarvo/login" not in d.current_url or
                                        d.find_elements(By.CSS_SELECTOR, ".alert"))


def check(name, cond, detail=""):
    """`detail` may be a function: it is called only for a failure (reading a page's text costs
    the browser a rendering pass)."""
    global PASSED, FAILED
    if cond:
        PASSED += 1
        print("PASS   : %s" % name)
    else:
        FAILED += 1
        if callable(detail):
            try:
                detail = detail()
            except Exception as e:  # the page went meanwhile
                detail = "(%s)" % e
        print("FAIL!  : %s %s" % (name, detail))


def scenario_login(b_emp, b_adm):
    b = b_emp
    b.go("/tarvo")
    check("login page shown", b.d.find_elements(By.ID, "loginID") != [])
    b.shot("01-login")
    b.login(ARGS.employee, ARGS.employee_pass)
    check("employee home", "Prezeranie dochádzky" in b.text(), lambda: b.text()[:200])
    check("employee menu has clock-in", "Zápis dochádzky" in b.text())
    b.shot("02-home")
    check("token cookie is HttpOnly",
          any(c["name"] == "token" and c.get("httpOnly") for c in b.d.get_cookies()))
    check("script cannot read the token", "token=" not in (b.d.execute_script("return document.cookie") or ""))
    check("no console errors (employee)", not b.console_errors(), str(b.console_errors()))

    a = b_adm
    a.login(ARGS.admin, ARGS.admin_pass)
    check("administrator home shows who is in", "Prítomní zamestnanci" in a.text()
          and len(a.d.find_elements(By.ID, "present-info")) == 2, lambda: a.text()[:200])
    a.shot("02-home")
    a.go("/tarvo/options")
    a.d.find_element(By.CSS_SELECTOR, "input[name=lng][value=EN]").click()
    a.d.find_element(By.ID, "applyOpt").click()
    WebDriverWait(a.d, 10).until(lambda d: "Settings" in d.find_element(By.TAG_NAME, "body").text)
    # The confirmation speaks the language of the page the form was sent from.
    check("options switch to English", "Nastavenia boli zmenené" in a.text() and "Show seconds" in a.text(),
          lambda: a.text()[:300])
    a.shot("03-options-en")
    a.go("/tarvo/options")
    a.d.find_element(By.CSS_SELECTOR, "input[name=lng][value=SK]").click()
    a.d.find_element(By.ID, "applyOpt").click()
    WebDriverWait(a.d, 10).until(lambda d: "The settings were changed" in d.find_element(By.TAG_NAME, "body").text)
    check("options switch back to Slovak", "Zobraziť sekundy" in a.text(), lambda: a.text()[:300])
    check("no console errors (administrator)", not a.console_errors(), str(a.console_errors()))
    a.d.find_element(By.ID, "logoutLink").click()
    WebDriverWait(a.d, 10).until(lambda d: d.find_elements(By.ID, "loginID"))
    check("logout ends at the login page", "/tarvo/login" in a.d.current_url, a.d.current_url)


def show_month(b, month):
    """The attendance overview on `month` (yyyyMM), the month of the seed: a run that passed
    midnight into the next month shows that one first. True when another month was shown."""
    text = "%s / %s" % (month[4:6], month[:4])
    sel = Select(b.d.find_element(By.ID, "monthSel"))
    if sel.first_selected_option.text.strip() == text:
        return False
    old = b.d.find_element(By.TAG_NAME, "body")
    sel.select_by_visible_text(text)
    WebDriverWait(b.d, 20).until(lambda d: _stale(old))
    wait_ready(b.d)
    return True


def seed_month(b):
    if ARGS.month:
        show_month(b, ARGS.month)


def scenario_attendance(b_emp, b_adm):
    b = b_emp
    b.login(ARGS.employee, ARGS.employee_pass)
    b.go("/tarvo/attendance/read")
    seed_month(b)
    rows = b.d.find_elements(By.CSS_SELECTOR, "#month-overview tbody tr")
    check("overview has day rows", len(rows) >= 1, str(len(rows)))
    check("search links hidden by the script",
          all(not e.is_displayed() for e in b.d.find_elements(By.CSS_SELECTOR, ".no-js")))
    b.shot("04-overview")
    # The month's end: the days in their closure states, each with its own picture.
    pictures = b.d.execute_script(
        "return Array.from(document.querySelectorAll('#month-overview tbody tr > td:first-child img'))"
        ".map(i => i.src).filter((s, i, all) => all.indexOf(s) === i).length;")
    check("each closure state has its own picture", pictures == 4, str(pictures))
    b.d.execute_script("document.querySelector('#month-overview tbody tr:last-child').scrollIntoView(false);")
    b.shot("04-overview-month-end")
    if rows:
        day = rows[0].get_attribute("id")
        rows[0].click()
        WebDriverWait(b.d, 10).until(lambda d: "/tarvo/attendance/detail/" in d.current_url)
        check("row click opens the day", b.d.current_url.endswith("/tarvo/attendance/detail/" + day), b.d.current_url)
        check("row click written to the console", b.console_logged("day %s was clicked" % day), str(b.console))
        check("day detail lists passages", b.d.find_elements(By.ID, "entrances-info") != [])
        check("day detail has its day row", b.d.find_elements(By.CSS_SELECTOR, "#month-overview-detail tbody tr") != [])
        b.shot("05-detail")
    check("no console errors (overview)", not b.console_errors(), str(b.console_errors()))

    a = b_adm
    a.login(ARGS.admin, ARGS.admin_pass)
    a.go("/tarvo/attendance/read")
    seed_month(a)
    sel = a.d.find_element(By.ID, "personSel")
    options = [o.get_attribute("value") for o in sel.find_elements(By.TAG_NAME, "option")]
    check("administrator chooses among his people", set(options) == {"101", "104"}, str(options))
    a.d.find_element(By.CSS_SELECTOR, "#personSel option[value='104']").click()
    WebDriverWait(a.d, 10).until(lambda d: "Changer" in d.find_element(By.ID, "person-info").text)
    check("choice of person submits the form", "Changer" in a.d.find_element(By.ID, "person-info").text)
    a.shot("04-overview")
    check("no console errors (administrator overview)", not a.console_errors(), str(a.console_errors()))


def scenario_clockin(b_emp, b_adm):
    b = b_emp
    b.login(ARGS.employee, ARGS.employee_pass)
    b.d.execute_cdp_cmd("Browser.grantPermissions", {"origin": b.base, "permissions": ["geolocation"]})
    b.d.execute_cdp_cmd("Emulation.setGeolocationOverride",
                        {"latitude": 48.148598, "longitude": 17.107748, "accuracy": 10})
    b.go("/tarvo/attendance/write")
    buttons = b.d.find_elements(By.CSS_SELECTOR, "a.btn-home[href*='/tarvo/attendance/write/']")
    check("clock-in lists the terminal's interruptions", len(buttons) == 1, str(len(buttons)))
    b.shot("06-write-list")
    buttons[0].click()
    WebDriverWait(b.d, 15).until(lambda d: d.find_element(By.ID, "write-entry2").is_enabled())
    WebDriverWait(b.d, 15).until(lambda d: d.execute_script(
        "var v = document.querySelector('#capture video'); return v && v.videoWidth > 0;"))
    first = b.d.find_element(By.ID, "clock2").text
    check("the clock runs", _changes(b.d, "clock2", first, 5))
    # A device in another zone (UTC+14, never the test's) shows the server's clock, not its own.
    b.d.execute_cdp_cmd("Emulation.setTimezoneOverride", {"timezoneId": "Pacific/Kiritimati"})
    b.go("/tarvo/attendance/write/1")
    WebDriverWait(b.d, 15).until(lambda d: d.find_element(By.ID, "write-entry2").is_enabled())
    # The page's own figure first, then the script's ticks.
    rendered = b.d.find_element(By.ID, "clock2").text
    WebDriverWait(b.d, 5).until(lambda d: d.find_element(By.ID, "clock2").text != rendered)
    shown = b.d.find_element(By.ID, "clock2").text
    device = b.d.execute_script("var d = new Date(); return d.getHours() * 60 + d.getMinutes();")
    b.d.execute_cdp_cmd("Emulation.setTimezoneOverride", {"timezoneId": ""})
    # The service runs in this script's zone.
    server = datetime.datetime.now()
    try:
        h, m, sec = (int(x) for x in shown.split(":"))
        apart = abs((h * 3600 + m * 60 + sec) - (server.hour * 3600 + server.minute * 60 + server.second))
        apart = min(apart, 86400 - apart)
    except ValueError:
        apart = None
    check("the clock shows the server's time on a device in another zone",
          apart is not None and apart <= 5 and device != server.hour * 60 + server.minute,
          "%s shown, %s on the server, device minute %s" % (shown, server.strftime("%H:%M:%S"), device))
    b.shot("07-write-form")
    b.d.find_element(By.ID, "write-entry2").click()
    WebDriverWait(b.d, 20).until(lambda d: "/tarvo/attendance/write/check/" in d.current_url)
    check("photo shown on the check panel", b.d.find_elements(By.ID, "entrance-photo") != [])
    check("position shown on the check panel", "48.148598" in b.text(), lambda: b.text()[:400])
    b.shot("08-write-check")
    check("no console errors (clock-in)", not b.console_errors(), str(b.console_errors()))
    print("ENTRANCE " + b.d.current_url.rsplit("/", 1)[-1])


def working_day_ahead(days):
    """A Tuesday, Wednesday or Thursday at least `days` ahead that is no fixed Slovak public
    holiday (the movable ones fall on a Friday or a Monday), as yyyy-MM-dd."""
    import datetime
    fixed = {(1, 1), (1, 6), (5, 1), (5, 8), (7, 5), (8, 29), (9, 1), (9, 15), (11, 1), (11, 17),
             (12, 24), (12, 25), (12, 26)}
    d = datetime.date.today() + datetime.timedelta(days=days)
    while d.isoweekday() not in (2, 3, 4) or (d.month, d.day) in fixed:
        d += datetime.timedelta(days=1)
    return d.isoformat()


def request_day(offset):
    """A working day (as working_day_ahead) `offset` days or more after the first of next month:
    the test company has the days of this month's end closed, on which no request is made."""
    import datetime
    today = datetime.date.today()
    first = datetime.date(today.year + today.month // 12, today.month % 12 + 1, 1)
    return working_day_ahead((first - today).days + offset)


def scenario_requests(b_emp, b_adm):
    b = b_emp
    b.login(ARGS.employee, ARGS.employee_pass)
    b.go("/tarvo/requests")
    b.d.find_element(By.ID, "requestAdd").click()
    WebDriverWait(b.d, 10).until(lambda d: d.find_elements(By.ID, "allowTimeSegment"))
    wait_ready(b.d)
    Select(b.d.find_element(By.ID, "allowTimeSegment")).select_by_value("3")
    state = b.d.execute_script("return [$('#timeSegment2').prop('disabled'), $('#segment0').is(':visible'), "
                               "$('#allowTimeSegment option:selected').data('segment'), $('#seeTimeSegment').val()];")
    check("the interruption offers its segments", state[0] is False and state[1] is True, str(state))
    # Types limited to whole or half days offer no time range, with the day fund or without it.
    segments = ("return [$('#seeTimeSegment option:not(:disabled)').map(function () { return this.value; }).get().join(''), "
                "$('#seeTimeSegment').val(), $('#segmentNone').is(':visible'), $('#requestSave').prop('disabled')];")
    expected = {("9", 1): ["0", "0", False, False], ("8", 1): ["01", "0", False, False],
                ("9", 0): ["", None, True, True], ("8", 0): ["1", "1", False, False], ("3", 0): ["12", "1", False, False]}
    for fund in (1, 0):
        b.d.execute_script("$('#seeTimeSegment').data('dayfund', arguments[0]);", fund)
        for iid in ("9", "8", "3") if fund == 0 else ("9", "8"):
            Select(b.d.find_element(By.ID, "allowTimeSegment")).select_by_value(iid)
            state = b.d.execute_script(segments)
            check("type %s, day fund %d: the segments it allows" % (iid, fund), state == expected[(iid, fund)], str(state))
            if iid == "9" and fund == 0:
                b.shot("09-request-form-no-segment")
    b.d.execute_script("$('#seeTimeSegment').data('dayfund', 1); $('#allowTimeSegment').trigger('change');")
    Select(b.d.find_element(By.ID, "seeTimeSegment")).select_by_value("1")
    check("half a day shows its fields", b.d.find_element(By.ID, "segment1").is_displayed()
          and not b.d.find_element(By.ID, "segment0").is_displayed())
    Select(b.d.find_element(By.ID, "seeTimeSegment")).select_by_value("0")
    # A working day ahead, past the closed days of this month's end: a whole day on a public
    # holiday is refused (the proposed day may be one).
    day = request_day(3)
    b.d.execute_script("$('input[name=dateFrom]').val(arguments[0]); $('input[name=dateTo]').val(arguments[0]);", day)
    b.d.find_element(By.NAME, "reason").send_keys("Lekár <b>a</b> úrad")
    b.shot("09-request-form")
    b.submit(By.ID, "requestSave")
    check("request created", "Žiadanka bola vytvorená" in b.text(), lambda: b.text()[:400])
    rows = b.d.find_elements(By.CSS_SELECTOR, "table#requests tbody tr")
    check("the list shows the new request", len(rows) >= 1, str(len(rows)))
    check("the reason as typed, shown as text", "Lekár <b>a</b> úrad" in b.text()
          and not b.d.find_elements(By.CSS_SELECTOR, "table#requests tbody b"))
    rid = rows[0].get_attribute("id") if rows else ""
    b.shot("10-requests")
    check("no console errors (request)", not b.console_errors(), str(b.console_errors()))

    a = b_adm
    a.login(ARGS.admin, ARGS.admin_pass)
    a.go("/tarvo/requests")
    wait_ready(a.d)
    row = a.d.find_element(By.ID, rid)
    row.click()
    WebDriverWait(a.d, 10).until(lambda d: d.current_url.endswith("/tarvo/requests/" + rid))
    check("request click written to the console", a.console_logged("rid %s was clicked" % rid), str(a.console))
    a.shot("11-request-detail")
    # The read-only detail shows the request's own segment and keeps its fields as drawn.
    state = a.d.execute_script("return [$('#seeTimeSegment').val(), $('#segment0').is(':visible'), "
                               "$('select[name=shiftHalf]').prop('disabled'), $('select[name=uid]').prop('disabled')];")
    check("the detail shows the request's segment, read-only", state == ["0", True, True, True], str(state))
    # A new request for another person: his interruptions and shifts, the segment rules kept.
    a.go("/tarvo/requests/add")
    wait_ready(a.d)
    Select(a.d.find_element(By.ID, "personSel")).select_by_value("104")
    WebDriverWait(a.d, 10).until(lambda d: d.execute_script(
        "return $('#personSel').prop('disabled') === false && $.active === 0;"))
    Select(a.d.find_element(By.ID, "allowTimeSegment")).select_by_value("3")
    state = a.d.execute_script("return [$('#allowTimeSegment').length, $('#formDataType').val(), "
                               "$('#timeSegment2').prop('disabled'), $('#shifts-container select option').length, "
                               "$('#seeTimeSegment').val(), $('#shifts-container select').prop('disabled'), "
                               "$('#dateday1').prop('disabled')];")
    # Whole days shown: the hidden half-day fields are not posted.
    check("another person's form keeps its rules",
          state[:4] == [1, "1", False, state[3]] and state[3] >= 1 and state[4:] == ["0", True, True], str(state))
    check("no console errors (request for another person)", not a.console_errors(), str(a.console_errors()))
    a.go("/tarvo/requests/" + rid)
    wait_ready(a.d)
    a.d.find_element(By.ID, "requestApprove").click()
    WebDriverWait(a.d, 10).until(lambda d: d.find_elements(By.ID, "emails"))
    wait_ready(a.d)
    check("the person's address is offered", "jan@firma.sk" in a.d.find_element(By.ID, "emails").get_attribute("value"))
    a.d.find_element(By.ID, "statement").send_keys("Schválené")
    a.d.find_element(By.ID, "emails").send_keys(", hr@firma.sk")
    a.shot("12-request-approve")
    a.submit(By.ID, "decisionApply")
    check("request approved", "Žiadanka bola potvrdená" in a.text(), lambda: a.text()[:400])
    check("approved detail offers only cancelling", not a.d.find_elements(By.ID, "requestApprove")
          and a.d.find_elements(By.ID, "requestCancel") != [])
    a.shot("13-request-approved")
    check("no console errors (approval)", not a.console_errors(), str(a.console_errors()))
    print("REQUEST " + rid)


def scenario_plan(b_emp, b_adm):
    a = b_adm
    a.login(ARGS.admin, ARGS.admin_pass)
    a.go("/tarvo/plan")
    wait_ready(a.d)
    cells = a.d.find_elements(By.CSS_SELECTOR, "table#plan tr[id='101'] td.selectable")
    check("the plan lists the person's days", len(cells) >= 28, str(len(cells)))
    check("toolbar waits for a selection", not a.d.find_element(By.ID, "planFreeDayBtn").is_enabled())
    picked = [cells[9].get_attribute("id"), cells[10].get_attribute("id")]
    # A cell of a day the database does not hold yet names day 0, and its plan cannot be written.
    check("the picked cells name their days", "0" not in picked, str(picked))
    cells[9].click()
    cells[10].click()
    check("selected cells are marked", "selected" in (cells[9].get_attribute("class") or ""))
    check("cell click written to the console", a.console_logged("day %s of u101 was clicked" % picked[0]), str(a.console))
    check("toolbar follows the selection", a.d.find_element(By.ID, "planFreeDayBtn").is_enabled())
    a.shot("14-plan-selected")
    a.d.find_element(By.ID, "planFreeDayBtn").click()
    button = a.d.find_element(By.CSS_SELECTOR, "#planEditModalFreeDay #submit")
    WebDriverWait(a.d, 10).until(lambda d: button.is_displayed())
    a.shot("15-plan-confirm")
    old = a.d.find_element(By.TAG_NAME, "body")
    button.click()
    WebDriverWait(a.d, 20).until(lambda d: _stale(old) and d.find_elements(By.CSS_SELECTOR, ".alert"))
    alerts = " | ".join(e.text for e in a.d.find_elements(By.CSS_SELECTOR, ".alert"))
    check("free days planned", "Plánované voľno bolo zapísané" in alerts, alerts)
    a.shot("16-plan-done")
    check("no console errors (plan)", not a.console_errors(), str(a.console_errors()))
    print("PLAN " + " ".join(picked))


def scenario_dayforms(b_emp, b_adm):
    a = b_adm
    a.login(ARGS.admin, ARGS.admin_pass)
    a.go("/tarvo/attendance/read")
    wait_ready(a.d)
    seed_month(a)
    Select(a.d.find_element(By.ID, "personSel")).select_by_value("101")
    WebDriverWait(a.d, 10).until(lambda d: "alert(1)" in d.find_element(By.ID, "person-info").text)
    day = a.d.find_elements(By.CSS_SELECTOR, "#month-overview tbody tr")[0].get_attribute("id")
    a.go("/tarvo/attendance/detail/" + day)
    a.d.find_element(By.ID, "addInter").click()
    WebDriverWait(a.d, 10).until(lambda d: d.find_elements(By.NAME, "time1"))
    wait_ready(a.d)
    a.d.execute_script("document.querySelector('input[name=time1]').value = '10:00';"
                       "document.querySelector('input[name=time2]').value = '11:30';")
    Select(a.d.find_element(By.CSS_SELECTOR, "#interForm select[name=iid]")).select_by_value("3")
    a.shot("17-inter-form")
    a.submit(By.ID, "formApply")
    check("interruption added", "Prerušenie bolo vytvorené" in a.text(), lambda: a.text()[:400])
    rows = a.d.find_elements(By.CSS_SELECTOR, "#inters-info tbody tr")
    check("the record is listed", len(rows) >= 1, str(len(rows)))
    check("pencil links hidden by the script",
          all(not e.is_displayed() for e in a.d.find_elements(By.CSS_SELECTOR, "#inters-info .no-js")))
    record = rows[-1].get_attribute("id")
    rows[-1].click()
    WebDriverWait(a.d, 10).until(lambda d: d.find_elements(By.CSS_SELECTOR, "#interForm select[name=iid]"))
    check("record click written to the console", a.console_logged("day %s was clicked" % record), str(a.console))
    wait_ready(a.d)
    Select(a.d.find_element(By.CSS_SELECTOR, "#interForm select[name=iid]")).select_by_value("4")
    a.submit(By.ID, "formApply")
    check("interruption corrected", "Prerušenie bolo aktualizované" in a.text(), lambda: a.text()[:400])
    a.shot("18-inter-corrected")
    check("no console errors (day forms)", not a.console_errors(), str(a.console_errors()))
    print("INTER " + record)


def catering_path():
    """The catering page of the seeded menu's day (ARGS.menu_day, yyyy-MM-dd; two days ahead at
    the seed). The page counts its days from today, which a run that passes midnight has moved."""
    if not ARGS.menu_day:
        return "/tarvo/catering/2"
    return "/tarvo/catering/%d" % (datetime.date.fromisoformat(ARGS.menu_day) - datetime.date.today()).days


def scenario_catering(b_emp, b_adm):
    b = b_emp
    b.login(ARGS.employee, ARGS.employee_pass)
    b.go(catering_path())
    wait_ready(b.d)
    inputs = b.d.find_elements(By.CSS_SELECTOR, "table.tableSegment input[type=number]")
    check("the menu lists the day's items", len(inputs) == 3, str(len(inputs)))
    plus = lambda item: b.d.find_element(By.CSS_SELECTOR, "#row%d button[onclick^=increase]" % item)
    value = lambda item: b.d.find_element(By.ID, str(item)).get_attribute("value")
    plus(21).click()
    check("the chosen soup counts one", value(21) == "1", value(21))
    check("the other soup of the segment is disabled", not b.d.find_element(By.ID, "22").is_enabled())
    plus(21).click()
    check("the order limit keeps one", value(21) == "1", value(21))
    plus(23).click()
    b.shot("19-catering")
    b.submit(By.ID, "cateringOrderSubmit")
    check("order saved", "Zmeny úspešne uložené." in b.text(), lambda: b.text()[:400])
    check("the saved quantities are shown", value(21) == "1" and value(23) == "1" and value(22) == "0")
    b.shot("20-catering-saved")
    check("no console errors (catering)", not b.console_errors(), str(b.console_errors()))


# Words of the seeded company (names of people, groups, interruption types, meals), which stay
# as they are.
DATA_WORDS = {"Služobná", "Služobne", "Výroba", "Guláš", "Kuchyňa", "Lekár", "úrad", "voľno", "Študijné", "Verejný",
              "Fajčenie", "OČR"}
GALLERY_SIZES = {"desk": (1280, 800, False), "phone": (390, 844, True)}


def set_size(b, size):
    width, height, mobile = GALLERY_SIZES[size]
    b.d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                        {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": mobile})


def gallery_page(b, lang, size, name, path, wait_for=None):
    b.go(path)
    wait_ready(b.d)
    if wait_for:
        WebDriverWait(b.d, 10).until(lambda d: d.find_elements(By.CSS_SELECTOR, wait_for))
    # Let the theme's fade-in finish before the picture.
    wait_settled(b.d)
    over = b.d.execute_script("return document.documentElement.scrollWidth - document.documentElement.clientWidth;")
    check("%s %s %s: not wider than the viewport" % (name, lang, size), over <= 0, "by %s px" % over)
    # Tables that do not scroll stay inside their column.
    wide = b.d.execute_script(
        "return Array.from(document.querySelectorAll('.overview-summary table, table.tableSegment, .col-form table'))"
        ".filter(t => t.getBoundingClientRect().right > t.parentElement.getBoundingClientRect().right + 1)"
        ".map(t => (t.id || t.className) + ' by ' + Math.round(t.getBoundingClientRect().right"
        " - t.parentElement.getBoundingClientRect().right) + ' px');")
    check("%s %s %s: tables inside their column" % (name, lang, size), not wide, str(wide))
    # White panels keep to their column's content, as the page's other content does.
    panels = b.d.execute_script(
        "return Array.from(document.querySelectorAll('.row > .col-form')).filter(p => p.offsetParent).map(p => {"
        " const r = p.getBoundingClientRect(), s = getComputedStyle(p);"
        " const left = r.left + parseFloat(s.borderLeftWidth), right = r.right - parseFloat(s.borderRightWidth);"
        " const c = p.parentElement.getBoundingClientRect();"
        " return Math.round(c.left + 15 - left) + Math.round(right - (c.right - 15)); }).filter(d => d > 1);")
    check("%s %s %s: panels inside their column" % (name, lang, size), not panels, str(panels))
    # A table that scrolls sideways keeps its first column in view.
    lost = b.d.execute_script(
        "return Array.from(document.querySelectorAll('.table-scroll, .table-container')).filter(s => s.scrollWidth > s.clientWidth + 1)"
        ".map(s => { s.scrollLeft = s.scrollWidth; const cell = s.querySelector('tbody tr > :first-child');"
        " const gone = cell ? Math.round(s.getBoundingClientRect().left - cell.getBoundingClientRect().left) : 0;"
        " s.scrollLeft = 0; return gone; }).filter(d => d > 1);")
    check("%s %s %s: first column stays in view" % (name, lang, size), not lost, str(lost))
    # A table that scrolls sideways says so above it.
    silent = b.d.execute_script(
        "return Array.from(document.querySelectorAll('.table-scroll, .table-container')).filter(s => s.scrollWidth > s.clientWidth + 1)"
        ".filter(s => { const h = s.previousElementSibling;"
        " return !(h && h.classList.contains('scroll-hint') && h.offsetParent && h.textContent.length > 0); })"
        ".map(s => (s.querySelector('table') || s).id || 'table');")
    check("%s %s %s: a table that scrolls says so" % (name, lang, size), not silent, str(silent))
    # ... and one that fits says nothing.
    idle = b.d.execute_script(
        "return Array.from(document.querySelectorAll('.scroll-hint')).filter(h => h.offsetParent)"
        ".filter(h => { const s = h.nextElementSibling; return !(s && s.scrollWidth > s.clientWidth + 1); })"
        ".map(h => { const s = h.nextElementSibling; return s ? s.scrollWidth - s.clientWidth : 'none'; });")
    check("%s %s %s: a table that fits has no scroll hint" % (name, lang, size), not idle, str(idle))
    # On a desk the month's table fits its box: no column hidden behind a scroll bar.
    cut = b.d.execute_script(
        "const t = document.querySelector('#month-overview');"
        " return t ? t.parentElement.scrollWidth - t.parentElement.clientWidth : null;")
    if cut is not None and not GALLERY_SIZES[size][2]:
        check("%s %s %s: the month's table fits its box" % (name, lang, size), cut <= 1, "by %s px" % cut)
    # An English or German page has no Slovak word but the company's own data.
    if lang != "SK":
        import re
        words = set(re.findall(r"\w*[čďľĺňôŕšťžýČĎĽĹŇÔŔŠŤŽÝ]\w*", b.text())) - DATA_WORDS
        check("%s %s %s: no Slovak words" % (name, lang, size), not words, str(sorted(words)))
    b.shot("gallery-%s-%s-%s" % (lang, size, name))


# The date of a list cell in each page language, with the time where the request has one.
LIST_DATES = {"SK": r"\d{1,2}\. \d{1,2}\. \d{4}", "EN": r"\d\d/\d\d/\d{4}", "DE": r"\d\d\.\d\d\.\d{4}"}
# The refusals of the request form in each page language.
REFUSALS = {
    "SK": {"zero": "'Čas - do' musí byť neskôr ako 'Čas - od'!", "again": "Na tento čas už existuje žiadanka na rovnaké prerušenie",
           "holiday": "Vo zvolených dňoch je sviatok - celodenná žiadanka by nič nezapísala!"},
    "EN": {"zero": "'Time - to' must be later than 'Time - from'!", "again": "A request for the same interruption already covers this time",
           "holiday": "The chosen days are public holidays - a whole-day request would record nothing!"},
    "DE": {"zero": "'Zeit - bis' muss später als 'Zeit - von' sein!", "again": "Für diese Zeit gibt es bereits einen Antrag auf dieselbe Unterbrechung",
           "holiday": "Die gewählten Tage sind Feiertage - ein ganztägiger Antrag würde nichts eintragen!"},
}


def post_request(b, reason, day, times=None):
    """Fills the request form for a vacation as a person does: whole days, or a time range on
    one day; sends it and returns the text of the answer's alerts."""
    b.go("/tarvo/requests/add")
    wait_ready(b.d)
    WebDriverWait(b.d, 10).until(lambda d: d.find_elements(By.ID, "allowTimeSegment"))
    Select(b.d.find_element(By.ID, "allowTimeSegment")).select_by_value("3")
    if times:
        Select(b.d.find_element(By.ID, "seeTimeSegment")).select_by_value("2")
        b.d.execute_script("$('input[name=day2]').val(arguments[0]); $('input[name=timeFrom]').val(arguments[1]);"
                           " $('input[name=timeTo]').val(arguments[2]);", day, times[0], times[1])
    else:
        Select(b.d.find_element(By.ID, "seeTimeSegment")).select_by_value("0")
        b.d.execute_script("$('input[name=dateFrom]').val(arguments[0]); $('input[name=dateTo]').val(arguments[0]);", day)
    b.d.find_element(By.NAME, "reason").send_keys(reason)
    b.submit(By.ID, "requestSave")
    return " ".join(e.text for e in b.d.find_elements(By.CSS_SELECTOR, ".alert"))


def list_dates(b, lang, who):
    """Every date of the requests list in one form, the page's language's."""
    import re
    cells = b.d.execute_script("return Array.from(document.querySelectorAll('table#requests tbody td'))"
                               ".map(c => c.textContent.trim()).filter(t => /\\d{1,2}[.\\/]\\s?\\d{1,2}[.\\/]\\s?\\d{4}|\\d{4}-\\d\\d-\\d\\d/.test(t));")
    form = re.compile(r"^%s( \d\d:\d\d)?$" % LIST_DATES[lang])
    odd = [c for c in cells if not form.match(c.replace("\u00a0", " "))]
    check("requests list %s %s: dates in one form" % (who, lang), cells and not odd, "%d dates, odd: %s" % (len(cells), odd))


def scenario_gallery(b_emp, b_adm):
    """The pages in Slovak, English and German at 1280x800 and 390x844: screenshots, no page
    wider than its viewport."""
    guest = Browser("guest")
    # The administrator with limited rights (status 1), beside the full one.
    limited = Browser("limited")
    try:
        # A whole day and a time range in the lists, both new.
        b_emp.go("/tarvo/files/style.css")
        b_emp.d.add_cookie({"name": "lng", "value": "SK", "path": "/"})
        b_emp.login(ARGS.employee, ARGS.employee_pass)
        whole = working_day_ahead(40)
        alerts = post_request(b_emp, "gallery whole day", whole)
        check("gallery: a whole day filed", "Žiadanka bola vytvorená" in alerts, alerts)
        alerts = post_request(b_emp, "gallery time range", working_day_ahead(47), ("07:15", "09:00"))
        check("gallery: a time range filed", "Žiadanka bola vytvorená" in alerts, alerts)
        # The whole day's row, for its detail and its decision form.
        rid = b_emp.d.execute_script(
            "const r = Array.from(document.querySelectorAll('table#requests tbody tr'))"
            ".find(r => r.textContent.indexOf('gallery whole day') >= 0); return r ? r.id : '';")
        check("gallery: the whole day is listed", bool(rid), lambda: b_emp.text()[:400])
        for lang in ("SK", "EN", "DE"):
            for b in (guest, b_emp, b_adm, limited):
                b.go("/tarvo/files/style.css")
                b.d.add_cookie({"name": "lng", "value": lang, "path": "/"})
            b_emp.login(ARGS.employee, ARGS.employee_pass)
            b_adm.login(ARGS.admin, ARGS.admin_pass)
            b_adm.d.add_cookie({"name": "personUid", "value": "101", "path": "/"})
            limited.login(ARGS.limited, ARGS.limited_pass)
            limited.d.add_cookie({"name": "personUid", "value": "101", "path": "/"})
            # The form refuses, in the page's language: a time range of no length, a second
            # request over a new one, whole days on a public holiday.
            refused = REFUSALS[lang]
            alerts = post_request(b_emp, "zero " + lang, working_day_ahead(54), ("10:00", "10:00"))
            check("request form %s: a range of no length refused" % lang, refused["zero"] in alerts, alerts)
            b_emp.shot("gallery-%s-request-refused" % lang)
            alerts = post_request(b_emp, "again " + lang, whole)
            check("request form %s: a second request over a new one refused" % lang, refused["again"] in alerts, alerts)
            if ARGS.holiday:
                alerts = post_request(b_emp, "holiday " + lang, ARGS.holiday)
                check("request form %s: whole days on a holiday refused" % lang, refused["holiday"] in alerts, alerts)
            for b, who in ((b_emp, "employee"), (b_adm, "admin")):
                b.go("/tarvo/requests")
                wait_ready(b.d)
                list_dates(b, lang, who)
            b_emp.go("/tarvo/attendance/read")
            wait_ready(b_emp.d)
            seed_month(b_emp)
            rows = b_emp.d.find_elements(By.CSS_SELECTOR, "#month-overview tbody tr")
            day = rows[0].get_attribute("id") if rows else "0"
            for size in GALLERY_SIZES:
                for b in (guest, b_emp, b_adm, limited):
                    set_size(b, size)
                gallery_page(guest, lang, size, "login", "/tarvo")
                check("login %s %s: no menu button" % (lang, size),
                      not any(e.is_displayed() for e in guest.d.find_elements(By.CSS_SELECTOR, ".navbar-toggle")))
                for b, who in ((b_emp, "employee"), (b_adm, "admin"), (limited, "limited")):
                    gallery_page(b, lang, size, who + "-home", "/tarvo")
                    gallery_page(b, lang, size, who + "-overview", "/tarvo/attendance/read", "#month-overview")
                    gallery_page(b, lang, size, who + "-detail", "/tarvo/attendance/detail/" + day, "#entrances-info")
                    gallery_page(b, lang, size, who + "-requests", "/tarvo/requests", "table#requests")
                    # The limited administrator decides no requests of his people: a form without types.
                    gallery_page(b, lang, size, who + "-request-form", "/tarvo/requests/add",
                                 None if b is limited else "#allowTimeSegment")
                    gallery_page(b, lang, size, who + "-catering", catering_path())
                    gallery_page(b, lang, size, who + "-options", "/tarvo/options")
                gallery_page(b_emp, lang, size, "employee-request-detail", "/tarvo/requests/" + rid, "#allowTimeSegment")
                gallery_page(b_adm, lang, size, "admin-request-detail", "/tarvo/requests/" + rid, "#allowTimeSegment")
                gallery_page(b_adm, lang, size, "admin-request-deny", "/tarvo/requests/%s/d" % rid, "#statement")
                gallery_page(b_adm, lang, size, "admin-request-approve", "/tarvo/requests/%s/a" % rid, "#emails")
                gallery_page(b_emp, lang, size, "employee-write", "/tarvo/attendance/write")
                gallery_page(b_emp, lang, size, "employee-write-form", "/tarvo/attendance/write/1", "#write-entry2")
                gallery_page(b_adm, lang, size, "admin-plan", "/tarvo/plan", "table#plan")
                gallery_page(b_adm, lang, size, "admin-day-form", "/tarvo/attendance/detail/%s/add/ent" % day)
                gallery_page(limited, lang, size, "limited-plan", "/tarvo/plan")
                gallery_page(limited, lang, size, "limited-day-form", "/tarvo/attendance/detail/%s/add/ent" % day)
                gallery_page(b_emp, lang, size, "employee-denied", "/tarvo/attendance/detail/%s/add/ent" % day)
                if GALLERY_SIZES[size][2]:
                    # The opened menu spans the bar.
                    b_adm.go("/tarvo")
                    wait_ready(b_adm.d)
                    b_adm.d.find_element(By.CSS_SELECTOR, ".navbar-toggle").click()
                    WebDriverWait(b_adm.d, 10).until(
                        lambda d: d.execute_script("return document.querySelector('#navbar').offsetHeight > 40;"))
                    wait_settled(b_adm.d)
                    spans = b_adm.d.execute_script(
                        "return document.querySelector('#navbar').getBoundingClientRect().width"
                        " >= document.querySelector('.navbar-main .container').getBoundingClientRect().width - 31;")
                    check("menu %s %s: opened menu spans the bar" % (lang, size), spans)
                    b_adm.shot("gallery-%s-%s-admin-menu" % (lang, size))
            for b in (guest, b_emp, b_adm, limited):
                b.d.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
    finally:
        guest.close()
        limited.close()


SCENARIOS = {"login": scenario_login, "attendance": scenario_attendance, "clockin": scenario_clockin,
             "requests": scenario_requests, "plan": scenario_plan, "dayforms": scenario_dayforms,
             "catering": scenario_catering, "gallery": scenario_gallery}


def main():
    global ARGS
    p = argparse.ArgumentParser()
    p.add_argument("--port", type=int, required=True)
    p.add_argument("--out", required=True)
    p.add_argument("--employee", default="1001")
    p.add_argument("--employee-pass", default="emp-pass1")
    p.add_argument("--admin", default="boss")
    p.add_argument("--admin-pass", default="Secret-1")
    p.add_argument("--limited", default="reader")
    p.add_argument("--limited-pass", default="Reader-1")
    p.add_argument("--scenario", action="append")
    p.add_argument("--holiday", help="a public holiday ahead, yyyy-MM-dd")
    p.add_argument("--month", help="the month of the seeded days, yyyyMM")
    p.add_argument("--menu-day", help="the day of the seeded catering menu, yyyy-MM-dd")
    ARGS = p.parse_args()
    os.makedirs(ARGS.out, exist_ok=True)
    emp = Browser("employee")
    adm = Browser("admin")
    try:
        for name in ARGS.scenario or list(SCENARIOS):
            try:
                SCENARIOS[name](emp, adm)
            except Exception:
                check("scenario %s ran" % name, False, traceback.format_exc())
                emp.shot("error-%s" % name)
                adm.shot("error-%s" % name)
    finally:
        emp.close()
        adm.close()
    print_times()
    print("%d passed, %d failed" % (PASSED, FAILED))
    return 1 if FAILED else 0


if __name__ == "__main__":
    sys.exit(main())
