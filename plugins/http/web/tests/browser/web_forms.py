#!/usr/bin/env python3
"""Every form of the web posted by one role in Slovak, English and German, on the browser
machinery of web_browser.py: each form with valid data, and with each field empty and of the
wrong kind; a form that creates or decides a record once also with each field that may be empty
left empty in turn, taken and shown by a reload. The JSON API, the terminals' paths and the job
API are posted with valid, empty and invalid bodies, with no key, a wrong one and the role's own.

    web_forms.py --port PORT --out DIR --log FILE --role employee|limited|admin
                 --db-options FILE --db NAME [--only NAME,...]

Fails on a status of 500 or more, an answer without the page's frame, a refused post the page
does not show or that wrote to a table, a refusal answered as success, a change a reload does
not show, and a critical or "Unknown" line in the log.
"""
import argparse
import base64
import json
import os
import re
import select
import subprocess
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import web_browser as wb  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402

ARGS = None
COUNTS = {}

# "admin" is the main administrator (aid 1): every person, 105 included.
ROLES = {"employee": ("1001", "emp-pass1"), "limited": ("limited", "Limit-1"), "admin": ("admin", "Admin-1"),
         "reader": ("reader", "Reader-1")}
# The sessions of a run's role, one after another in each language: the administrator with
# limited rights (his people 101 and 104, requests of 101 only) and the one who may only read.
RUN_ROLES = {"employee": ("employee",), "limited": ("limited", "reader"), "admin": ("admin",)}
# Person 105 belongs to neither limited administrator; its passage and interruption record, and
# the requests of 105 and of 104, are seeded by the test.
FOREIGN = "90105"

FRAME_JS = "return !!(document.querySelector('nav.navbar-main') && document.querySelector('footer.site-footer'));"
STATUS_JS = "const n = performance.getEntriesByType('navigation')[0]; return n ? n.responseStatus : 0;"
ALERTS_JS = "return Array.from(document.querySelectorAll('.alert')).map(a => [a.className, a.textContent.replace('\u00d7', '').trim()]);"

# Posts a form's fields as the browser would, some of them replaced (None leaves one out), and
# reads the answer: its status, whether it has the page's frame, and its alerts.
POST_JS = r"""
const [sel, over, action, done] = [arguments[0], arguments[1], arguments[2], arguments[arguments.length - 1]];
const f = sel ? document.querySelector(sel) : null;
const fd = f ? new FormData(f) : new FormData();
if (!fd.has('csrf')) { const c = document.querySelector('input[name=csrf]'); if (c) fd.set('csrf', c.value); }
for (const [k, v] of Object.entries(over)) { if (v === null) fd.delete(k); else fd.set(k, v); }
const target = action || (f && f.getAttribute('action') ? f.action : location.href);
fetch(target, {method: 'POST', body: new URLSearchParams(fd), credentials: 'same-origin'})
  .then(r => r.text().then(html => {
    const doc = new DOMParser().parseFromString(html, 'text/html');
    done({status: r.status, url: r.url,
          frame: !!(doc.querySelector('nav.navbar-main') && doc.querySelector('footer.site-footer')),
          alerts: Array.from(doc.querySelectorAll('.alert')).map(a => [a.className, a.textContent.replace('\u00d7', '').trim()]),
          text: doc.body ? doc.body.textContent.replace(/\s+/g, ' ').slice(0, 3000) : ''});
  }))
  .catch(e => done({status: -1, url: '', frame: false, alerts: [], text: String(e)}));
"""

FIELDS_JS = r"""
const f = document.querySelector(arguments[0]);
if (!f) return null;
return Array.from(f.elements).filter(e => e.name && !e.disabled && e.name !== 'csrf' && e.type !== 'submit' && e.type !== 'button')
  .map(e => [e.name, e.type, e.tagName.toLowerCase()]).filter((x, i, all) => all.findIndex(y => y[0] === x[0]) === i);
"""

# A page as a reload shows it, read without leaving the form: its status, frame and alerts, the
# ids of the elements that match a selector, and the value attributes of elements by id.
PEEK_JS = r"""
const [path, sel, ids, done] = [arguments[0], arguments[1], arguments[2], arguments[arguments.length - 1]];
fetch(path, {credentials: 'same-origin'}).then(r => r.text().then(html => {
  const doc = new DOMParser().parseFromString(html, 'text/html');
  const values = {};
  for (const i of ids) { const e = doc.getElementById(i); values[i] = e ? e.getAttribute('value') : null; }
  done({status: r.status, frame: !!(doc.querySelector('nav.navbar-main') && doc.querySelector('footer.site-footer')),
        alerts: Array.from(doc.querySelectorAll('.alert')).map(a => [a.className, a.textContent.replace('\u00d7', '').trim()]),
        text: doc.body ? doc.body.textContent.replace(/\s+/g, ' ').slice(0, 3000) : '',
        ids: sel ? Array.from(doc.querySelectorAll(sel)).map(e => e.id) : [],
        texts: sel ? Array.from(doc.querySelectorAll(sel)).map(e => e.textContent.trim()) : [], values: values});
})).catch(e => done({status: -1, frame: false, alerts: [], text: String(e), ids: [], values: {}}));
"""

# A form's values as the browser would post them.
VALUES_JS = r"""
const f = document.querySelector(arguments[0]);
if (!f) return {};
const out = {};
for (const [k, v] of new FormData(f).entries()) if (!(k in out)) out[k] = typeof v === 'string' ? v : '';
return out;
"""

# What a field is given when it is not left empty: a value of the wrong kind for it.
INVALID = {"time": "25:61", "date": "2027-02-30", "number": "-3", "select-one": "9x", "hidden": "9x",
           "radio": "XX", "checkbox": "9x", "password": "x", "text": "<b>x</b>'\"", "textarea": "<b>x</b>'\""}

BAD_LOG = re.compile(r"\b[CFW]: |Unknown")
# Known and accepted lines, each with its reason (the same table stands in tst_webforms.cpp).
ACCEPTED_LOG = [
    (re.compile(r"No duration!\s*$"), "the page asks for this line for a bad post"),
    (re.compile(r"WebWorker::\w+\(\) - NO days!"), "the page asks for this line for a bad post"),
    (re.compile(r"WebWorker::\w+\(\) - JSON parse ERROR"), "the page asks for this line for a bad post"),
    (re.compile(r"WebWorker::dbMakeAllDayEntrance\(\) - NO group ID!"), "the page asks for this line for a bad post"),
    (re.compile(r"WebWorker::dbMakeAllDayEntrance\(\) - NO interrupt ID!"), "the page asks for this line for a bad post"),
    # An interruption type that does not exist: the statement succeeds and finds no row.
    (re.compile(r"WebWorker::dbMakeAllDayEntrance\(\) - SQL ERROR:\s*$"), "the page asks for this line for a bad post"),
    (re.compile(r"W: +WebWorker: login refused for "), "a refused login is logged, a bounded number of lines a minute"),
    (re.compile(r"W: .*(tried|trying) again.*(Deadlock found|Lock wait timeout)"),
     "a write that met the service's calculation is tried again; its last failure stays critical"),
    (re.compile(r"W: +Kalvet: Attendance of Person .* not saved \((Deadlock found|Lock wait timeout)[^)]*\) - trying again\s*$"),
     "a person's calculation that met another calculation's rows (the day's change at midnight) runs again"),
    (re.compile(r"W: +FaceRepo::getPhotoById\(\) - Cannot select row \d+ !\s*$"),
     "the test's restore deletes a clock-in's passage after the face check listed its photo"),
    (re.compile(r"W: +AttenRecord for day \d+ NOT exists!"),
     "an approved request in the weeks ahead is calculated; the calculation notes the days ahead it has no record of yet"),
    (re.compile(r"W: +context->attenRecords NOT contains lastMN: \d+$"), "as above: the request's days lie ahead"),
    # The test puts the watched rows back beneath the service's calculation: a statement of the
    # calculation can meet it (deadlock or lock wait), and the batch or person is run again.
    (re.compile(r"W: +KalvetRepository::\w+\(\)( \[\w+\])? ERROR:\s*$"),
     "a statement of the calculation met the test's restore of the rows; the batch or person is run again"),
    (re.compile(r"W: +Kalvet: a batch of \d+ people is not stored \((Deadlock found|Lock wait timeout)"),
     "as above, three times: the batch's people are calculated one by one"),
    (re.compile(r"W: +RequestsRepository::sendRequestMail\(\) - no recipients, email not add\s*$"),
     "a decision posted without addresses queues no mail and says so"),
    (re.compile(r"W: +KalvetManager: JOB \d+ already started!\s*$"),
     "the job API's add, posted again while its job runs, answers the running job"),
    (re.compile(r"W: +HttpServer::readSocket\(\w+\) - Peer IP: 127\.0\.0\.1 - body of \d+ bytes refused \(the route takes \d+\)\s*$"),
     "a body over its route's limit is refused and logged, a bounded number of lines a minute"),
]


# The tables a form may write, each with the rows and columns its forms own: the service's
# calculation beside the run writes the day and month rows, the computed records and the
# people's calculation marks, which no refused post is judged by (nor the passages' stamp of
# their last write, which their trigger sets on any update).
WATCHED = {
    "inters_data": ("1", ("calculatedPresent",)),
    "atten_data": ("man = 1", ()),
    "plan": ("1", ()),
    "requests": ("1", ()),
    "emails": ("1", ()),
    "cat_orders": ("1", ()),
    "funds_move": ("1", ()),
    "admins": ("1", ()),
    "people": ("1", ("lastCalc", "saldo", "wta", "calc", "lct", "present", "presentID")),
}


class Client:
    """One `mariadb` client program on a pipe for every statement of the run: one start and one
    login, not one per statement. Each statement is followed by a marker whose row ends its
    output; an error line of the program (merged into its output) is the statement's failure."""

    ERROR = re.compile(r"^ERROR \d+ \(\w+\)( at line \d+)?: ")

    def __init__(self, args):
        self.args = args
        self.proc = None
        self.serial = 0
        self.buf = b""

    def start(self):
        # --force: a failed statement ends neither the program nor the connection.
        self.proc = subprocess.Popen(self.args[:2] + ["--force", "--unbuffered"] + self.args[2:], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=subprocess.STDOUT, bufsize=0)
        self.buf = b""

    def close(self):
        if self.proc:
            try:
                self.proc.stdin.close()
                self.proc.wait(timeout=10)
            except (OSError, subprocess.TimeoutExpired):
                self.proc.kill()
                self.proc.wait()
            self.proc = None

    def line(self, deadline):
        while b"\n" not in self.buf:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.proc.stdout], [], [], left)[0]:
                raise RuntimeError("mariadb: no answer in 30 s")
            data = os.read(self.proc.stdout.fileno(), 65536)
            if not data:
                raise RuntimeError("mariadb: the client ended (%s)" % self.proc.poll())
            self.buf += data
        line, self.buf = self.buf.split(b"\n", 1)
        return line.decode("utf-8", "replace")

    def run(self, statement):
        """The statement's rows, and its error line or None."""
        if self.proc is None or self.proc.poll() is not None:
            self.start()
        self.serial += 1
        marker = "wf-done-%d" % self.serial
        try:
            self.proc.stdin.write(("%s;\nSELECT '%s';\n" % (statement.strip().rstrip(";"), marker)).encode("utf-8"))
            deadline = time.monotonic() + 30
            rows, error = [], None
            while True:
                line = self.line(deadline)
                if line == marker:
                    return rows, error
                if self.ERROR.match(line) and error is None:
                    error = line
                elif line:
                    rows.append(line)
        except (OSError, RuntimeError):
            # A client that hangs or died is not asked again: the next statement starts a new one.
            self.close()
            raise


