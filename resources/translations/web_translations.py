#!/usr/bin/env python3
"""Writes web_en.ts and web_de.ts, the translations of the WEB plug-in, from the table below.

Every t("...") text of plugins/http/web/*.cpp must have a row; the script stops and names the
texts without one. Run after adding texts:
    python3 resources/translations/web_translations.py
"""
import glob
import os
import re
import sys
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

# Slovak source -> (English, German)
T = {
    "Aktuálne heslo": ("Current password", "Aktuelles Passwort"),
    "Bol dosiahnutý limit neplatných pokusov o prihlásenie - prístup je blokovaný na %1min!":
        ("Too many failed login attempts - access is blocked for %1 min!",
         "Zu viele fehlgeschlagene Anmeldeversuche - der Zugang ist für %1 Min. gesperrt!"),
    "Chyba %1": ("Error %1", "Fehler %1"),
    "Dochádzka zamestnancov": ("Employees' attendance", "Anwesenheit der Mitarbeiter"),
    "Dochádzka": ("Attendance", "Anwesenheit"),
    "Formulár nie je platný, načítajte stránku znova.": ("The form is not valid, please reload the page.",
                                                         "Das Formular ist ungültig, bitte laden Sie die Seite neu."),
    "Heslo bolo úspešne zmenené, prihláste sa novým heslom.": ("The password was changed, log in with the new password.",
                                                               "Das Passwort wurde geändert, melden Sie sich mit dem neuen Passwort an."),
    "Heslo nebolo zmenené!": ("The password was not changed!", "Das Passwort wurde nicht geändert!"),
    "Heslo sa nepodarilo overiť!": ("The password could not be verified!", "Das Passwort konnte nicht überprüft werden!"),
    "Heslo": ("Password", "Passwort"),
    "Hlavná stránka": ("Home", "Startseite"),
    "Jazyk": ("Language", "Sprache"),
    "Mimo pracovný pomer!": ("Outside the employment period!", "Außerhalb des Arbeitsverhältnisses!"),
    "Na zobrazenie stránky nemáte dostatočné oprávnenia!": ("You are not allowed to view this page!",
                                                            "Sie sind nicht berechtigt, diese Seite anzuzeigen!"),
    "Nastavenia boli zmenené": ("The settings were changed", "Die Einstellungen wurden geändert"),
    "Nastavenia": ("Settings", "Einstellungen"),
    "Nastavenie jazyka sa nepodarilo uložiť!": ("The language could not be saved!", "Die Sprache konnte nicht gespeichert werden!"),
    "Nepodarilo sa pripojiť k databáze!": ("Could not connect to the database!", "Keine Verbindung zur Datenbank!"),
    "Nešpecifikovaná chyba!": ("Unspecified error!", "Unbekannter Fehler!"),
    "Nové heslo musí mať aspoň 6 znakov!": ("The new password must have at least 6 characters!",
                                            "Das neue Passwort muss mindestens 6 Zeichen haben!"),
    "Nové heslo": ("New password", "Neues Passwort"),
    "Nové heslá sa nezhodujú!": ("The new passwords do not match!", "Die neuen Passwörter stimmen nicht überein!"),
    "Odhlásenie": ("Log out", "Abmelden"),
    "Odhlásiť": ("Log out", "Abmelden"),
    "Osobné číslo zamestnanca / e-mail správcu": ("Employee number / administrator's e-mail",
                                                  "Personalnummer / E-Mail des Administrators"),
    "Plán dochádzky": ("Attendance plan", "Anwesenheitsplan"),
    "Plán": ("Plan", "Plan"),
    "Potvrdiť": ("Confirm", "Bestätigen"),
    "Požadovaná stránka '%1' nebola nájdená!": ("The page '%1' was not found!", "Die Seite '%1' wurde nicht gefunden!"),
    "Požadovaná stránka nebola nájdená!": ("The page was not found!", "Die Seite wurde nicht gefunden!"),
    "Pre vstup do dochádzkového systému sa vyžaduje prihlásenie": ("Log in to enter the attendance system",
                                                                   "Melden Sie sich an, um das Zeiterfassungssystem zu nutzen"),
    "Prezeranie dochádzky": ("View attendance", "Anwesenheit ansehen"),
    "Prezeranie": ("View", "Ansehen"),
    "Prihlasovacie údaje sú nesprávne!": ("The login details are wrong!", "Die Anmeldedaten sind falsch!"),
    "Prihlásenie vypršalo, prihláste sa znova.": ("The login has expired, please log in again.",
                                                  "Die Anmeldung ist abgelaufen, bitte melden Sie sich erneut an."),
    "Prihlásenie": ("Login", "Anmeldung"),
    "Prihlásený": ("Logged in", "Angemeldet"),
    "Prihlásiť": ("Log in", "Anmelden"),
    "Prístup správcu bol zablokovaný.": ("The administrator's access has been blocked.",
                                         "Der Zugang des Administrators wurde gesperrt."),
    "Staré heslo nieje správne!": ("The old password is wrong!", "Das alte Passwort ist falsch!"),
    "Strava": ("Meals", "Verpflegung"),
    "Stránka neexistuje!": ("The page does not exist!", "Die Seite existiert nicht!"),
    "Verzia": ("Version", "Version"),
    "Vyberte si z ponuky požadovanú akciu": ("Choose an action from the menu", "Wählen Sie eine Aktion aus dem Menü"),
    "Všetky 3 údaje sú povinné!": ("All 3 fields are required!", "Alle 3 Felder sind erforderlich!"),
    "Zmena hesla": ("Change of password", "Passwortänderung"),
    "Zmeniť heslo": ("Change password", "Passwort ändern"),
    "Zobrazovať sekundy": ("Show seconds", "Sekunden anzeigen"),
    "Zopakovať heslo": ("Repeat the password", "Passwort wiederholen"),
    "Zápis dochádzky": ("Clock in", "Zeiterfassung"),
    "Zápis": ("Clock in", "Erfassen"),
    "Žiadanky": ("Requests", "Anträge"),
}

for mod in sorted(glob.glob(os.path.join(HERE, "web_translations_*.py"))):
    scope = {}
    exec(open(mod, encoding="utf-8").read(), scope)
    T.update(scope["T"])


def sources():
    found = set()
    pattern = re.compile(r'\bt\("((?:[^"\\]|\\.)*)"\)')
    for path in glob.glob(os.path.join(ROOT, "plugins", "http", "web", "*.cpp")):
        for m in pattern.finditer(open(path, encoding="utf-8").read()):
            found.add(m.group(1).encode("utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8"))
    return found


def write(lang, index):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', '<!DOCTYPE TS>',
             '<TS version="2.1" language="%s" sourcelanguage="sk">' % lang, '<context>', '    <name>WebWorker</name>']
    for src in sorted(T):
        lines += ['    <message>', '        <source>%s</source>' % escape(src),
                  '        <translation>%s</translation>' % escape(T[src][index]), '    </message>']
    lines += ['</context>', '</TS>', '']
    open(os.path.join(HERE, "web_%s.ts" % lang[:2]), "w", encoding="utf-8").write("\n".join(lines))


missing = sorted(s for s in sources() if s not in T)
if missing:
    sys.exit("web_translations.py: no translation for:\n  " + "\n  ".join(missing))
write("en_GB", 0)
write("de_DE", 1)