class Tables:
    """Checksums of the watched tables through the client program, to compare before and after
    a post."""

    def __init__(self, options, db):
        self.client = Client(["mariadb", "--defaults-extra-file=" + options, "-N", "-B", db])
        self.copies = False
        cols = {}
        for line in self.query("SELECT table_name, column_name FROM information_schema.columns WHERE table_schema = "
                               "DATABASE() ORDER BY table_name, ordinal_position"):
            table, col = line.split("\t")
            cols.setdefault(table, []).append(col)
        self.cols = cols
        self.keys = {}
        for line in self.query("SELECT table_name, column_name FROM information_schema.statistics WHERE table_schema = "
                               "DATABASE() AND index_name = 'PRIMARY' ORDER BY table_name, seq_in_index"):
            table, col = line.split("\t")
            self.keys.setdefault(table, []).append(col)
        parts = []
        for table, (where, skip) in WATCHED.items():
            listed = ", ".join("IFNULL(`%s`, '\\\\N')" % c for c in cols[table] if c not in skip)
            parts.append("SELECT '%s', COUNT(*), COALESCE(BIT_XOR(CRC32(CONCAT_WS('|', %s))), 0) FROM `%s` WHERE %s"
                         % (table, listed, table, where))
        self.sql = " UNION ALL ".join(parts)

    def close(self):
        self.client.close()

    def query(self, sql, kind="query"):
        """The rows of `sql`, one statement or several (a list), run in turn until one fails."""
        started = time.monotonic()
        try:
            return self._query([sql] if isinstance(sql, str) else sql)
        finally:
            wb.timed("db " + kind, started)

    def _query(self, statements):
        # The restore meets the service's calculation: a deadlock or lock wait is tried again
        # (each of its statements may run twice).
        for attempt in range(5):
            rows, error = [], None
            for statement in statements:
                got, error = self.client.run(statement)
                if error:
                    break
                rows += got
            if not error:
                return rows
            if "ERROR 1213" not in error and "ERROR 1205" not in error:
                break
        raise RuntimeError("mariadb: %s" % error)

    def sums(self):
        return dict((l.split("\t")[0], tuple(l.split("\t")[1:])) for l in self.query(self.sql, "sums"))

    def save(self):
        """Copies the watched rows aside; returns their checksums. The copies are made once and
        refilled later (rows, not a table's files, each time)."""
        if self.copies:
            sql = [q for t, (where, _) in WATCHED.items()
                   for q in ("DELETE FROM `wf_saved_%s`" % t, "INSERT INTO `wf_saved_%s` SELECT * FROM `%s` WHERE %s" % (t, t, where))]
        else:
            sql = [q for t, (where, _) in WATCHED.items()
                   for q in ("DROP TABLE IF EXISTS `wf_saved_%s`" % t,
                             "CREATE TABLE `wf_saved_%s` AS SELECT * FROM `%s` WHERE %s" % (t, t, where))]
        self.query(sql, "save")
        self.copies = True
        return self.sums()

    def restore(self, tables):
        """Puts the saved rows of `tables` back: rows added since go, changed ones get their
        saved values again."""
        sql = []
        for t in tables:
            where = WATCHED[t][0]
            cols = ", ".join("`%s`" % c for c in self.cols[t])
            keys = self.keys.get(t)
            if keys:
                match = " AND ".join("s.`%s` = t.`%s`" % (k, k) for k in keys)
                sql.append("DELETE t FROM `%s` t WHERE %s AND NOT EXISTS (SELECT 1 FROM `wf_saved_%s` s WHERE %s)"
                           % (t, where, t, match))
                sql.append("INSERT INTO `%s` (%s) SELECT %s FROM `wf_saved_%s` ON DUPLICATE KEY UPDATE %s"
                           % (t, cols, cols, t, ", ".join("`%s` = VALUES(`%s`)" % (c, c) for c in self.cols[t]
                                                          if c not in WATCHED[t][1])))
            else:
                sql.append("DELETE FROM `%s` WHERE %s" % (t, where))
                sql.append("INSERT INTO `%s` (%s) SELECT %s FROM `wf_saved_%s`" % (t, cols, cols, t))
        if sql:
            self.query(sql, "restore")

    @staticmethod
    def changed(before, after):
        return sorted(t for t in before if before[t] != after.get(t))


TABLES = None


# Wrong values a form still takes, each reported to be mended where the form is built; printed
# as OPEN, not failed, until then (remove an entry once its form refuses the value).
OPEN = {
}


def bad_line(line):
    return BAD_LOG.search(line) and not any(p.search(line) for p, _ in ACCEPTED_LOG)


def answer_text(res):
    """An answer's text: read from the browser's page only when a failure shows it."""
    return res["text"]() if callable(res["text"]) else res["text"]


def kinds(res):
    """error, ok or none: what the answer's alerts say."""
    # The answer's own words; a page's standing notes are no answer.
    classes = " ".join(a[0] for a in res["alerts"] if "alert-dismissible" in a[0] or a[0] == "done")
    if "alert-danger" in classes or "alert-warning" in classes:
        return "error"
    return "ok" if classes else "none"


class Log:
    def __init__(self, path):
        self.path = path
        self.offset = os.path.getsize(path) if os.path.exists(path) else 0

    def bad_lines(self):
        """The warning, critical and "Unknown" lines written since the last call (as far as flushed)."""
        if not os.path.exists(self.path):
            return []
        with open(self.path, "rb") as f:
            f.seek(self.offset)
            data = f.read()
        self.offset += len(data)
        return [l for l in data.decode("utf-8", "replace").splitlines() if bad_line(l)]


class Session:
    """One role's browser session in one language."""

    def __init__(self, role, lang):
        self.role, self.lang = role, lang
        self.b = wb.Browser("%s-%s" % (role, lang.lower()), lang.lower())
        self.log = Log(ARGS.log)
        self.tag = "%s %s" % (role, lang)
        # The month the plan's pages show while a plan form runs (its first day), or None.
        self.plan_month = None

    def keep_plan_month(self, path):
        """The plan's pages count their months from today's (the cookie's row 0): a run that passes
        midnight into the next month keeps the month whose cells the form read."""
        if self.plan_month is None or not path.startswith("/tarvo/plan"):
            return
        import datetime
        today = datetime.date.today()
        row = (today.year - self.plan_month.year) * 12 + today.month - self.plan_month.month
        self.b.d.add_cookie({"name": "monthIdx", "value": str(row), "path": "/"})

    def close(self):
        self.b.close()

    def count(self, what):
        key = (self.role, self.lang, what)
        COUNTS[key] = COUNTS.get(key, 0) + 1

    def check_log(self, where):
        bad = self.log.bad_lines()
        wb.check("%s %s: no warning, critical or Unknown line in the log" % (self.tag, where), not bad, "\n".join(bad[:5]))

    def page(self, path, where=None, wait_for=None):
        """Opens a page; it has its frame and no server error."""
        self.keep_plan_month(path)
        self.b.go(path)
        wb.wait_ready(self.b.d)
        if wait_for:
            wb.WebDriverWait(self.b.d, 10).until(lambda d: d.find_elements(By.CSS_SELECTOR, wait_for))
        status = self.b.d.execute_script(STATUS_JS)
        where = where or path
        ok = status < 500 and self.b.d.execute_script(FRAME_JS)
        if not ok:
            self.b.shot("page-" + re.sub(r"\W+", "_", where))
        wb.check("%s %s: page with its frame (%s)" % (self.tag, where, status), ok, lambda: self.b.text()[:300])
        return status

    def alerts(self):
        return self.b.d.execute_script(ALERTS_JS)

    def csrf(self):
        e = self.b.d.find_elements(By.CSS_SELECTOR, "input[name=csrf]")
        return e[0].get_attribute("value") if e else ""

    def session_token(self):
        """The session's form token, read from a page that carries it."""
        token = self.b.d.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "fetch('/tarvo/options', {credentials: 'same-origin'}).then(r => r.text()).then(html => {"
            " const c = new DOMParser().parseFromString(html, 'text/html').querySelector('input[name=csrf]');"
            " done(c ? c.value : ''); }, () => done(''));")
        wb.check("%s: the session's form token read" % self.tag, bool(token))
        return token

    def peek(self, path, sel=None, ids=()):
        """A page read as a reload shows it, without leaving the current one."""
        self.keep_plan_month(path)
        return self.b.d.execute_async_script(PEEK_JS, self.b.base + path, sel, list(ids))

    def fetch(self, sel, over, action=None):
        return self.b.d.execute_async_script(POST_JS, sel, over, action)

    def answer_ok(self, where, res, action=True):
        """A posted form's answer: no server error, the page's frame, and for a form that writes,
        an alert that says what happened."""
        good = 0 <= res["status"] < 500 and res["frame"] and (not action or kinds(res) != "none")
        wb.check("%s %s: answered %s with frame and alert" % (self.tag, where, res["status"]), good,
                 lambda: "%s %s" % (res["alerts"], answer_text(res)[:300]))
        return good

    def click_submit(self, selector, by=By.CSS_SELECTOR):
        """Submits as a person does: a click, then the answer's page."""
        old = self.b.d.find_element(By.TAG_NAME, "body")
        self.b.d.find_element(by, selector).click()
        wb.WebDriverWait(self.b.d, 20).until(lambda d: wb._stale(old))
        wb.wait_ready(self.b.d)
        return {"status": self.b.d.execute_script(STATUS_JS), "frame": self.b.d.execute_script(FRAME_JS),
                "alerts": self.alerts(), "text": self.b.lazy_text(3000), "url": self.b.d.current_url}

    def variants(self, name, sel, base=None, free=(), optional=(), skip=(), refused=(), action=True,
                 once=False, done_url=None, reload=None, per_item=False, text=()):
        """Posts the form once per field left empty and once per field with a value of the wrong
        kind. A field in `free` takes any text, one in `text` any text but none, one in
        `optional` may be empty; any other one
        given a wrong value must not be taken as if it were right. `refused` lists the whole
        form's posts as refused (a role that may not use it): each answer must say so. A form that
        acts `once` (a decision, a deletion) is posted only with the values it must refuse, so that
        its valid post still finds its record; `done_url` is where a form that has no alert for
        its success sends the browser. A form that creates or decides a record once has a
        `reload`: each of its fields that may be empty is posted empty in turn, must be taken, and
        reload(session, answer, posted values) opens the page again and says whether it shows the
        change (a message when not) before the rows are put back. A form whose items are saved
        each on its own (`per_item`) may save the others beside one it refuses."""
        fields = self.b.d.execute_script(FIELDS_JS, sel)
        if fields is None:
            wb.check("%s %s: form %s found" % (self.tag, name, sel), False)
            return
        base = dict(base or {})
        tried = [(f, t) for f, t, _ in fields if f not in skip]
        # Every variant starts from the same rows: one that wrote (taken, or a fault) is undone,
        # so that a record it used up or a day it planned does not decide the next variant.
        saved = before = TABLES.save()
        posted = self.b.d.execute_script(VALUES_JS, sel) if reload else {}
        for field, ftype in tried:
            for variant, value in (("empty", ""), ("invalid", INVALID.get(ftype, "9x"))):
                allowed = (field in free or (variant == "empty" and field in optional)
                           or (variant != "empty" and field in text))
                one_time = reload is not None and variant == "empty" and allowed
                if once and allowed and not one_time:
                    continue
                over = dict(base)
                over[field] = value
                res = self.fetch(sel, over)
                self.count("variant")
                after = TABLES.sums()
                if done_url and done_url in res["url"] and res["frame"]:
                    res["alerts"] = [["done", res["url"]]]
                where = "%s %s %s" % (name, field, variant)
                written, before = Tables.changed(before, after), after
                if one_time and self.answer_ok(where, res, action):
                    # A repeated order may change nothing; a decision or a deletion always does.
                    wb.check("%s %s: taken" % (self.tag, where), kinds(res) == "ok" and (bool(written) or not once),
                             "%s %s" % (written, res["alerts"]))
                    if kinds(res) == "ok":
                        shown = reload(self, res, dict(posted, **over))
                        wb.check("%s %s: the reload shows it" % (self.tag, where), not shown, shown or "")
                if written:
                    TABLES.restore(written)
                    before = TABLES.sums()
                    undone = Tables.changed(saved, before)
                    wb.check("%s %s: the tables are restored for the next variant" % (self.tag, where), not undone,
                             str(undone))
                if one_time:
                    continue
                if not self.answer_ok(where, res, action):
                    continue
                kind = kinds(res)
                if refused:
                    wb.check("%s %s: refused with an error" % (self.tag, where), kind == "error", str(res["alerts"]))
                if refused or kind != "ok":
                    if not per_item:
                        wb.check("%s %s: the refused post wrote nothing" % (self.tag, where), not written,
                                 "%s %s" % (written, res["alerts"]))
                    continue
                if action and kind == "ok":
                    allowed = (field in free or (variant == "empty" and field in optional)
                           or (variant != "empty" and field in text))
                    print("ACCEPTED %s %s: %s" % (self.tag, where, res["alerts"]))
                    if not allowed and (name, field, variant) in OPEN:
                        print("OPEN %s %s: %s" % (self.tag, where, OPEN[(name, field, variant)]))
                        continue
                    wb.check("%s %s: a wrong value is not taken" % (self.tag, where), allowed, str(res["alerts"]))
        self.check_log(name + " variants")


PASSWORDS = {}  # the role's password as changed in the run
LANG_WORD = {"SK": "Nastavenia", "EN": "Settings", "DE": "Einstellungen"}
LANGS = ("SK", "EN", "DE")


def working_day(offset):
    return wb.working_day_ahead(offset)


def request_day(offset):
    return wb.request_day(offset)


def form_login(s, login):
    """The login form: refused posts first (another account's, so that the role is not locked
    out), then the role's own login typed in."""
    b = s.b
    b.go("/tarvo/files/style.css")
    b.d.add_cookie({"name": "lng", "value": s.lang, "path": "/"})
    s.page("/tarvo/login", "login")
    s.variants("login", "#loginForm", base={"loginID": "gone", "loginPwd": "Gone-pass1"}, skip=("wasLogin",),
               refused=True)
    b.d.find_element(By.ID, "loginID").send_keys(login)
    b.d.find_element(By.ID, "loginPwd").send_keys(PASSWORDS[s.role])
    res = s.click_submit("#loginBut")
    s.count("form")
    s.answer_ok("login valid", res, action=False)
    s.page("/tarvo", "home after login")
    wb.check("%s login: the reload shows the session" % s.tag, not b.d.find_elements(By.ID, "loginID")
             and b.d.find_elements(By.ID, "logoutLink") != [], lambda: b.text()[:300])


def form_options(s):
    s.page("/tarvo/options", "options")
    b = s.b
    b.d.find_element(By.CSS_SELECTOR, "input[name=lng][value=%s]" % s.lang).click()
    if not b.d.find_element(By.ID, "cbSec").is_selected():
        b.d.find_element(By.ID, "cbSec").click()
    res = s.click_submit("#applyOpt")
    s.count("form")
    s.answer_ok("options valid", res)
    wb.check("%s options: said done" % s.tag, kinds(res) == "ok", str(res["alerts"]))
    s.page("/tarvo/options", "options reload")
    checked = b.d.execute_script("return [document.querySelector('input[name=lng]:checked') ? "
                                 "document.querySelector('input[name=lng]:checked').value : '', "
                                 "document.getElementById('cbSec').checked];")
    wb.check("%s options: the reload shows the choice" % s.tag, checked == [s.lang, True] and LANG_WORD[s.lang] in b.d.title,
             "%s %s" % (checked, b.d.title))
    # The wrong posts once the page is in the run's language: an empty choice keeps the language.
    s.variants("options", "#optionsForm", base={"applyOpt": "", "lng": s.lang}, skip=("formName",),
               free=("cbOptSec", "url"), optional=("lng",))
    s.check_log("options")


def form_password(s, login):
    """Last of a language: the change ends the session, the new password logs in."""
    b = s.b
    s.page("/tarvo/password", "password")
    old = PASSWORDS[s.role]
    new = "%s-%s9" % (old.split("-")[0], s.lang.lower())
    s.variants("password", "#passForm", base={"oldPass": old, "newPass": new, "newPass2": new, "apply": ""},
               skip=("changePass",))
    for name, value in (("oldPass", old), ("newPass", new), ("newPass2", new)):
        b.d.find_element(By.NAME, name).send_keys(value)
    res = s.click_submit("#passForm button[name=apply]")
    s.count("form")
    s.answer_ok("password valid", res)
    wb.check("%s password: back at the login with a word" % s.tag, kinds(res) == "ok"
             and b.d.find_elements(By.ID, "loginID") != [], str(res["alerts"]))
    PASSWORDS[s.role] = new
    b.login(login, new)
    s.page("/tarvo", "home after the password change")
    wb.check("%s password: the new one logs in" % s.tag, b.d.find_elements(By.ID, "logoutLink") != [], lambda: b.text()[:300])
    s.check_log("password")


def form_logout(s):
    b = s.b
    s.page("/tarvo/logout", "logout question")
    res = s.click_submit("form[action$='/tarvo/logout'] button[name=logout]")
    s.count("form")
    s.answer_ok("logout valid", res, action=False)
    s.page("/tarvo", "home after logout")
    wb.check("%s logout: the reload shows the login" % s.tag, b.d.find_elements(By.ID, "loginID") != [])
    s.check_log("logout")


def form_month(s):
    b = s.b
    s.page("/tarvo/attendance/read", "attendance", "#month-overview")
    s.variants("month", "#monthform", action=False)
    if s.role in ("limited", "reader"):
        # Somebody else's people: never shown.
        res = s.fetch("#monthform", {"personUid": "105"})
        wb.check("%s month: another administrator's person is not shown" % s.tag,
                 res["frame"] and "Other" not in res["text"], res["text"][:300])
        s.page("/tarvo/attendance/read", "attendance", "#month-overview")
    elif s.role == "admin":
        # Person 105, without attendance in the month, is not offered but is shown when asked for.
        res = s.fetch("#monthform", {"personUid": "105"})
        wb.check("%s month: every person is shown" % s.tag, res["frame"] and "Other" in res["text"], res["text"][:300])
        s.page("/tarvo/attendance/read", "attendance", "#month-overview")
    if s.role in ("admin", "limited"):
        moved = seed_month_shown(s)
        wb.Select(b.d.find_element(By.ID, "personSel")).select_by_value("104")
        wb.WebDriverWait(b.d, 10).until(lambda d: "Changer" in d.find_element(By.ID, "person-info").text)
        s.count("form")
        s.page("/tarvo/attendance/read", "attendance reload", "#month-overview")
        wb.check("%s month: the reload keeps the person" % s.tag, "Changer" in b.d.find_element(By.ID, "person-info").text)
        wb.Select(b.d.find_element(By.ID, "personSel")).select_by_value("101")
        wb.WebDriverWait(b.d, 10).until(lambda d: "alert(1)" in d.find_element(By.ID, "person-info").text)
        if moved:
            old = b.d.find_element(By.TAG_NAME, "body")
            wb.Select(b.d.find_element(By.ID, "monthSel")).select_by_index(0)
            wb.WebDriverWait(b.d, 20).until(lambda d: wb._stale(old))
            wb.wait_ready(b.d)
    options = b.d.find_elements(By.CSS_SELECTOR, "#monthSel option")
    if len(options) > 1:
        old = b.d.find_element(By.TAG_NAME, "body")
        wb.Select(b.d.find_element(By.ID, "monthSel")).select_by_index(1)
        wb.WebDriverWait(b.d, 20).until(lambda d: wb._stale(old))
        s.count("form")
        s.page("/tarvo/attendance/read", "attendance reload")
        wb.check("%s month: the reload keeps the month" % s.tag,
                 b.d.execute_script("return document.getElementById('monthSel').selectedIndex;") == 1)
        old = b.d.find_element(By.TAG_NAME, "body")
        wb.Select(b.d.find_element(By.ID, "monthSel")).select_by_index(0)
        wb.WebDriverWait(b.d, 20).until(lambda d: wb._stale(old))
    s.check_log("month")


def seed_month_shown(s):
    """The attendance page on the month of the seed: it offers the people with days in the month
    it shows, and a run that passed midnight into the next month shows that one first."""
    return wb.show_month(s.b, TABLES.query("SELECT MAX(month) FROM atten WHERE uid = 104")[0])


# The positions of `days` the all-day forms start from (allday_day), each language its own.
ALLDAY_AT = (4, 5, 6, 9, 10, 11)


def allday_day(days, at):
    """The day at position `at` of `days` where a whole-day record books hours on it; else the
    nearest earlier one (then later one) that no other all-day form starts from. A weekend day,
    a day of rest and a day planned free take no hours (the plan forms use the month's later
    days)."""
    listed = [d for d in days if d.isdigit()]
    work = set()
    if listed:
        work = set(TABLES.query(
            "SELECT d FROM (%s) x WHERE DAYOFWEEK(FROM_UNIXTIME(d)) NOT IN (1, 7) AND NOT EXISTS(SELECT 1 FROM holidays h "
            "WHERE h.freeDay AND h.`date` = x.d) AND NOT EXISTS(SELECT 1 FROM plan p WHERE p.uid = 101 AND p.day = x.d "
            "AND p.del = 0 AND p.fond = 0)" % " UNION ALL ".join("SELECT %s d" % d for d in listed)))
    at = min(len(days) - 1, at)
    order = [at] + list(range(at - 1, -1, -1)) + list(range(at + 1, len(days)))
    for i in order:
        if (i == at or i not in ALLDAY_AT) and days[i] in work:
            return days[i]
    return days[at]


def month_days(s):
    s.b.go("/tarvo/attendance/read")
    wb.wait_ready(s.b.d)
    return [r.get_attribute("id") for r in s.b.d.find_elements(By.CSS_SELECTOR, "#month-overview tbody tr")] or ["0"]


def form_requests_filter(s):
    b = s.b
    s.page("/tarvo/requests", "requests", "table#requests")
    s.variants("requests filter", "#requestsfilterform", action=False, skip=("formName",))
    old = b.d.find_element(By.TAG_NAME, "body")
    wb.Select(b.d.find_element(By.ID, "statusSel")).select_by_value("-")
    wb.WebDriverWait(b.d, 20).until(lambda d: wb._stale(old))
    wb.wait_ready(b.d)
    s.count("form")
    wb.check("%s requests filter: the answer keeps the choice" % s.tag,
             b.d.execute_script("return document.getElementById('statusSel').value;") == "-")


def fill_request(s, day, reason):
    b = s.b
    wb.wait_ready(b.d)
    wb.Select(b.d.find_element(By.ID, "allowTimeSegment")).select_by_value("3")
    wb.Select(b.d.find_element(By.ID, "seeTimeSegment")).select_by_value("0")
    b.d.execute_script("$('input[name=dateFrom]').val(arguments[0]); $('input[name=dateTo]').val(arguments[0]);", day)
    area = b.d.find_element(By.NAME, "reason")
    area.clear()
    area.send_keys(reason)


def shown_page(page):
    """None when a reloaded page has its frame and no error, else what it shows."""
    if 0 <= page["status"] < 500 and page["frame"] and kinds({"alerts": [a for a in page["alerts"]
                                                                          if "alert-danger" in a[0]]}) != "error":
        return None
    return "%s %s %s" % (page["status"], page["alerts"], page["text"][:300])


def request_reload(s, res, posted):
    """The newest request, a new one of the shown person: its detail page shows it with its reason."""
    rid, state = TABLES.query("SELECT rid, CONCAT(uid, ' ', status) FROM requests ORDER BY rid DESC LIMIT 1")[0].split("\t")
    page = s.peek("/tarvo/requests/" + rid)
    bad = shown_page(page) or (None if state == "101 N" else "request %s: %s" % (rid, state))
    if not bad and posted.get("reason") and posted["reason"] not in page["text"]:
        bad = "request %s without its reason %r: %s" % (rid, posted["reason"], page["text"][:300])
    return bad


def catering_page():
    """The catering page of the seeded menu's day. The page counts its days from today, which a
    run that passes midnight has moved on since the seed."""
    import datetime
    day = datetime.date.fromisoformat(TABLES.query("SELECT `date` FROM cat_orderables WHERE orderableID = 21")[0])
    return "/tarvo/catering/%d" % (day - datetime.date.today()).days


def catering_reload(s, res, posted):
    """The order page shows each item's count as posted (an empty count is none)."""
    items = ("21", "22", "23")
    page = s.peek(catering_page(), None, items)
    bad = shown_page(page)
    want = [posted.get(i) or "0" for i in items]
    got = [page["values"].get(i) or "0" for i in items]
    return bad or (None if got == want else "shown %s, posted %s" % (got, want))


def clockin_reload(s, res, posted):
    """The check page of the new passage shows it; the passage is the session's person's."""
    entrance = res["url"].rstrip("/").rsplit("/", 1)[-1]
    if not entrance.isdigit():
        return "no check page: %s" % res["url"]
    rows = TABLES.query("SELECT uid, del FROM inters_data WHERE id = %s" % entrance)
    page = s.peek("/tarvo/attendance/write/check/" + entrance)
    return shown_page(page) or (None if rows == ["101\t0"] else "passage %s: %s" % (entrance, rows))


def decision_reload(letter, expect_button):
    def check(s, res, posted):
        rid = posted.get("rid", "")
        state = request_state(rid) if rid.isdigit() else ()
        page = s.peek("/tarvo/requests/" + rid, "#requestApprove, #requestDeny, #requestCancel")
        bad = shown_page(page)
        if bad:
            return bad
        if state[:1] != ({"a": "A", "d": "D", "s": "S"}[letter],):
            return "request %s in state %s" % (rid, state)
        return None if page["ids"] == expect_button else "buttons %s, wanted %s" % (page["ids"], expect_button)
    return check


def record_added_reload(day):
    """The day lists the newest manual record."""
    def check(s, res, posted):
        rec = TABLES.query("SELECT MAX(id) FROM atten_data WHERE man = 1 AND del = 0")[0]
        page = s.peek("/tarvo/attendance/detail/%s" % day, "#inters-info tbody tr")
        return shown_page(page) or (None if rec in page["ids"] else "record %s not in %s" % (rec, page["ids"]))
    return check


def passage_added_reload(day):
    """The day lists the newest passage."""
    def check(s, res, posted):
        ent = TABLES.query("SELECT MAX(id) FROM inters_data WHERE del = 0")[0]
        page = s.peek("/tarvo/attendance/detail/%s" % day, "#entrances-info tbody tr")
        return shown_page(page) or (None if ent in page["ids"] else "passage %s not in %s" % (ent, page["ids"]))
    return check


def plan_cell_reload(s, day):
    """The plan's cell of the day shows another plan than before the post."""
    sel = "table#plan tr[id='101'] td[id='%s']" % day
    before = s.peek("/tarvo/plan", sel)["texts"]

    def check(s, res, posted):
        page = s.peek("/tarvo/plan", sel)
        return shown_page(page) or (None if page["texts"] and page["texts"] != before
                                    else "the cell shows %s as before" % page["texts"])
    return check


def record_gone_reload(day, table, key):
    """The day no longer lists the deleted passage or record."""
    def check(s, res, posted):
        page = s.peek("/tarvo/attendance/detail/%s" % day, "%s tbody tr" % table)
        rid = posted.get(key, "")
        return shown_page(page) or (None if rid and rid not in page["ids"] else "%s %r still in %s" % (key, rid, page["ids"]))
    return check


def form_request(s, offset):
    """A new request: the wrong posts first (on a day of their own), then a whole day typed in.
    Returns its number."""
    b = s.b
    s.page("/tarvo/requests/add", "request form", "#allowTimeSegment")
    fill_request(s, request_day(offset + 7), "variant")
    # The acting administrator is the session's; an empty number is a new request, an empty state a new one.
    s.variants("request", "form[name=request]", skip=("formName",), free=("reason", "url", "aid"),
               optional=("rid", "status"), reload=request_reload)
    s.page("/tarvo/requests/add", "request form", "#allowTimeSegment")
    reason = "Formulár %s %s" % (s.role, s.lang)
    fill_request(s, request_day(offset), reason)
    res = s.click_submit("#requestSave", By.CSS_SELECTOR)
    s.count("form")
    s.answer_ok("request valid", res)
    wb.check("%s request: said created" % s.tag, kinds(res) == "ok", str(res["alerts"]))
    s.page("/tarvo/requests", "requests reload", "table#requests")
    rid = b.d.execute_script("return Array.from(document.querySelectorAll('table#requests tbody tr'))"
                             ".filter(r => r.textContent.includes(arguments[0])).map(r => r.id)[0] || '';", reason)
    wb.check("%s request: the reload lists it" % s.tag, rid != "", lambda: b.text()[:400])
    if rid:
        # Its edit form: the reason changed, the reload shows it.
        s.page("/tarvo/requests/%s/edit" % rid, "request edit", "#allowTimeSegment")
        area = b.d.find_element(By.NAME, "reason")
        area.clear()
        area.send_keys(reason + " upravená")
        res = s.click_submit("#requestSave")
        s.count("form")
        s.answer_ok("request edit valid", res)
        s.page("/tarvo/requests/" + rid, "request detail")
        wb.check("%s request edit: the reload shows it" % s.tag, reason + " upravená" in b.text(), lambda: b.text()[:400])
    s.check_log("request")
    return rid


def form_decision(s, rid, letter, expect_button):
    """A decision on a request: the wrong posts, then the decision; the reload shows its state."""
    b = s.b
    s.page("/tarvo/requests/%s/%s" % (rid, letter), "decision " + letter)
    # The acting administrator is the session's, never the form's aid.
    # A denial and a cancel need a statement (any text); an approval may go without one.
    approval = letter.lower() == "a"
    s.variants("decision " + letter, "form[name=requestStat]", base={"statement": "variant", "apply": ""},
               skip=("formName",), free=("emails", "url", "aid") + (("statement",) if approval else ()),
               text=() if approval else ("statement",), once=True,
               reload=decision_reload(letter, expect_button))
    s.page("/tarvo/requests/%s/%s" % (rid, letter), "decision " + letter)
    b.d.find_element(By.ID, "statement").send_keys("Rozhodnutie %s" % s.lang)
    res = s.click_submit("#decisionApply")
    s.count("form")
    s.answer_ok("decision %s valid" % letter, res)
    wb.check("%s decision %s: said done" % (s.tag, letter), kinds(res) == "ok", str(res["alerts"]))
    s.page("/tarvo/requests/" + rid, "request detail after " + letter)
    buttons = [i for i in ("requestApprove", "requestDeny", "requestCancel") if b.d.find_elements(By.ID, i)]
    wb.check("%s decision %s: the reload shows the state" % (s.tag, letter), buttons == expect_button, str(buttons))
    s.check_log("decision " + letter)


def refused_post(s, where, action, fields, page=None):
    """A form the role may not use: its page, if any, says so in its frame; a post to it is
    refused with a word."""
    if page:
        s.page(page, where + " page")
        wb.check("%s %s: the page refuses" % (s.tag, where), kinds({"alerts": s.alerts()}) == "error", lambda: s.b.text()[:300])
    before = TABLES.sums()
    # The session's form token, so that the post is judged by its rights and not by the token.
    fields = dict(fields, csrf=s.session_token())
    res = s.fetch(None, fields, s.b.base + action)
    s.count("refused")
    written = Tables.changed(before, TABLES.sums())
    if s.answer_ok(where + " refused", res):
        wb.check("%s %s: refused with an error" % (s.tag, where), kinds(res) == "error", str(res["alerts"]))
    wb.check("%s %s: the refused post wrote nothing" % (s.tag, where), not written, str(written))
    s.check_log(where)


def form_catering(s, item):
    b = s.b
    # The administrator who may only read sees the menu; every order he posts is refused and
    # writes nothing.
    reader = s.role == "reader"
    s.page(catering_page(), "catering", "#cateringOrderForm")
    s.variants("catering select", "#selectForm", action=False, skip=("formName",))
    s.page(catering_page(), "catering", "#cateringOrderForm")
    catering_select(s)
    s.page(catering_page(), "catering", "#cateringOrderForm")
    # The limit is the page script's: the service takes its own from the settings. Both soups
    # are of one type: the base orders the first and gives back the second.
    s.variants("catering order", "#cateringOrderForm", base={"apply": "", "21": "1", "22": "0"}, skip=("formName",),
               optional=("21", "22", "23"), free=("orderLimit",), refused=reader,
               reload=None if reader else catering_reload, per_item=not reader)
    s.page(catering_page(), "catering", "#cateringOrderForm")
    held = [b.d.find_element(By.ID, str(i)).get_attribute("value") or "0" for i in (21, 22, 23)]
    for i in (21, 22, 23):
        while b.d.find_element(By.ID, str(i)).get_attribute("value") not in ("0", ""):
            b.d.find_element(By.CSS_SELECTOR, "#row%d button[onclick^=decrease]" % i).click()
    b.d.find_element(By.CSS_SELECTOR, "#row%d button[onclick^=increase]" % item).click()
    b.d.find_element(By.CSS_SELECTOR, "#row23 button[onclick^=increase]").click()
    before = TABLES.sums()
    res = s.click_submit("#cateringOrderSubmit")
    s.count("form")
    s.answer_ok("catering order valid", res)
    written = Tables.changed(before, TABLES.sums())
    s.page(catering_page(), "catering reload", "#cateringOrderForm")
    values = [b.d.find_element(By.ID, str(i)).get_attribute("value") for i in (21, 22, 23)]
    if reader:
        wb.check("%s catering: refused with an error" % s.tag, kinds(res) == "error", str(res["alerts"]))
        wb.check("%s catering: the refused order wrote nothing" % s.tag, not written, str(written))
        wb.check("%s catering: the reload shows the orders as they were" % s.tag,
                 [v or "0" for v in values] == held, "%s, held %s" % (values, held))
    else:
        wb.check("%s catering: said saved" % s.tag, kinds(res) == "ok", str(res["alerts"]))
        want = ["1" if i == item else "0" for i in (21, 22)] + ["1"]
        wb.check("%s catering: the reload shows the order" % s.tag, values == want, "%s, wanted %s" % (values, want))
    s.check_log("catering")


def catering_select(s):
    """The branch and person choice, as a person makes it: a change submits the form at once, and
    the reload shows the choice; an administrator then chooses his first person again."""
    b = s.b

    def submitted(action):
        old = b.d.find_element(By.TAG_NAME, "body")
        action()
        wb.WebDriverWait(b.d, 20).until(lambda d: wb._stale(old))
        wb.wait_ready(b.d)
        s.count("form")
        return {"status": b.d.execute_script(STATUS_JS), "frame": b.d.execute_script(FRAME_JS), "alerts": s.alerts(),
                "text": b.lazy_text(3000)}

    options = b.d.execute_script("return Array.from(document.querySelectorAll('#personSel option')).map(o => [o.value, o.text]);")
    if not options:
        # An employee's choice is the branch alone; his one branch, posted again, keeps the menu.
        branch = b.d.execute_script("return document.getElementById('branchSel').value;")
        res = submitted(lambda: b.d.execute_script("document.getElementById('selectForm').submit();"))
        s.answer_ok("catering select valid", res, action=False)
        s.page(catering_page(), "catering select reload", "#cateringOrderForm")
        wb.check("%s catering select: the reload keeps the branch and the menu" % s.tag,
                 b.d.execute_script("return document.getElementById('branchSel').value;") == branch
                 and b.d.find_elements(By.ID, "21") != [], branch)
        return
    first = b.d.execute_script("return document.getElementById('personSel').value;")
    other = [o for o in options if o[0] != first]
    if not other:
        return  # an administrator of one person has no other choice
    uid, name = other[-1]
    res = submitted(lambda: wb.Select(b.d.find_element(By.ID, "personSel")).select_by_value(uid))
    s.answer_ok("catering select valid", res, action=False)
    s.page(catering_page(), "catering select reload", "#cateringOrderForm")
    shown = b.d.execute_script("return document.getElementById('personSel').value;")
    wb.check("%s catering select: the reload shows the person" % s.tag,
             shown == uid and name.split()[0] in b.d.find_element(By.CSS_SELECTOR, "body").text, "%s %s" % (shown, name))
    submitted(lambda: wb.Select(b.d.find_element(By.ID, "personSel")).select_by_value(first))
    wb.check("%s catering select: the first person again" % s.tag,
             b.d.execute_script("return document.getElementById('personSel').value;") == first)


def form_clockin(s):
    b = s.b
    b.d.execute_cdp_cmd("Browser.grantPermissions", {"origin": b.base, "permissions": ["geolocation"]})
    b.d.execute_cdp_cmd("Emulation.setGeolocationOverride", {"latitude": 48.1486, "longitude": 17.1077, "accuracy": 10})
    s.page("/tarvo/attendance/write/1", "clock-in", "#form_write_entrance")
    wb.WebDriverWait(b.d, 15).until(lambda d: d.find_element(By.ID, "write-entry2").is_enabled())
    # The passage is the session's person's (the form's uid is not read); position and photo
    # are optional, as the browser may refuse both, so one that does not read is stored as none.
    s.variants("clock-in", "#form_write_entrance",
               base={"type": "1", "latitude": "48.1486", "longitude": "17.1077", "img_data": ""},
               free=("location_error", "error_text", "uid", "latitude", "longitude", "img_data"),
               done_url="/tarvo/attendance/write/check/", reload=clockin_reload)
    s.page("/tarvo/attendance/write/1", "clock-in", "#form_write_entrance")
    wb.WebDriverWait(b.d, 15).until(lambda d: d.find_element(By.ID, "write-entry2").is_enabled())
    wb.WebDriverWait(b.d, 15).until(lambda d: d.execute_script(
        "var v = document.querySelector('#capture video'); return v && v.videoWidth > 0;"))
    b.d.find_element(By.ID, "write-entry2").click()
    wb.WebDriverWait(b.d, 20).until(lambda d: "/tarvo/attendance/write/check/" in d.current_url)
    s.count("form")
    url = b.d.current_url
    s.page(url.split(str(ARGS.port), 1)[1], "clock-in check reload")
    wb.check("%s clock-in: the reload shows the passage" % s.tag, b.d.find_elements(By.ID, "entrance-photo") != []
             and "48.1486" in b.text(), lambda: b.text()[:300])
    clockin_withdraw(s, url.rstrip("/").rsplit("/", 1)[-1])
    clockin_leave(s)
    s.check_log("clock-in")


def clockin_leave(s):
    """A departure, with the button of the page's width: the one below the picture on a desk,
    the one over it on a phone (English)."""
    b = s.b
    phone = s.lang == "EN"
    button = "write-leave1" if phone else "write-leave2"
    if phone:
        wb.set_size(b, "phone")
    try:
        s.page("/tarvo/attendance/write/1", "clock-in", "#form_write_entrance")
        wb.WebDriverWait(b.d, 15).until(lambda d: d.find_element(By.ID, button).is_displayed()
                                        and d.find_element(By.ID, button).is_enabled())
        wb.WebDriverWait(b.d, 15).until(lambda d: d.execute_script(
            "var v = document.querySelector('#capture video'); return v && v.videoWidth > 0;"))
        last = TABLES.query("SELECT COALESCE(MAX(id), 0) FROM inters_data")[0]
        b.d.find_element(By.ID, button).click()
        wb.WebDriverWait(b.d, 20).until(lambda d: "/tarvo/attendance/write/check/" in d.current_url)
        s.count("form")
    finally:
        if phone:
            b.d.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
    entrance = b.d.current_url.rstrip("/").rsplit("/", 1)[-1]
    rows = TABLES.query("SELECT id, uid, type, del, latitude IS NOT NULL, photo IS NOT NULL FROM inters_data WHERE id > %s" % last)
    wb.check("%s clock-in %s: one departure of the person in the database" % (s.tag, button),
             rows == ["%s\t101\t0\t0\t1\t1" % entrance], str(rows))
    s.page("/tarvo/attendance/write/check/" + entrance, "clock-in departure reload")
    wb.check("%s clock-in %s: the reload shows the passage" % (s.tag, button),
             b.d.find_elements(By.ID, "entrance-photo") != [] and "48.1486" in b.text(), lambda: b.text()[:300])


def passage_state(entrance):
    rows = TABLES.query("SELECT del FROM inters_data WHERE id = %d" % int(entrance))
    return rows[0] if rows else "gone"


def clockin_withdraw(s, entrance):
    """The check page's withdraw button: the passage is marked deleted, the check page and the
    day no longer show it, and a second press is refused without a write."""
    b = s.b
    wb.check("%s clock-in: the passage is live before its withdrawal" % s.tag, passage_state(entrance) == "0",
             passage_state(entrance))
    today = str(int(time.mktime(time.localtime()[:3] + (0, 0, 0, 0, 0, -1))))
    s.page("/tarvo/attendance/detail/" + today, "day of the passage", "#entrances-info")
    wb.check("%s clock-in: the day lists the passage" % s.tag, entrance in row_ids(s, "#entrances-info"),
             str(row_ids(s, "#entrances-info")))
    s.page("/tarvo/attendance/write/check/" + entrance, "clock-in check", "#withdrawEntrance")
    link = b.d.find_element(By.ID, "withdrawEntrance").get_attribute("href")
    res = s.click_submit("#withdrawEntrance")
    s.count("form")
    s.answer_ok("clock-in withdraw valid", res)
    wb.check("%s clock-in withdraw: said deleted" % s.tag, kinds(res) == "ok", str(res["alerts"]))
    wb.check("%s clock-in withdraw: the passage is marked deleted" % s.tag, passage_state(entrance) in ("1", "gone"),
             passage_state(entrance))
    s.page("/tarvo/attendance/write/check/" + entrance, "clock-in check after the withdrawal")
    wb.check("%s clock-in withdraw: the check page shows it no more" % s.tag,
             not b.d.find_elements(By.ID, "entrance-photo") and kinds({"alerts": s.alerts()}) == "error", lambda: b.text()[:300])
    s.page("/tarvo/attendance/detail/" + today, "day after the withdrawal", "#entrances-info")
    wb.check("%s clock-in withdraw: the day lists it no more" % s.tag, entrance not in row_ids(s, "#entrances-info"),
             str(row_ids(s, "#entrances-info")))
    # The same link again: nothing left to withdraw.
    before = TABLES.sums()
    b.d.get(link)
    wb.wait_ready(b.d)
    res = {"status": b.d.execute_script(STATUS_JS), "frame": b.d.execute_script(FRAME_JS), "alerts": s.alerts(),
           "text": b.lazy_text(3000), "url": b.d.current_url}
    s.count("refused")
    if s.answer_ok("clock-in withdraw again", res):
        wb.check("%s clock-in withdraw again: refused with an error" % s.tag, kinds(res) == "error", str(res["alerts"]))
    written = Tables.changed(before, TABLES.sums())
    wb.check("%s clock-in withdraw again: the refused post wrote nothing" % s.tag, not written, str(written))


def row_ids(s, table):
    return s.b.d.execute_script("return Array.from(document.querySelectorAll(arguments[0] + ' tbody tr')).map(r => r.id);", table)


def form_dayforms(s, day, minute, allday, wrong=True):
    """The day's passage and interruption forms of an administrator: add, edit and delete, each
    first with its wrong posts (`wrong`)."""
    b = s.b
    variants = s.variants if wrong else (lambda *args, **kwargs: None)
    base = "/tarvo/attendance/detail/%s" % day
    # A passage.
    s.page(base + "/add/ent", "passage add", "#entranceForm")
    variants("passage add", "#entranceForm", base={"time": "09:%02d" % (minute + 1), "apply": ""},
             skip=("formName",), free=("url",), optional=("entId",), reload=passage_added_reload(day))
    s.page(base, "day")
    before = row_ids(s, "#entrances-info")
    s.page(base + "/add/ent", "passage add", "#entranceForm")
    b.d.execute_script("document.querySelector('#entranceForm input[name=time]').value = arguments[0];", "10:%02d" % minute)
    res = s.click_submit("#formApply")
    s.count("form")
    s.answer_ok("passage add valid", res)
    s.page(base, "day reload")
    added = [i for i in row_ids(s, "#entrances-info") if i not in before]
    wb.check("%s passage add: the reload lists it" % s.tag, len(added) == 1 and ("10:%02d" % minute) in b.text(),
             lambda: "%s %s" % (added, b.text()[:400]))
    if added:
        ent = added[0]
        s.page(base + "/edit/ent/" + ent, "passage edit", "#entranceForm")
        b.d.execute_script("document.querySelector('#entranceForm input[name=time]').value = arguments[0];", "11:%02d" % minute)
        res = s.click_submit("#formApply")
        s.count("form")
        s.answer_ok("passage edit valid", res)
        s.page(base, "day reload")
        wb.check("%s passage edit: the reload shows the time" % s.tag, ("11:%02d" % minute) in b.d.find_element(By.ID, "entrances-info").text,
                 b.d.find_element(By.ID, "entrances-info").text[:300])
        now = row_ids(s, "#entrances-info")
        ent = [i for i in now if i not in before]
        ent = ent[0] if ent else ""
        s.page(base + "/del/ent/" + ent, "passage delete", "#deleteForm")
        # The passage's own day is marked for calculation; the posted one only stands in for it.
        variants("passage delete", "#deleteForm", base={"apply": ""}, skip=("formName",), free=("url", "day"), once=True,
                 reload=record_gone_reload(day, "#entrances-info", "entId"))
        s.page(base + "/del/ent/" + ent, "passage delete", "#deleteForm")
        res = s.click_submit("#deleteForm button[type=submit]")
        s.count("form")
        s.answer_ok("passage delete valid", res)
        s.page(base, "day reload")
        wb.check("%s passage delete: the reload lists it no more" % s.tag, ent not in row_ids(s, "#entrances-info"))
    # An interruption record from a time to a time.
    s.page(base + "/add/ad", "interruption add", "#interForm")
    # allDay is the form's mode: any value but 1 asks for the time range, whose fields are checked.
    variants("interruption add", "#interForm", base={"time1": "12:%02d" % minute, "time2": "12:%02d" % (minute + 5),
                                                       "iid": "3", "apply": ""}, skip=("formName",),
             free=("url", "allDay"), optional=("adrId",), reload=record_added_reload(day))
    s.page(base, "day")
    before = row_ids(s, "#inters-info")
    s.page(base + "/add/ad", "interruption add", "#interForm")
    b.d.execute_script("document.querySelector('input[name=time1]').value = arguments[0];"
                       "document.querySelector('input[name=time2]').value = arguments[1];",
                       "13:%02d" % minute, "14:%02d" % minute)
    wb.Select(b.d.find_element(By.CSS_SELECTOR, "#interForm select[name=iid]")).select_by_value("3")
    res = s.click_submit("#formApply")
    s.count("form")
    s.answer_ok("interruption add valid", res)
    s.page(base, "day reload")
    added = [i for i in row_ids(s, "#inters-info") if i not in before]
    wb.check("%s interruption add: the reload lists it" % s.tag, len(added) == 1, lambda: "%s %s" % (added, b.text()[:400]))
    if added:
        rec = added[0]
        s.page(base + "/edit/ad/" + rec, "interruption edit", "#interForm")
        wb.Select(b.d.find_element(By.CSS_SELECTOR, "#interForm select[name=iid]")).select_by_value("4")
        res = s.click_submit("#formApply")
        s.count("form")
        s.answer_ok("interruption edit valid", res)
        s.page(base + "/edit/ad/" + rec, "interruption edit reload", "#interForm")
        wb.check("%s interruption edit: the reload shows the type" % s.tag, b.d.execute_script(
            "return document.querySelector('#interForm select[name=iid]').value;") == "4")
        s.page(base + "/del/ad/" + rec, "interruption delete", "form[name=deleteInter], #deleteForm")
        sel = "#deleteForm" if b.d.find_elements(By.ID, "deleteForm") else "form[name=deleteInter]"
        variants("interruption delete", sel, base={"apply": ""}, skip=("formName",), free=("url", "day"), once=True,
                 reload=record_gone_reload(day, "#inters-info", "adrId"))
        s.page(base + "/del/ad/" + rec, "interruption delete", sel)
        res = s.click_submit(sel + " button[type=submit]")
        s.count("form")
        s.answer_ok("interruption delete valid", res)
        s.page(base, "day reload")
        wb.check("%s interruption delete: the reload lists it no more" % s.tag, rec not in row_ids(s, "#inters-info"))
    # An all-day record from the shift, on a day of its own in each language.
    base = "/tarvo/attendance/detail/%s" % allday
    s.page(base + "/add/adf", "all-day add", "#interForm")
    # Only the posts it must refuse: one it takes would write the day's record before the valid one.
    # A shift the group does not have takes the group's all-day reference fund.
    variants("all-day add", "#interForm", base={"iid": "3", "apply": ""}, skip=("formName",), free=("url", "shift"),
             optional=("adrId",), once=True, reload=record_added_reload(allday))
    s.page(base, "day")
    before = row_ids(s, "#inters-info")
    s.page(base + "/add/adf", "all-day add", "#interForm")
    wb.Select(b.d.find_element(By.CSS_SELECTOR, "#interForm select[name=iid]")).select_by_value("3")
    res = s.click_submit("#formApply")
    s.count("form")
    s.answer_ok("all-day add valid", res)
    wb.check("%s all-day add: said created" % s.tag, kinds(res) == "ok", str(res["alerts"]))
    s.page(base, "day reload")
    added = [i for i in row_ids(s, "#inters-info") if i not in before]
    wb.check("%s all-day add: the reload lists it" % s.tag, len(added) == 1,
             "%s %s %s" % (added, before, b.d.find_element(By.ID, "inters-info").text[:600]))
    s.check_log("day forms")


def form_plan(s, cell_index):
    b = s.b
    s.page("/tarvo/plan", "plan", "table#plan")
    s.variants("plan filter", "#planfilterform", action=False)
    import datetime
    s.plan_month = datetime.date.today().replace(day=1)
    try:
        return plan_form(s, cell_index)
    finally:
        s.plan_month = None


def plan_form(s, cell_index):
    b = s.b
    s.page("/tarvo/plan", "plan", "table#plan")
    cells = b.d.find_elements(By.CSS_SELECTOR, "table#plan tr[id='101'] td.selectable")
    day = cells[cell_index].get_attribute("id")
    # The wrong posts on a day of their own: the valid one must still find its day unplanned.
    days = json.dumps({"u101": [cells[cell_index + 5].get_attribute("id")]})
    # Free days read no shift and no group: those are the shift mode's. A mode the page does not
    # offer, none too, plans nothing.
    s.variants("plan edit", "#planEditForm", base={"days": days, "mode": "free"}, skip=("formName",),
               free=("shift", "gid"), reload=plan_cell_reload(s, cells[cell_index + 5].get_attribute("id")))
    s.page("/tarvo/plan", "plan", "table#plan")
    cells = b.d.find_elements(By.CSS_SELECTOR, "table#plan tr[id='101'] td.selectable")
    cells[cell_index].click()
    b.d.find_element(By.ID, "planFreeDayBtn").click()
    button = b.d.find_element(By.CSS_SELECTOR, "#planEditModalFreeDay #submit")
    wb.WebDriverWait(b.d, 10).until(lambda d: button.is_displayed())
    old = b.d.find_element(By.TAG_NAME, "body")
    button.click()
    wb.WebDriverWait(b.d, 20).until(lambda d: wb._stale(old))
    wb.wait_ready(b.d)
    res = {"status": b.d.execute_script(STATUS_JS), "frame": b.d.execute_script(FRAME_JS), "alerts": s.alerts(), "text": b.lazy_text()}
    s.count("form")
    s.answer_ok("plan free day valid", res)
    wb.check("%s plan free day: said written" % s.tag, kinds(res) == "ok", str(res["alerts"]))
    s.page("/tarvo/plan", "plan reload", "table#plan")
    cell = b.d.find_element(By.CSS_SELECTOR, "table#plan tr[id='101'] td[id='%s']" % day)
    print("PLANCELL %s %s %r" % (s.tag, day, cell.get_attribute("outerHTML")[:300]))
    s.check_log("plan")
    return day


def plan_click(s, selector, modal_submit):
    """Opens a toolbar dialog and confirms it; the answer's alerts."""
    b = s.b
    b.d.find_element(By.CSS_SELECTOR, selector).click()
    button = b.d.find_element(By.CSS_SELECTOR, modal_submit)
    wb.WebDriverWait(b.d, 10).until(lambda d: button.is_displayed())
    old = b.d.find_element(By.TAG_NAME, "body")
    button.click()
    wb.WebDriverWait(b.d, 20).until(lambda d: wb._stale(old))
    wb.wait_ready(b.d)
    s.count("form")
    return {"status": b.d.execute_script(STATUS_JS), "frame": b.d.execute_script(FRAME_JS), "alerts": s.alerts(), "text": b.lazy_text()}


def plan_cell(s, day):
    return s.b.d.find_element(By.CSS_SELECTOR, "table#plan tr[id='101'] td[id='%s']" % day)


def form_plan_group(s, cell_index):
    """The plan of one group: its shifts and the all-day interruption of the selected days."""
    import datetime
    s.plan_month = datetime.date.today().replace(day=1)
    try:
        return plan_group_form(s, cell_index)
    finally:
        s.plan_month = None


def plan_group_form(s, cell_index):
    b = s.b
    s.page("/tarvo/plan", "plan", "table#plan")
    old = b.d.find_element(By.TAG_NAME, "body")
    wb.Select(b.d.find_element(By.ID, "groupSel")).select_by_value("1")
    wb.WebDriverWait(b.d, 20).until(lambda d: wb._stale(old))
    s.count("form")
    s.page("/tarvo/plan", "plan of the group", "#planEntranceForm")
    wb.check("%s plan filter: the reload keeps the group" % s.tag,
             b.d.execute_script("return document.getElementById('groupSel').value;") == "1")
    cells = b.d.find_elements(By.CSS_SELECTOR, "table#plan tr[id='101'] td.selectable")
    day, shift_day, spare = (cells[cell_index + k].get_attribute("id") for k in (0, 1, 7))
    # An empty shift is the group's first one.
    s.variants("plan interruption", "#planEntranceForm",
               base={"days": json.dumps({"u101": [spare]}), "iid": "3", "shift": "1"}, skip=("formName",), optional=("shift",),
               reload=record_added_reload(spare))
    s.variants("plan shift", "#planEditForm",
               base={"days": json.dumps({"u101": [spare]}), "mode": "shift", "shift": "1", "gid": "1"}, skip=("formName",),
               free=("mode",))
    # The interruption of a selected day, as a person plans it; the day then lists it.
    s.page("/tarvo/plan", "plan of the group", "#planEntranceForm")
    plan_cell(s, day).click()
    res = plan_click(s, "#planEntranceBtn", "#planEntranceModal #submit")
    s.answer_ok("plan interruption valid", res)
    wb.check("%s plan interruption: said planned" % s.tag, kinds(res) == "ok", str(res["alerts"]))
    s.page("/tarvo/attendance/detail/" + day, "day of the planned interruption")
    wb.check("%s plan interruption: the day lists it" % s.tag, len(row_ids(s, "#inters-info")) >= 1,
             b.d.find_element(By.ID, "inters-info").text[:300])
    # A shift, then its deletion: the reload shows each.
    s.page("/tarvo/plan", "plan of the group", "table#plan")
    before = plan_cell(s, shift_day).get_attribute("outerHTML")
    plan_cell(s, shift_day).click()
    b.d.find_element(By.ID, "dropdownShiftsBtn").click()
    b.d.find_element(By.CSS_SELECTOR, "#dropdownShiftsMenu .dropdown-item").click()
    button = b.d.find_element(By.CSS_SELECTOR, "#planEditModalShift #submit")
    wb.WebDriverWait(b.d, 10).until(lambda d: button.is_displayed())
    old = b.d.find_element(By.TAG_NAME, "body")
    button.click()
    wb.WebDriverWait(b.d, 20).until(lambda d: wb._stale(old))
    wb.wait_ready(b.d)
    s.count("form")
    res = {"status": b.d.execute_script(STATUS_JS), "frame": b.d.execute_script(FRAME_JS), "alerts": s.alerts(), "text": b.lazy_text()}
    s.answer_ok("plan shift valid", res)
    wb.check("%s plan shift: said planned" % s.tag, kinds(res) == "ok", str(res["alerts"]))
    s.page("/tarvo/plan", "plan reload", "table#plan")
    planned = plan_cell(s, shift_day).get_attribute("outerHTML")
    wb.check("%s plan shift: the reload shows it" % s.tag, planned != before, planned)
    plan_cell(s, shift_day).click()
    res = plan_click(s, "#planDeleteBtn", "#planEditModalDelete #submit")
    s.answer_ok("plan delete valid", res)
    wb.check("%s plan delete: said deleted" % s.tag, kinds(res) == "ok", str(res["alerts"]))
    s.page("/tarvo/plan", "plan reload", "table#plan")
    wb.check("%s plan delete: the reload shows it" % s.tag, plan_cell(s, shift_day).get_attribute("outerHTML") != planned)
    # Back to all groups for the other pages.
    old = b.d.find_element(By.TAG_NAME, "body")
    wb.Select(b.d.find_element(By.ID, "groupSel")).select_by_value("0")
    wb.WebDriverWait(b.d, 20).until(lambda d: wb._stale(old))
    s.check_log("plan of the group")


def api_without_key(s):
    """The JSON API takes an administrator's key, never the web session: refused cleanly."""
    res = s.b.d.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "Promise.all([fetch('/ravlo/attendance/daily/0', {credentials: 'same-origin'}),"
        "             fetch('/ravlo/attendance/daily/0', {headers: {'X-TARVO-AID': 'no-such-key'}}),"
        "             fetch('/ravlo/attendance/daily/0', {method: 'POST', headers: {'X-TARVO-AID': 'no-such-key'}})])"
        ".then(rs => Promise.all(rs.map(r => r.json().then(j => [r.status, j.code], () => [r.status, null]))))"
        ".then(done, e => done(String(e)));")
    s.count("refused")
    # A POST is refused for its method, whatever key it carries.
    wb.check("%s API: no key, a wrong key and a POST refused" % s.tag,
             isinstance(res, list) and res == [[401, 100201], [401, 100202], [405, 100002]], str(res))
    s.check_log("API")


def foreign_page(s, where, path, kind):
    """The edit or delete page of a record that is not the page's person's (another's, or
    deleted): it is found as none, so the page shows the form for no record (a new passage's
    fields, an interruption form with its warning and no times, a delete question about an empty
    record) and nothing of the record or of its person."""
    s.page(path, where + " page")
    text = s.b.text()
    shown = s.b.d.execute_script(
        "const f = document.querySelector(arguments[0]); if (!f) return null;"
        "const v = n => { const e = f.querySelector('[name=' + n + ']'); return e ? e.value : null; };"
        "return {selected: f.querySelectorAll('option[selected]').length, time: v('time'), time1: v('time1'),"
        " from: v('from'), id: v(arguments[1]), label: (f.querySelector('label') || {}).textContent || '',"
        " del: !!document.querySelector('a.btn-danger[href$=\"' + arguments[2] + '\"]')};",
        "#deleteForm" if kind.endswith("del") else "#entranceForm" if kind == "ent-edit" else "#interForm",
        "entId" if kind.startswith("ent") else "adrId", "/%s/%s" % (kind.split("-")[0], FOREIGN))
    wb.check("%s %s page: a form for no record" % (s.tag, where), shown is not None, text[:300])
    if shown is None:
        return
    # The record (105's, at 08:00 and 10:00 of the month's first day) and its person stay unseen.
    wrong = [re.search(r"\bOto\b", text) is not None, shown["id"] != FOREIGN, shown["selected"] != 0]
    if kind == "ent-edit":
        # A new passage's time: the clock's, never the record's.
        now = time.time()
        clock = {time.strftime("%H:%M", time.localtime(now + d)) for d in (-60, 0, 60)}
        wrong += [shown["time"] not in clock, not shown["del"]]
    elif kind == "ad-edit":
        wrong += [shown["time1"] is not None or shown["from"] is not None, not shown["del"],
                  not any("alert-warning" in a[0] for a in s.alerts())]
    else:
        wrong += [re.search(r"\d|door", shown["label"]) is not None]
    wb.check("%s %s page: shows nothing of the record" % (s.tag, where), not any(wrong), "%s %s" % (wrong, shown))


def foreign_refusals(s, day):
    """An administrator's posts on records of people he may not touch: each refused with a word
    and nothing written; the record's own form page shows nothing of it. The forms' `uid` is the
    page's person (his own), the record another's."""
    detail = "/tarvo/attendance/detail/%s" % day
    url = "/tarvo/attendance/detail/" + day
    refused_post(s, "passage add for another's person", detail + "/add/ent",
                 {"formName": "entranceForm", "uid": "105", "day": day, "entId": "0", "iid": "1", "type": "0",
                  "time": "10:00", "url": url, "apply": ""})
    foreign_page(s, "passage edit of another's person", detail + "/edit/ent/" + FOREIGN, "ent-edit")
    refused_post(s, "passage edit of another's person", detail + "/edit/ent/" + FOREIGN,
                 {"formName": "entranceForm", "uid": "101", "day": day, "entId": FOREIGN, "iid": "1", "type": "1",
                  "time": "10:30", "url": url, "apply": ""})
    foreign_page(s, "passage delete of another's person", detail + "/del/ent/" + FOREIGN, "ent-del")
    refused_post(s, "passage delete of another's person", detail + "/del/ent/" + FOREIGN,
                 {"formName": "deleteEntranceForm", "uid": "101", "day": day, "entId": FOREIGN, "url": url, "apply": ""})
    refused_post(s, "interruption add for another's person", detail + "/add/ad",
                 {"formName": "interForm", "uid": "105", "day": day, "adrId": "0", "iid": "3", "allDay": "0",
                  "time1": "10:00", "time2": "11:00", "url": url, "apply": ""})
    foreign_page(s, "interruption edit of another's person", detail + "/edit/ad/" + FOREIGN, "ad-edit")
    refused_post(s, "interruption edit of another's person", detail + "/edit/ad/" + FOREIGN,
                 {"formName": "interForm", "uid": "101", "day": day, "adrId": FOREIGN, "iid": "4", "allDay": "0",
                  "url": url, "apply": ""})
    foreign_page(s, "interruption delete of another's person", detail + "/del/ad/" + FOREIGN, "ad-del")
    refused_post(s, "interruption delete of another's person", detail + "/del/ad/" + FOREIGN,
                 {"formName": "deleteInterForm", "uid": "101", "day": day, "adrId": FOREIGN, "url": url, "apply": ""})
    refused_post(s, "plan of another's person", "/tarvo/plan",
                 {"formName": "planEditForm", "days": json.dumps({"u105": [day]}), "mode": "free", "gid": "0"})
    refused_post(s, "request for another's person", "/tarvo/requests/add",
                 {"formName": "requestForm", "uid": "105", "iid": "3", "type": "1", "segment": "0",
                  "dateFrom": working_day(40), "dateTo": working_day(40), "reason": "x", "apply": ""})
    refused_post(s, "decision of another's request", "/tarvo/requests/901/a",
                 {"formName": "requestStatForm", "rid": "901", "status": "A", "statement": "x", "apply": ""})
    if s.role == "limited":
        # Person 104 is his, its requests are not.
        refused_post(s, "decision of a request without the request right", "/tarvo/requests/902/a",
                     {"formName": "requestStatForm", "rid": "902", "status": "A", "statement": "x", "apply": ""})


def choose_person(s, uid, word):
    """The shown person chosen as a person does, on the catering page, whose list has every
    person of the administrator's (the month's has those with attendance in the month); `word`
    is in its name."""
    b = s.b
    s.page(catering_page(), "catering", "#personSel")
    if b.d.execute_script("return document.getElementById('personSel').value;") != uid:
        old = b.d.find_element(By.TAG_NAME, "body")
        wb.Select(b.d.find_element(By.ID, "personSel")).select_by_value(uid)
        wb.WebDriverWait(b.d, 20).until(lambda d: wb._stale(old))
        wb.wait_ready(b.d)
    s.page("/tarvo/attendance/read", "attendance")
    wb.check("%s the person %s shown" % (s.tag, uid), word in b.d.find_element(By.ID, "person-info").text,
             b.d.find_element(By.ID, "person-info").text[:200])


def valid_post(s, where, action, fields, sql):
    """A form of a page the role may use, posted with valid data: said done, and `sql` finds
    what it wrote."""
    fields = dict(fields, csrf=s.session_token())
    res = s.fetch(None, fields, s.b.base + action)
    s.count("form")
    if s.answer_ok(where + " valid", res):
        wb.check("%s %s: said done" % (s.tag, where), kinds(res) == "ok", str(res["alerts"]))
    rows = TABLES.query(sql)
    wb.check("%s %s: the database has it" % (s.tag, where), rows and rows[0] not in ("0", "NULL"), "%s: %s" % (sql, rows))
    return res


def foreign_valid(s, day, days, index):
    """The main administrator's forms for person 105, whom no limited administrator has: its
    seeded passage and record edited, its own passages and records added, edited and deleted,
    a free day planned and a request filed, each as valid data; then back to person 101."""
    b = s.b
    choose_person(s, "105", "Other")
    detail = "/tarvo/attendance/detail/%s" % day
    # The seeded passage at 08:00 (an edit replaces it by a new row): its form shows it, a new
    # time is saved and shown again.
    live = "SELECT MAX(id) FROM inters_data WHERE uid = 105 AND del = 0 AND HOUR(FROM_UNIXTIME(`date`)) = 8"
    entrance = TABLES.query(live)[0]
    s.page(detail + "/edit/ent/" + entrance, "passage edit of 105", "#entranceForm")
    minute = "08:%02d" % (10 + index)
    b.d.execute_script("document.querySelector('#entranceForm input[name=time]').value = arguments[0];", minute)
    res = s.click_submit("#formApply")
    s.count("form")
    s.answer_ok("passage edit of 105 valid", res)
    entrance = TABLES.query(live)[0]
    stored = TABLES.query("SELECT DATE_FORMAT(FROM_UNIXTIME(`date`), '%%H:%%i'), "
                          "(SELECT COUNT(*) FROM inters_data WHERE uid = 105 AND del = 0 AND HOUR(FROM_UNIXTIME(`date`)) = 8) "
                          "FROM inters_data WHERE id = %s" % entrance)
    wb.check("%s passage edit of 105: the database has it" % s.tag, stored == [minute + "\t1"], str(stored))
    s.page(detail + "/edit/ent/" + entrance, "passage edit of 105 reload", "#entranceForm")
    wb.check("%s passage edit of 105: the reload shows it" % s.tag, b.d.execute_script(
        "return document.querySelector('#entranceForm input[name=time]').value;") == minute)
    # The seeded record's type, changed in turn.
    iid = "4" if index % 2 == 0 else "3"
    s.page(detail + "/edit/ad/" + FOREIGN, "interruption edit of 105", "#interForm")
    wb.Select(b.d.find_element(By.CSS_SELECTOR, "#interForm select[name=iid]")).select_by_value(iid)
    res = s.click_submit("#formApply")
    s.count("form")
    s.answer_ok("interruption edit of 105 valid", res)
    stored = TABLES.query("SELECT iid FROM atten_data WHERE id = %s AND del = 0" % FOREIGN)
    wb.check("%s interruption edit of 105: the database has it" % s.tag, stored == [iid], str(stored))
    s.page(detail + "/edit/ad/" + FOREIGN, "interruption edit of 105 reload", "#interForm")
    wb.check("%s interruption edit of 105: the reload shows it" % s.tag, b.d.execute_script(
        "return document.querySelector('#interForm select[name=iid]').value;") == iid)
    # Its own passages and records, added, edited and deleted as a person does.
    form_dayforms(s, day, 30 + 10 * index, allday_day(days, 9 + index), wrong=False)
    plan_day = TABLES.query("SELECT UNIX_TIMESTAMP(CURDATE() + INTERVAL %d DAY)" % (20 + index))[0]
    valid_post(s, "plan of 105", "/tarvo/plan",
               {"formName": "planEditForm", "days": json.dumps({"u105": [plan_day]}), "mode": "free", "gid": "0"},
               "SELECT COUNT(*) FROM plan WHERE uid = 105 AND `day` = %s AND del = 0" % plan_day)
    reason = "Za 105 %s" % s.lang
    valid_post(s, "request for 105", "/tarvo/requests/add",
               {"formName": "requestForm", "uid": "105", "iid": "3", "type": "1", "segment": "0",
                "dateFrom": working_day(60 + 7 * index), "dateTo": working_day(60 + 7 * index), "reason": reason, "apply": ""},
               "SELECT COUNT(*) FROM requests WHERE uid = 105 AND status = 'N' AND reason = '%s'" % reason)
    choose_person(s, "101", "alert(1)")
    s.check_log("forms for 105")


def request_state(rid):
    """A request's state and the number of its live interruption rows."""
    rows = TABLES.query("SELECT status, (SELECT COUNT(*) FROM atten_data WHERE request = r.rid AND del = 0) "
                        "FROM requests r WHERE rid = %d" % int(rid))
    return tuple(rows[0].split("\t")) if rows else ()


def new_request(s, offset):
    """A whole day's request of the shown person, filed with valid data; its number."""
    reason = "Na zamietnutie %s %s" % (s.role, s.lang)
    valid_post(s, "request to deny", "/tarvo/requests/add",
               {"formName": "requestForm", "uid": "101", "iid": "3", "type": "1", "segment": "0",
                "dateFrom": working_day(offset), "dateTo": working_day(offset), "reason": reason, "apply": ""},
               "SELECT COUNT(*) FROM requests WHERE reason = '%s'" % reason)
    rows = TABLES.query("SELECT MAX(rid) FROM requests WHERE reason = '%s'" % reason)
    return rows[0] if rows and rows[0] != "NULL" else ""


def administrator_decisions(s, index):
    """A request filed, approved and then cancelled (its rows go); a new one denied, in each
    language."""
    rid = form_request(s, 14 + 14 * index)
    if rid:
        form_decision(s, rid, "a", ["requestCancel"])
        state = request_state(rid)
        wb.check("%s approval: approved with its day" % s.tag, state[:1] == ("A",) and state[1:] != ("0",), str(state))
        form_decision(s, rid, "s", [])
        wb.check("%s cancel: cancelled without its day" % s.tag, request_state(rid) == ("S", "0"), str(request_state(rid)))
    # The seeded new requests: 101's first, the main administrator's next 105's; then new ones.
    deny = "900" if index == 0 else "901" if s.role == "admin" and index == 1 else new_request(s, 60 + 7 * index)
    if deny:
        form_decision(s, deny, "d", [])
        wb.check("%s deny: denied without a day" % s.tag, request_state(deny) == ("D", "0"), str(request_state(deny)))


RAVLO_ENDPOINTS = ["/ravlo/attendance/daily/0", "/ravlo/attendance/monthly/0", "/ravlo/work/daily/0",
                   "/ravlo/work/monthly/0"] + ["/ravlo/report/%s/0" % k for k in ("daily", "monthly", "daily-detailed",
                                                                                   "monthly-detailed")]


def http(method, path, headers):
    """A request outside the browser (no session): its status and the body's JSON code, if any."""
    import urllib.error
    import urllib.request
    req = urllib.request.Request("http://127.0.0.1:%d%s" % (ARGS.port, path), method=method, headers=headers,
                                 data=b"" if method in ("POST", "PUT") else None)
    try:
        with urllib.request.urlopen(req, timeout=20) as r:
            status, body = r.status, r.read()
    except urllib.error.HTTPError as e:
        status, body = e.code, e.read()
    try:
        code = json.loads(body.decode("utf-8")).get("code")
    except (ValueError, AttributeError):
        code = None
    return status, code


def job_add(credential, uid):
    """Queues a calculation through the job API; the job's number or 0."""
    import urllib.request
    req = urllib.request.Request("http://127.0.0.1:%d/attcal/add/%d" % (ARGS.port, uid), headers={"Authorization": credential})
    with urllib.request.urlopen(req, timeout=20) as r:
        return int(json.loads(r.read().decode("utf-8")).get("res", 0))


def api_refusals(s):
    """Every endpoint of the JSON API and of the job API without a key and with a wrong one:
    refused, and nothing written or queued."""
    before = TABLES.sums()
    credential = os.environ.get("TARVO_JOB_CREDENTIAL", "")
    # The job numbers run on by one per queued job: a refused add must queue none.
    first = job_add(credential, 103) if credential else 0
    wrong = []
    for path in RAVLO_ENDPOINTS:
        # A call that is no GET is refused for the key or for the method.
        for method, headers, want in (("GET", {}, [(401, 100201)]), ("GET", {"X-TARVO-AID": "no-such-key"}, [(401, 100202)]),
                                      ("POST", {"X-TARVO-AID": "no-such-key"}, [(405, 100002), (401, 100202)]),
                                      ("DELETE", {}, [(405, 100002), (401, 100201)])):
            got = http(method, path, headers)
            s.count("refused")
            if got not in want:
                wrong.append("%s %s %s: %s, wanted %s" % (method, path, sorted(headers), got, want))
    bad_key = "ZELAC " + base64.b64encode(b"jobs@example.com").decode() + ":no-such-key"
    for path in ("/attcal/add/105", "/attcal/add/105/3/0", "/attcal/get/%d" % max(first, 1)):
        for headers in ({}, {"Authorization": bad_key}, {"Authorization": "Basic am9iczpubw=="}):
            got = http("GET", path, headers)
            s.count("refused")
            if got[0] != 401:
                wrong.append("GET %s %s: %s, wanted 401" % (path, sorted(headers), got))
    wb.check("%s API: every endpoint refused without a key and with a wrong one" % s.tag, not wrong, "\n".join(wrong))
    if credential:
        last = job_add(credential, 104)
        wb.check("%s API: no job queued by a refused call" % s.tag, first > 0 and last == first + 1, "%d then %d" % (first, last))
    written = Tables.changed(before, TABLES.sums())
    wb.check("%s API: the refused calls wrote nothing" % s.tag, not written, str(written))
    s.check_log("API refusals")


def http_body(method, path, headers, body):
    """A request with a body outside the browser: its status, the body's JSON (None when it is
    none) and the raw body; a connection the service closes gives status -1."""
    import http.client
    conn = http.client.HTTPConnection("127.0.0.1", ARGS.port, timeout=30)
    try:
        conn.request(method, path, body=body, headers=headers)
        r = conn.getresponse()
        status, raw = r.status, r.read()
    except (ConnectionError, http.client.HTTPException) as e:
        return -1, None, str(e).encode()
    finally:
        conn.close()
    try:
        data = json.loads(raw.decode("utf-8"))
    except ValueError:
        data = None
    return status, data, raw


# The bodies each post of the APIs carries: none of them is read, none may change the answer.
API_BODIES = (("valid", {"Content-Type": "application/json"}, b'{"uid": 101, "date": "2027-01-04", "type": 1}'),
              ("empty", {}, b""),
              ("invalid", {"Content-Type": "application/json"}, b'{"uid": [1, "\xff\x00'),
              ("form", {"Content-Type": "application/x-www-form-urlencoded"}, b"uid=101&date=%ZZ&type=1"))
# The role's API key: the main administrator's, the limited one's and, for the employee's run,
# that of an administrator without the attendance right.
API_KEY_OF = {"admin": "admin", "limited": "limited", "reader": "reader", "employee": "noperm", "blocked": "blocked"}
FAR_FILTERS = ("/ravlo/attendance/daily/2000000000", "/ravlo/attendance/monthly/-2000000000",
               "/ravlo/work/daily/-2000000000", "/ravlo/report/monthly-detailed/2000000000", "/ravlo/report/daily/99999-01-01")
TERMINAL_PATHS = ("/ravlo/info", "/ravlo/inters", "/ravlo/groups", "/ravlo/response-errors")


def api_key(role):
    keys = dict(k.split("=", 1) for k in os.environ.get("TARVO_API_KEYS", "").split(",") if "=" in k)
    return keys.get(API_KEY_OF[role], "")


def ravlo_want(method, path, key, role):
    """What the JSON API answers: (status, code) pairs it may give; code None is data."""
    terminal = path in TERMINAL_PATHS
    # Nothing there writes: another method than GET is refused before the key is read.
    if method != "GET":
        return [(405, 100002)]
    if key == "none":
        return [(401, 100201)]
    if terminal:
        return [(400, 100101)]
    if key == "wrong":
        return [(401, 100202)]
    if key == "blocked":
        return [(403, 100203)]
    if path == "/ravlo/nosuch":
        return [(400, 100101)]
    right = role != "employee"
    if not right:
        return [(403, 100205)]
    if path in FAR_FILTERS:
        # A day or month far outside any calendar in use: none, or no data.
        return [(200, None), (400, 100105 if "monthly" in path else 100104)]
    if path.endswith("/2027-02-30"):
        return [(400, 100104)]
    if path.endswith("/2027-13"):
        return [(400, 100105)]
    return [(200, None)]


def api_posts(s):
    """The JSON API's endpoints and the terminals' paths, and the job API, posted with a valid,
    an empty and an invalid body, with no key, a wrong one and the role's own: never a server
    error, a refusal never answered as success, a job queued for each one created and for no
    refusal, and nothing written."""
    before = TABLES.sums()
    wrong = []
    key = api_key(s.role)
    keys = {"none": {}, "wrong": {"X-TARVO-AID": "no-such-key"}, "blocked": {"X-TARVO-AID": api_key("blocked")},
            "right": {"X-TARVO-AID": key}}
    paths = RAVLO_ENDPOINTS + ["/ravlo/attendance/daily/2027-02-30", "/ravlo/work/monthly/2027-13", "/ravlo/nosuch"] \
        + list(FAR_FILTERS) + list(TERMINAL_PATHS)
    answers = {}
    for path in paths:
        for method in ("GET", "POST", "PUT"):
            for kname, kheaders in keys.items():
                for bname, bheaders, body in API_BODIES:
                    if method == "GET" and bname != "valid" and bname != "empty":
                        continue
                    status, data, raw = http_body(method, path, dict(kheaders, **bheaders), body)
                    s.count("api")
                    code = data.get("code") if isinstance(data, dict) else None
                    want = ravlo_want(method, path, kname, s.role)
                    where = "%s %s key %s body %s" % (method, path, kname, bname)
                    if (status, code) not in want or (want == [(200, None)] and not isinstance(data, (list, dict))):
                        wrong.append("%s: %s %s, wanted %s" % (where, status, raw[:120], want))
                    if want == [(200, None)]:
                        # The body is not read: the same data with any of them. (Today's records
                        # may move meanwhile: a call again without a body tells which it was.)
                        if answers.setdefault(path, raw) != raw:
                            again = http_body(method, path, dict(kheaders), b"")[2]
                            if again != raw:
                                wrong.append("%s: another answer than with no body" % where)
                            answers[path] = raw
    credential = os.environ.get("TARVO_JOB_CREDENTIAL", "")
    creds = {"none": {}, "wrong": {"Authorization": "ZELAC " + base64.b64encode(b"jobs@example.com").decode() + ":no-such-key"},
             "right": {"Authorization": credential}}
    first = job_add(credential, 106)
    created = []
    for method in ("POST", "PUT"):
        for kname, kheaders in creds.items():
            for bname, bheaders, body in API_BODIES:
                for path, want in (("/attcal/add/107", (201, 208)), ("/attcal/add/105/3/0", (201, 208)),
                                   ("/attcal/get/%d" % first, (200,)), ("/attcal/get/4000000000", (204,)),
                                   ("/attcal/add/x", (404,)), ("/attcal/add", (404,)), ("/attcal/del/5", (404,))):
                    status, data, raw = http_body(method, path, dict(kheaders, **bheaders), body)
                    s.count("api")
                    where = "%s %s credential %s body %s" % (method, path, kname, bname)
                    res = data.get("res") if isinstance(data, dict) else None
                    if kname != "right":
                        if status != 401 or not isinstance(data, dict) or data.get("err") != 401:
                            wrong.append("%s: %s %s, wanted 401" % (where, status, raw[:120]))
                    elif status not in want:
                        wrong.append("%s: %s %s, wanted %s" % (where, status, raw[:120], want))
                    elif status in (201, 208) and not (isinstance(res, int) and res > 0):
                        wrong.append("%s: %s without a job number: %s" % (where, status, raw[:120]))
                    elif status == 200 and not (isinstance(res, dict) and res.get("jobId") == first):
                        wrong.append("%s: not the job asked for: %s" % (where, raw[:160]))
                    elif status == 201:
                        created.append(res)
    # A body over the job API's limit is refused before the job is looked at.
    status, data, raw = http_body("POST", "/attcal/add/108", dict(creds["right"], **{"Content-Type": "text/plain"}),
                                  b"x" * (1024 * 1024 + 1))
    s.count("api")
    if status not in (-1, 413):
        wrong.append("POST /attcal/add/108 with a body over the limit: %s %s, wanted 413" % (status, raw[:120]))
    # Each job created answers its number; none was queued by a refused call.
    for job in created:
        status, data, raw = http_body("GET", "/attcal/get/%d" % job, creds["right"], None)
        if status != 200 or not isinstance(data, dict) or (data.get("res") or {}).get("jobId") != job:
            wrong.append("GET /attcal/get/%d of a created job: %s %s" % (job, status, raw[:120]))
    last = job_add(credential, 109)
    wb.check("%s API posts: no job queued but those created" % s.tag, last == first + 1 + len(created),
             "%d, %d created, then %d" % (first, len(created), last))
    wb.check("%s API posts: every answer as it should be" % s.tag, not wrong, "\n".join(wrong[:40]))
    written = Tables.changed(before, TABLES.sums())
    wb.check("%s API posts: nothing written" % s.tag, not written, str(written))
    s.check_log("API posts")


def run_language(role, lang, index):
    login = ROLES[role][0]
    s = Session(role, lang)
    only = set((ARGS.only or "").split(",")) - {""}
    want = lambda name: not only or name in only
    try:
        form_login(s, login)
        if want("options"):
            form_options(s)
        if want("month"):
            form_month(s)
        days = month_days(s)
        day = days[0]
        if want("requests"):
            form_requests_filter(s)
            if role == "employee":
                rid = form_request(s, 14 * index)
                if rid:
                    form_decision(s, rid, "s", [])
                refused_post(s, "decision of a request", "/tarvo/requests/900/a",
                             {"formName": "requestStatForm", "rid": "900", "status": "A", "statement": "x", "apply": ""},
                             page="/tarvo/requests/900/a")
            elif role in ("admin", "limited"):
                administrator_decisions(s, index)
            else:
                refused_post(s, "request for a person", "/tarvo/requests/add",
                             {"formName": "requestForm", "uid": "101", "iid": "3", "type": "1", "segment": "0",
                              "dateFrom": working_day(30), "dateTo": working_day(30), "reason": "x", "apply": ""})
                refused_post(s, "decision of a request", "/tarvo/requests/900/a",
                             {"formName": "requestStatForm", "rid": "900", "status": "A", "statement": "x", "apply": ""},
                             page="/tarvo/requests/900/a")
        if want("catering"):
            form_catering(s, 21 if index % 2 == 0 else 22)
        if want("clockin"):
            if role == "employee":
                form_clockin(s)
            else:
                refused_post(s, "clock-in", "/tarvo/attendance/write/check",
                             {"type": "1", "uid": "101", "iid": "1", "latitude": "", "longitude": "", "img_data": ""},
                             page="/tarvo/attendance/write/1")
        if want("dayforms"):
            if role in ("admin", "limited"):
                form_dayforms(s, day, 10 + 10 * index, allday_day(days, 4 + index))
                if role == "limited":
                    foreign_refusals(s, day)
                else:
                    foreign_valid(s, day, days, index)
            else:
                refused_post(s, "passage add", "/tarvo/attendance/detail/%s/add/ent" % day,
                             {"formName": "entranceForm", "uid": "101", "day": day, "entId": "0", "iid": "1", "type": "0",
                              "time": "10:00", "url": "/tarvo/attendance/detail/" + day, "apply": ""},
                             page="/tarvo/attendance/detail/%s/add/ent" % day)
                refused_post(s, "interruption add", "/tarvo/attendance/detail/%s/add/ad" % day,
                             {"formName": "interForm", "uid": "101", "day": day, "adrId": "0", "iid": "3", "allDay": "0",
                              "time1": "10:00", "time2": "11:00", "url": "/tarvo/attendance/detail/" + day, "apply": ""})
        if want("plan"):
            if role in ("admin", "limited"):
                form_plan(s, 12 + index)
                form_plan_group(s, 8 + index)
            else:
                refused_post(s, "plan edit", "/tarvo/plan",
                             {"formName": "planEditForm", "days": json.dumps({"u101": [day]}), "mode": "free", "gid": "0"})
        if want("api"):
            api_without_key(s)
            if index == 0:
                api_refusals(s)
                api_posts(s)
        if want("password"):
            form_password(s, login)
        form_logout(s)
    except Exception:
        wb.check("%s: the run went through" % s.tag, False, traceback.format_exc())
        s.b.shot("error")
    finally:
        s.close()


def main():
    global ARGS
    p = argparse.ArgumentParser()
    p.add_argument("--port", type=int, required=True)
    p.add_argument("--out", required=True)
    p.add_argument("--log", required=True)
    p.add_argument("--role", required=True, choices=sorted(RUN_ROLES))
    p.add_argument("--db-options", required=True, help="the client program's option file")
    p.add_argument("--db", required=True)
    p.add_argument("--only", help="comma-separated groups: options month requests catering clockin dayforms plan password")
    ARGS = p.parse_args()
    wb.ARGS = ARGS
    global TABLES
    TABLES = Tables(ARGS.db_options, ARGS.db)
    os.makedirs(ARGS.out, exist_ok=True)
    started = time.monotonic()
    for role in RUN_ROLES[ARGS.role]:
        PASSWORDS[role] = ROLES[role][1]
    for index, lang in enumerate(LANGS):
        for role in RUN_ROLES[ARGS.role]:
            run_language(role, lang, index)
    for role in RUN_ROLES[ARGS.role]:
        for lang in LANGS:
            print("COUNT %s %s: %d forms posted, %d wrong variants, %d refused posts, %d API calls" % (
                role, lang, COUNTS.get((role, lang, "form"), 0), COUNTS.get((role, lang, "variant"), 0),
                COUNTS.get((role, lang, "refused"), 0), COUNTS.get((role, lang, "api"), 0)))
    TABLES.close()
    wb.print_times()
    print("%d passed, %d failed in %.0f s" % (wb.PASSED, wb.FAILED, time.monotonic() - started))
    return 1 if wb.FAILED else 0


if __name__ == "__main__":
    sys.exit(main())
