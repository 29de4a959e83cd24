<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="sk_SK">
<context>
    <name>AlergenModel</name>
    <message>
        <source>ID alergénu</source>
        <translation>Allergen-ID</translation>
    </message>
    <message>
        <source>názov alergénu</source>
        <translation>Allergenname</translation>
    </message>
    <message>
        <source>popis alergénu</source>
        <translation>Allergenbeschreibung</translation>
    </message>
</context>
<context>
    <name>AlergenRepository</name>
    <message>
        <source>Nepodarilo sa načítať alergén!</source>
        <translation>Das Allergen konnte nicht geladen werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa pridať alergén!</source>
        <translation>Das Allergen konnte nicht hinzugefügt werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa upraviť alergén!</source>
        <translation>Das Allergen konnte nicht geändert werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa zmazať alergén! Skúste najprv zmazať všetky jedlá s daným alergénom.</source>
        <translation>Das Allergen konnte nicht gelöscht werden! Löschen Sie zuerst die Speisen mit diesem Allergen.</translation>
    </message>
    <message>
        <source>Nepodarilo sa priradiť alergén!</source>
        <translation>Das Allergen konnte nicht zugeordnet werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa zrušiť priradenie alergénu!</source>
        <translation>Die Zuordnung des Allergens konnte nicht aufgehoben werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa zrušiť priradenie alergénov!</source>
        <translation>Die Zuordnung der Allergene konnte nicht aufgehoben werden!</translation>
    </message>
    <message>
        <source>Chyba databázy</source>
        <translation>Datenbankfehler</translation>
    </message>
</context>
<context>
    <name>BranchModel</name>
    <message>
        <source>- bez strediska -</source>
        <translation>- ohne Kostenstelle -</translation>
    </message>
    <message>
        <source>Stredisko nieje priradené administrátorovi.</source>
        <translation>Die Kostenstelle ist dem Administrator nicht zugeordnet.</translation>
    </message>
</context>
<context>
    <name>Cateringsystem</name>
    <message>
        <source>Strava</source>
        <translation>Verpflegung</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Jedlá</source>
        <translation>Speisen</translation>
    </message>
    <message>
        <source>Dodávatelia</source>
        <translation>Lieferanten</translation>
    </message>
    <message>
        <source>Nastavenia</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>ControlExport</name>
    <message>
        <source>Tarvo - Kontrolný export stravy</source>
        <translation>Tarvo - Kontrollexport der Verpflegung</translation>
    </message>
    <message>
        <source>Kontrolný export stravy - </source>
        <translation>Kontrollexport der Verpflegung - </translation>
    </message>
    <message>
        <source>Stredisko:</source>
        <translation>Kostenstelle:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>Počet</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>    Súčet za deň a segment - %1 :</source>
        <translation>    Summe für Tag und Ausgabe - %1:</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>LEGENDA: %1</source>
        <translation>LEGENDE: %1</translation>
    </message>
</context>
<context>
    <name>DayMenuWidget</name>
    <message>
        <source>Vytlačené</source>
        <translation>Gedruckt</translation>
    </message>
    <message>
        <source>odomknúť</source>
        <translation>entsperren</translation>
    </message>
    <message>
        <source>zamknúť</source>
        <translation>sperren</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Upraviť menu</source>
        <translation>Menü bearbeiten</translation>
    </message>
    <message>
        <source>kopírovať denné menu</source>
        <translation>Tagesmenü kopieren</translation>
    </message>
    <message>
        <source>Prehľad objednávok</source>
        <translation>Bestellübersicht</translation>
    </message>
    <message>
        <source>Prehľad</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Report pre dodávatela</source>
        <translation>Bericht für den Lieferanten</translation>
    </message>
    <message>
        <source>Objednávka</source>
        <translation>Bestellung</translation>
    </message>
    <message>
        <source>Odomknúť/Zamknúť menu</source>
        <translation>Menü entsperren/sperren</translation>
    </message>
    <message>
        <source>upraviť</source>
        <translation>bearbeiten</translation>
    </message>
    <message>
        <source>Objednávok spolu:</source>
        <translation>Bestellungen:</translation>
    </message>
    <message>
        <source>Položka</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Počet</source>
        <translation>Anzahl</translation>
    </message>
</context>
<context>
    <name>DialogAddAlergen</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Názov Alergénu:</source>
        <translation>Name des Allergens:</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Popis: </source>
        <translation>Beschreibung: </translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Úprava Alergénu</source>
        <translation>Allergen bearbeiten</translation>
    </message>
    <message>
        <source>Pridanie alergénu</source>
        <translation>Allergen hinzufügen</translation>
    </message>
    <message>
        <source>Zmazanie Alergénu!</source>
        <translation>Allergen löschen!</translation>
    </message>
    <message>
        <source>Naozaj chcete zmazať alergén </source>
        <translation>Möchten Sie das Allergen wirklich löschen: </translation>
    </message>
</context>
<context>
    <name>DialogAddSegment</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Názov Výdaju:</source>
        <translation>Name der Ausgabe:</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Začiatok výdaju:</source>
        <translation>Beginn der Ausgabe:</translation>
    </message>
    <message>
        <source>Koniec výdaju:</source>
        <translation>Ende der Ausgabe:</translation>
    </message>
    <message>
        <source>Poradie v menu:</source>
        <translation>Position im Menü:</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Úprava Segmentu</source>
        <translation>Ausgabe bearbeiten</translation>
    </message>
    <message>
        <source>Pridanie Segmentu</source>
        <translation>Ausgabe hinzufügen</translation>
    </message>
    <message>
        <source>Zmazanie Segmentu!</source>
        <translation>Ausgabe löschen!</translation>
    </message>
    <message>
        <source>Naozaj chcete zmazať segment </source>
        <translation>Möchten Sie die Ausgabe wirklich löschen: </translation>
    </message>
</context>
<context>
    <name>DialogAlergen</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Zoznam Alergénov</source>
        <translation>Allergenliste</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Zmazanie Alergénu!</source>
        <translation>Allergen löschen!</translation>
    </message>
    <message>
        <source>Naozaj chcete zmazať alergén </source>
        <translation>Möchten Sie das Allergen wirklich löschen: </translation>
    </message>
</context>
<context>
    <name>DialogCopyMenuOfDay</name>
    <message>
        <source>Kopírovať denné menu</source>
        <translation>Tagesmenü kopieren</translation>
    </message>
    <message>
        <source>Vyberte cieľový deň:</source>
        <translation>Zieltag wählen:</translation>
    </message>
</context>
<context>
    <name>DialogFood</name>
    <message>
        <source>Obrázok jedla</source>
        <translation>Bild der Speise</translation>
    </message>
    <message>
        <source>Obrázok sa nepodarilo načítať alebo zmenšiť.</source>
        <translation>Das Bild konnte nicht gelesen oder verkleinert werden.</translation>
    </message>
    <message>
        <source>Zmazanie jedla!</source>
        <translation>Speise löschen!</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Vybrať obrázok</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Názov : </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Typ jedla : </source>
        <translation>Speiseart: </translation>
    </message>
    <message>
        <source>Obrázok jedla : </source>
        <translation>Bild der Speise: </translation>
    </message>
    <message>
        <source>vybrať obrázok</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Popis : </source>
        <translation>Beschreibung: </translation>
    </message>
    <message>
        <source>Alergény : </source>
        <translation>Allergene: </translation>
    </message>
    <message>
        <source>Dodávateľ : </source>
        <translation>Lieferant: </translation>
    </message>
    <message>
        <source>Cena : </source>
        <translation>Preis: </translation>
    </message>
    <message>
        <source>Upraviť jedlo - </source>
        <translation>Speise bearbeiten - </translation>
    </message>
    <message>
        <source>Pridať jedlo</source>
        <translation>Speise hinzufügen</translation>
    </message>
    <message>
        <source>Naozaj chcete zmazať jedlo </source>
        <translation>Möchten Sie die Speise wirklich löschen: </translation>
    </message>
</context>
<context>
    <name>DialogFoodOrders</name>
    <message>
        <source>Zoznam objednávok</source>
        <translation>Bestellliste</translation>
    </message>
</context>
<context>
    <name>DialogMenu</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>filter jedla</source>
        <translation>Speisenfilter</translation>
    </message>
    <message>
        <source>Žiadne jedlo v databáze neobsahuje </source>
        <translation>Keine Speise in der Datenbank enthält </translation>
    </message>
    <message>
        <source>+ pridať jedlo</source>
        <translation>+ Speise hinzufügen</translation>
    </message>
    <message>
        <source>posunúť jedlo hore</source>
        <translation>Speise nach oben</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>posunúť jedlo dole</source>
        <translation>Speise nach unten</translation>
    </message>
    <message>
        <source>odobrať jedlo z menu</source>
        <translation>Speise aus dem Menü nehmen</translation>
    </message>
    <message>
        <source>pridať jedlo do menu</source>
        <translation>Speise ins Menü aufnehmen</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Upraviť menu - </source>
        <translation>Menü bearbeiten - </translation>
    </message>
    <message>
        <source>Menu - </source>
        <translation>Menü - </translation>
    </message>
    <message>
        <source>Táto položka sa nedá odstániť z menu pretože má existujúce objednávky.</source>
        <translation>Diese Position kann nicht aus dem Menü genommen werden, weil sie Bestellungen hat.</translation>
    </message>
    <message>
        <source>Žiadne jedlo v databáze neobsahuje &apos;</source>
        <translation>Keine Speise in der Datenbank enthält &apos;</translation>
    </message>
</context>
<context>
    <name>DialogProMails</name>
    <message>
        <source>Úprava času odoslania</source>
        <translation>Versandzeit bearbeiten</translation>
    </message>
    <message>
        <source>Pridanie času odoslania</source>
        <translation>Versandzeit hinzufügen</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Odoslanie emailu :</source>
        <translation>E-Mail-Versand:</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>dní pred výdajom</source>
        <translation>Tage vor der Ausgabe</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>DialogReport</name>
    <message>
        <source>Vytlačené</source>
        <translation>Gedruckt</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Nadpis</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Dodávatelia</source>
        <translation>Lieferanten</translation>
    </message>
    <message>
        <source>Emaily dodávatela</source>
        <translation>E-Mails des Lieferanten</translation>
    </message>
    <message>
        <source>Odoslať objednávku</source>
        <translation>Bestellung senden</translation>
    </message>
    <message>
        <source>Tlačiť objednávku</source>
        <translation>Bestellung drucken</translation>
    </message>
    <message>
        <source>Odoslať kópie na emaily strediska</source>
        <translation>Kopien an die E-Mails der Kostenstelle senden</translation>
    </message>
    <message>
        <source>Emaily strediska</source>
        <translation>E-Mails der Kostenstelle</translation>
    </message>
    <message>
        <source>Odoslanie / tlač objednávky</source>
        <translation>Bestellung senden / drucken</translation>
    </message>
    <message>
        <source>Záväzná objednávka - </source>
        <translation>Verbindliche Bestellung - </translation>
    </message>
    <message>
        <source>Predbežná objednávka - </source>
        <translation>Vorläufige Bestellung - </translation>
    </message>
    <message>
        <source>objednávka</source>
        <translation>Bestellung</translation>
    </message>
    <message>
        <source>Žiadne objednávky.</source>
        <translation>Keine Bestellungen.</translation>
    </message>
    <message>
        <source>Zoznam ku dňu: </source>
        <translation>Liste zum Tag: </translation>
    </message>
    <message>
        <source>Tlačiť výdaj</source>
        <translation>Ausgabeliste drucken</translation>
    </message>
    <message>
        <source>Objednávka</source>
        <translation>Bestellung</translation>
    </message>
    <message>
        <source>Položka</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Počet</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Výpis objednávok</source>
        <translation>Bestellliste</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Vydané</source>
        <translation>Ausgegeben</translation>
    </message>
</context>
<context>
    <name>DialogSupplier</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Zmazanie času odosielania mailu dodávateľovi!</source>
        <translation>Löschen einer Versandzeit der Lieferanten-E-Mails!</translation>
    </message>
    <message>
        <source>Naozaj chcete zmazať čas %1?</source>
        <translation>Wollen Sie die Zeit %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>Odosielanie mailov :</source>
        <translation>E-Mail-Versand:</translation>
    </message>
    <message>
        <source>Pridať odosielanie</source>
        <translation>Versand hinzufügen</translation>
    </message>
    <message>
        <source>Upraviť odosielanie</source>
        <translation>Versand bearbeiten</translation>
    </message>
    <message>
        <source>Zmazať odosielanie</source>
        <translation>Versand löschen</translation>
    </message>
    <message>
        <source>Emaily : </source>
        <translation>E-Mails: </translation>
    </message>
    <message>
        <source>Pridať email</source>
        <translation>E-Mail hinzufügen</translation>
    </message>
    <message>
        <source>Upraviť email</source>
        <translation>E-Mail bearbeiten</translation>
    </message>
    <message>
        <source>Zmazať email</source>
        <translation>E-Mail löschen</translation>
    </message>
    <message>
        <source>Pridanie emailu dodávateľa</source>
        <translation>Lieferanten-E-Mail hinzufügen</translation>
    </message>
    <message>
        <source>Úprava emailu dodávateľa</source>
        <translation>Lieferanten-E-Mail bearbeiten</translation>
    </message>
    <message>
        <source>Email: </source>
        <translation>E-Mail: </translation>
    </message>
    <message>
        <source>Zmazanie mailu dodávateľa!</source>
        <translation>Löschen einer Lieferanten-E-Mail!</translation>
    </message>
    <message>
        <source>Naozaj chcete zmazať mail %1?</source>
        <translation>Wollen Sie die E-Mail %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Zmazanie dodávateľa!</source>
        <translation>Lieferant löschen!</translation>
    </message>
    <message>
        <source>Naozaj chcete zmazať dodávateľa %1?</source>
        <translation>Möchten Sie den Lieferanten %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>Upraviť dodávateľa - </source>
        <translation>Lieferant bearbeiten - </translation>
    </message>
    <message>
        <source>Pridať dodávateľa</source>
        <translation>Lieferant hinzufügen</translation>
    </message>
    <message>
        <source>Názov : </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Popis : </source>
        <translation>Beschreibung: </translation>
    </message>
    <message>
        <source>Skratka :</source>
        <translation>Kürzel:</translation>
    </message>
    <message>
        <source>Objednávanie do :</source>
        <translation>Bestellen bis:</translation>
    </message>
    <message>
        <source> - </source>
        <translation> - </translation>
    </message>
    <message>
        <source>dní pred výdajom</source>
        <translation>Tage vor der Ausgabe</translation>
    </message>
</context>
<context>
    <name>DialogType</name>
    <message>
        <source>Úprava typu výdaja</source>
        <translation>Speisetyp bearbeiten</translation>
    </message>
    <message>
        <source>Pridanie typu výdaja</source>
        <translation>Speisetyp hinzufügen</translation>
    </message>
    <message>
        <source>Zmazanie typu výdaja!</source>
        <translation>Speisetyp löschen!</translation>
    </message>
    <message>
        <source>Naozaj chcete zmazať typ výdaja </source>
        <translation>Möchten Sie den Speisetyp wirklich löschen: </translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Názov typu jedla:</source>
        <translation>Name des Speisetyps:</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Poradie v menu:</source>
        <translation>Position im Menü:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Označte túto voľbu v prípade, že je daný typ jedla (napr. polievka) automaticky dodávaný k hlavného jedlu bez objednávania a slúži len na informáciu, aká polievka v daný deň bude.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aktivieren Sie diese Option, wenn der Speisetyp (z. B. Suppe) ohne Bestellung automatisch zum Hauptgericht geliefert wird und nur zur Information angezeigt wird, welche Suppe es an diesem Tag gibt.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>automaticky bez objednávky</source>
        <translation>automatisch, ohne Bestellung</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>FoodModel</name>
    <message>
        <source>ID jedla</source>
        <translation>Speise-ID</translation>
    </message>
    <message>
        <source>ID druhu jedla</source>
        <translation>Speisetyp-ID</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Popis</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Obrázok</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>ID dodávateľa</source>
        <translation>Lieferanten-ID</translation>
    </message>
</context>
<context>
    <name>FoodRepository</name>
    <message>
        <source>Nepodarilo sa načítať jedlo!</source>
        <translation>Die Speise konnte nicht geladen werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa načítať jedlá!</source>
        <translation>Die Speisen konnten nicht geladen werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa pridať jedlo!</source>
        <translation>Die Speise konnte nicht hinzugefügt werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa upraviť jedlo!</source>
        <translation>Die Speise konnte nicht geändert werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa zmazať jedlo! Skúste najprv zmazať všetky objednávateľné položky tohto jedla.</source>
        <translation>Die Speise konnte nicht gelöscht werden! Löschen Sie zuerst ihre Menüpositionen.</translation>
    </message>
    <message>
        <source>Nepodarilo sa načítať ID posledného jedla!</source>
        <translation>Die ID der letzten Speise konnte nicht geladen werden!</translation>
    </message>
    <message>
        <source>Chyba databázy</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>jedlo</source>
        <translation>Speise</translation>
    </message>
    <message>
        <source>limit</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>Limit počtu objednávok (0 = bez limitu)</source>
        <translation>Bestelllimit (0 = ohne Limit)</translation>
    </message>
    <message>
        <source>Limit počtu objednávok</source>
        <translation>Bestelllimit</translation>
    </message>
    <message>
        <source>obj.</source>
        <translation>Best.</translation>
    </message>
    <message>
        <source>Počet objednaných jedál</source>
        <translation>Bestellte Speisen</translation>
    </message>
    <message>
        <source>Celkom</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Nepodarilo sa načítať menu!</source>
        <translation>Das Menü konnte nicht geladen werden!</translation>
    </message>
</context>
<context>
    <name>FoodWidget</name>
    <message>
        <source>Najprv vytvorte dodávatela.</source>
        <translation>Legen Sie zuerst einen Lieferanten an.</translation>
    </message>
    <message>
        <source>Pripojenie na databázu zlyhalo!</source>
        <translation>Die Datenbankverbindung ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>

Alergény: 
</source>
        <translation>

Allergene: 
</translation>
    </message>
    <message>
        <source>Export jedál</source>
        <translation>Speisenexport</translation>
    </message>
    <message>
        <source>Zlyhalo načítanie dát z databázy!

SQL chyba: %1</source>
        <translation>Das Lesen der Daten aus der Datenbank ist fehlgeschlagen!

SQL-Fehler: %1</translation>
    </message>
    <message>
        <source>Súbor CSV pre export</source>
        <translation>CSV-Datei für den Export</translation>
    </message>
    <message>
        <source>Súbory CSV (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Strava - Export jedál</source>
        <translation>Verpflegung - Speisenexport</translation>
    </message>
    <message>
        <source>Export sa nepodarilo uložiť do súboru!</source>
        <translation>Der Export konnte nicht in die Datei gespeichert werden!</translation>
    </message>
    <message>
        <source>Export prebehol úspešne. 
 Počet zapísaných záznamov: %1</source>
        <translation>Der Export war erfolgreich. 
 Geschriebene Datensätze: %1</translation>
    </message>
    <message>
        <source>Súbor CSV pre import</source>
        <translation>CSV-Datei für den Import</translation>
    </message>
    <message>
        <source>Importujem jedlá...</source>
        <translation>Speisen werden importiert...</translation>
    </message>
    <message>
        <source>Strava - Import jedál</source>
        <translation>Verpflegung - Speisenimport</translation>
    </message>
    <message>
        <source>Import dokončený. 

Počet zapísaných jedál: %1 
Počet duplikátov jedál: %2 
%3 
Počet zapísaných položiek menu: %4 
Počet duplikátov položiek menu: %5 
%6 
%7</source>
        <translation>Import abgeschlossen. 

Geschriebene Speisen: %1 
Doppelte Speisen: %2 
%3 
Geschriebene Menüpositionen: %4 
Doppelte Menüpositionen: %5 
%6 
%7</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>+ pridať typ</source>
        <translation>+ Typ hinzufügen</translation>
    </message>
    <message>
        <source>Filter - Názov jedla, popis</source>
        <translation>Filter - Speisename, Beschreibung</translation>
    </message>
    <message>
        <source>+ pridať jedlo</source>
        <translation>+ Speise hinzufügen</translation>
    </message>
    <message>
        <source>zoznam alergénov</source>
        <translation>Allergenliste</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Nadpis</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>obrazok</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Dodávatel : </source>
        <translation>Lieferant: </translation>
    </message>
    <message>
        <source>Cena : </source>
        <translation>Preis: </translation>
    </message>
    <message>
        <source>upraviť</source>
        <translation>bearbeiten</translation>
    </message>
</context>
<context>
    <name>MenuWidget</name>
    <message>
        <source>Vytlačené</source>
        <translation>Gedruckt</translation>
    </message>
    <message>
        <source>%1.týždeň / %2 (%3 - %4)</source>
        <translation>KW %1 / %2 (%3 - %4)</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Tvorba a úprava menu</source>
        <translation>Menüs erstellen und bearbeiten</translation>
    </message>
    <message>
        <source>tvorba menu</source>
        <translation>Menüs</translation>
    </message>
    <message>
        <source>Objednávky zamestnanca</source>
        <translation>Bestellungen eines Mitarbeiters</translation>
    </message>
    <message>
        <source>objednávky</source>
        <translation>Bestellungen</translation>
    </message>
    <message>
        <source>Stredisko</source>
        <translation>Kostenstelle</translation>
    </message>
    <message>
        <source>Zamestnanec</source>
        <translation>Mitarbeiter</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nezobrazujú sa zamestnanci, &lt;br/&gt;ktorí sú vo vybranom týždni&lt;br/&gt;úplne mimo prac. pomeru. &lt;br/&gt;&lt;br/&gt;Pre umožnenie výberu takého &lt;br/&gt;zamestnanca, prepnite najprv&lt;br/&gt;správny týždeň.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mitarbeiter, die in der gewählten&lt;br/&gt;Woche an keinem Tag beschäftigt&lt;br/&gt;sind, werden nicht angezeigt.&lt;br/&gt;&lt;br/&gt;Um einen solchen Mitarbeiter&lt;br/&gt;zu wählen, stellen Sie zuerst&lt;br/&gt;die passende Woche ein.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Filter výberu zamestnanca</source>
        <translation>Mitarbeiterliste filtern</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Týždenné menu</source>
        <translation>Wochenmenü</translation>
    </message>
    <message>
        <source>Starší týždeň</source>
        <translation>Ältere Woche</translation>
    </message>
    <message>
        <source>Novší týždeň</source>
        <translation>Neuere Woche</translation>
    </message>
    <message>
        <source>Mesačný prehľad objednávok</source>
        <translation>Monatsübersicht der Bestellungen</translation>
    </message>
    <message>
        <source>Mesačný výpis</source>
        <translation>Monatsauszug</translation>
    </message>
    <message>
        <source>na tlačiarni</source>
        <translation>auf dem Drucker</translation>
    </message>
    <message>
        <source>export do XLS</source>
        <translation>Export nach XLS</translation>
    </message>
    <message>
        <source>Mesačný výpis %1: %2</source>
        <translation>Monatsauszug %1: %2</translation>
    </message>
    <message>
        <source>obj. stravy</source>
        <translation>der Essensbestellungen</translation>
    </message>
    <message>
        <source>objednávok</source>
        <translation>der Bestellungen</translation>
    </message>
    <message>
        <source>Vytlačiť zostavu do súboru</source>
        <translation>Bericht in eine Datei drucken</translation>
    </message>
    <message>
        <source>XLS (*.xls);;Všetky súbory (*)</source>
        <translation>XLS (*.xls);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Tarvo - Mesačný výpis objednávok zamestnancov</source>
        <translation>Tarvo - Monatsauszug der Mitarbeiterbestellungen</translation>
    </message>
    <message>
        <source> Mesačný výpis objednávok zamestnancov - </source>
        <translation> Monatsauszug der Mitarbeiterbestellungen - </translation>
    </message>
    <message>
        <source>Stredisko:</source>
        <translation>Kostenstelle:</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>pamID</source>
        <translation>Lohn-ID</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Počet objednávok</source>
        <translation>Anzahl der Bestellungen</translation>
    </message>
    <message>
        <source>Suma</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Mesačný výpis objednávok zamestnancov prebehol úspešne. 
%1</source>
        <translation>Der Monatsauszug der Mitarbeiterbestellungen wurde erfolgreich erstellt. 
%1</translation>
    </message>
    <message>
        <source>Zápis do súboru &quot;%1&quot; XLS zlyhal! 
Skontrolujte, či súbor nie je používaný inou aplikáciou.</source>
        <translation>Das Schreiben der XLS-Datei &quot;%1&quot; ist fehlgeschlagen! 
Prüfen Sie, ob die Datei nicht von einer anderen Anwendung verwendet wird.</translation>
    </message>
    <message>
        <source>Tarvo - Mesačný výpis objednanej stravy</source>
        <translation>Tarvo - Monatsauszug der bestellten Speisen</translation>
    </message>
    <message>
        <source> Mesačný výpis objednanej stravy - %1, %2</source>
        <translation> Monatsauszug der bestellten Speisen - %1, %2</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Typ výdaja</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Jedlo</source>
        <translation>Speise</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Počet</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>C. celkom</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Objednané</source>
        <translation>Bestellt</translation>
    </message>
    <message>
        <source>Vydané</source>
        <translation>Ausgegeben</translation>
    </message>
    <message>
        <source>Cena celkom:</source>
        <translation>Gesamtpreis:</translation>
    </message>
    <message>
        <source>Mesačný výpis objednanej stravy prebehol úspešne. 
%1</source>
        <translation>Der Monatsauszug der bestellten Speisen wurde erfolgreich erstellt. 
%1</translation>
    </message>
    <message>
        <source>Objednávky stravy</source>
        <translation>Essensbestellungen</translation>
    </message>
    <message>
        <source>Zamestnanec &quot;%1&quot; je mimo pracovného pomeru.
Vyberte prosím iného zamestnanca, alebo týždeň 
v rozsahu pracovného pomeru: %2</source>
        <translation>Der Mitarbeiter &quot;%1&quot; ist in dieser Woche nicht beschäftigt.
Bitte wählen Sie einen anderen Mitarbeiter oder eine Woche 
innerhalb des Arbeitsverhältnisses: %2</translation>
    </message>
    <message>
        <source>mimo pracovný pomer</source>
        <translation>nicht beschäftigt</translation>
    </message>
    <message>
        <source>Kontrolný export</source>
        <translation>Kontrollexport</translation>
    </message>
    <message>
        <source>XLSX (*.xlsx);;Všetky súbory (*)</source>
        <translation>XLSX (*.xlsx);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Tarvo - Kontrolný export stravy</source>
        <translation>Tarvo - Essen-Kontrollexport</translation>
    </message>
    <message>
        <source>Kontrolný export stravy prebehol úspešne. 
%1</source>
        <translation>Der Essen-Kontrollexport wurde erfolgreich erstellt. 
%1</translation>
    </message>
    <message>
        <source>Zápis do súboru &quot;%1&quot; zlyhal! 
Skontrolujte, či súbor nie je používaný inou aplikáciou.</source>
        <translation>Das Schreiben der Datei &quot;%1&quot; ist fehlgeschlagen! 
Prüfen Sie, ob die Datei nicht von einer anderen Anwendung verwendet wird.</translation>
    </message>
    <message>
        <source>Kontrolný export stravy - </source>
        <translation>Essen-Kontrollexport - </translation>
    </message>
    <message>
        <source>    Súčet za deň a segment - %1 :</source>
        <translation>    Summe je Tag und Ausgabe - %1:</translation>
    </message>
    <message>
        <source>LEGENDA: %1</source>
        <translation>LEGENDE: %1</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Mesačný výpis objednanej stravy</source>
        <translation>Monatsauszug der bestellten Speisen</translation>
    </message>
    <message>
        <source>Mesačný výpis objednávok zamestnancov</source>
        <translation>Monatsauszug der Mitarbeiterbestellungen</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Typ výdaju</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Cena celkom</source>
        <translation>Gesamtpreis</translation>
    </message>
    <message>
        <source>počet objednávok</source>
        <translation>Anzahl der Bestellungen</translation>
    </message>
</context>
<context>
    <name>OrderDialog</name>
    <message>
        <source>Potvrdenie objednávky</source>
        <translation>Bestellbestätigung</translation>
    </message>
    <message>
        <source>Jedlo &lt;i&gt;%1&lt;/i&gt; nemôže byť objednané (vyčerpaný limit)!</source>
        <translation>Die Speise &lt;i&gt;%1&lt;/i&gt; kann nicht bestellt werden (Limit erreicht)!</translation>
    </message>
    <message>
        <source>Jedlo &lt;i&gt;%1&lt;/i&gt; nemôže byť objednané v požadovanom množstve!</source>
        <translation>Die Speise &lt;i&gt;%1&lt;/i&gt; kann nicht in der gewünschten Menge bestellt werden!</translation>
    </message>
    <message>
        <source>Objednateľné množstvo: %2</source>
        <translation>Bestellbare Menge: %2</translation>
    </message>
    <message>
        <source>Objednávky tohto zamestnanca nespravujete.</source>
        <translation>Sie verwalten die Bestellungen dieses Mitarbeiters nicht.</translation>
    </message>
    <message>
        <source>Chyba databázy</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Nepodarilo sa uložiť objednávku!</source>
        <translation>Die Bestellung konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa skontrolovať limit!</source>
        <translation>Das Limit konnte nicht geprüft werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa zrušiť objednávku!</source>
        <translation>Die Bestellung konnte nicht storniert werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa pridať objednávku!</source>
        <translation>Die Bestellung konnte nicht hinzugefügt werden!</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Tvorba/úprava objednávky</source>
        <translation>Bestellung anlegen/bearbeiten</translation>
    </message>
    <message>
        <source>&lt;font color= #cc0001&gt;Pozor, snažíte sa vytvoriť objednávku na starý dátum!&lt;/font&gt;</source>
        <translation>&lt;font color= #cc0001&gt;Achtung, Sie erstellen eine Bestellung für ein vergangenes Datum!&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Objednávka - %1 - %2 - %3</source>
        <translation>Bestellung - %1 - %2 - %3</translation>
    </message>
</context>
<context>
    <name>OrderModel</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>počet</source>
        <translation>Anzahl</translation>
    </message>
</context>
<context>
    <name>OrderableRepository</name>
    <message>
        <source>Nepodarilo sa načítať objednávateľnú položku!</source>
        <translation>Die Menüposition konnte nicht geladen werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa načítať objednávateľné položky!</source>
        <translation>Die Menüpositionen konnten nicht geladen werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa pridať objednávateľnú položku!</source>
        <translation>Die Menüposition konnte nicht hinzugefügt werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa upraviť objednávateľnú položku!</source>
        <translation>Die Menüposition konnte nicht geändert werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa zmazať objednávateľnú položku! Skúste najprv zmazať všetky objednávky tejto položky.</source>
        <translation>Die Menüposition konnte nicht gelöscht werden! Löschen Sie zuerst ihre Bestellungen.</translation>
    </message>
    <message>
        <source>Nepodarilo sa uzamknúť objednávateľná položky!</source>
        <translation>Die Menüpositionen konnten nicht gesperrt werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa načítať prvý dátum objednávateľnej položky!</source>
        <translation>Das erste Menüdatum konnte nicht geladen werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa načítať posledný dátum objednávateľnej položky!</source>
        <translation>Das letzte Menüdatum konnte nicht geladen werden!</translation>
    </message>
    <message>
        <source>Chyba databázy</source>
        <translation>Datenbankfehler</translation>
    </message>
</context>
<context>
    <name>PeopleComboboxDialog</name>
    <message>
        <source>Filter zamestnanca</source>
        <translation>Mitarbeiterfilter</translation>
    </message>
    <message>
        <source>Filter - zamestnanec</source>
        <translation>Filter - Mitarbeiter</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Potvrdiť</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>PeopleModel</name>
    <message>
        <source>neurčito</source>
        <translation>unbefristet</translation>
    </message>
    <message>
        <source>uid</source>
        <translation>uid</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>SegmentModel</name>
    <message>
        <source>ID segmentu</source>
        <translation>Ausgabe-ID</translation>
    </message>
    <message>
        <source>Názov segmentu</source>
        <translation>Name der Ausgabe</translation>
    </message>
    <message>
        <source>Začiatok segmentu</source>
        <translation>Beginn der Ausgabe</translation>
    </message>
    <message>
        <source>Pozícia segmentu</source>
        <translation>Position der Ausgabe</translation>
    </message>
</context>
<context>
    <name>SegmentRepository</name>
    <message>
        <source>Nepodarilo sa načítať typ výdaja!</source>
        <translation>Die Ausgabe konnte nicht geladen werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa pridať typ výdaja!</source>
        <translation>Die Ausgabe konnte nicht hinzugefügt werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa upraviť typ výdaja!</source>
        <translation>Die Ausgabe konnte nicht geändert werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa zmazať typ výdaja! Skúste najprv zmazať všetky priradené objednávateľné položky ku typu výdaja.</source>
        <translation>Die Ausgabe konnte nicht gelöscht werden! Löschen Sie zuerst ihre Menüpositionen.</translation>
    </message>
    <message>
        <source>Nepodarilo sa posunúť typ výdaja!</source>
        <translation>Die Ausgabe konnte nicht verschoben werden!</translation>
    </message>
    <message>
        <source>Chyba databázy</source>
        <translation>Datenbankfehler</translation>
    </message>
</context>
<context>
    <name>SettingsRepository</name>
    <message>
        <source>Nepodarilo sa načítať nastavenie!</source>
        <translation>Die Einstellung konnte nicht geladen werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa uložiť nastavenie!</source>
        <translation>Die Einstellung konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Chyba databázy</source>
        <translation>Datenbankfehler</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Zrušenie limitu počtu objednávok</source>
        <translation>Bestelllimits ausschalten</translation>
    </message>
    <message>
        <source>Zakázaním limitu počtu objednávok sa vymažú všetky nastavené limity na jedlách v menu.

Naozaj si to prajete?</source>
        <translation>Das Deaktivieren der Bestelllimits löscht alle Limits der Menüpositionen.

Möchten Sie das wirklich?</translation>
    </message>
    <message>
        <source>Existujúce limity sa nepodarilo vymazať!</source>
        <translation>Die bestehenden Limits konnten nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>Zmazanie Segmentu!</source>
        <translation>Ausgabe löschen!</translation>
    </message>
    <message>
        <source>Naozaj chcete zmazať segment </source>
        <translation>Möchten Sie die Ausgabe wirklich löschen: </translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Nastavenia</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Počet týždňov menu zobrazených dopredu</source>
        <translation>Im Voraus angezeigte Menüwochen</translation>
    </message>
    <message>
        <source>Zobrazené dni v menu</source>
        <translation>Im Menü angezeigte Tage</translation>
    </message>
    <message>
        <source>Pondelok</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Utorok</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Streda</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Štvrtok</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Piatok</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Sobota</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Nedeľa</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Typy výdajov</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Pridať</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Zmazať</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Upraviť</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Obmedzenia objednávania</source>
        <translation>Bestellbeschränkungen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Bez obmedzení&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Zamestnanci si môžu objednávať jedlá bez obmedzení, nie sú limitovaní počtom kusov jedál alebo typmi výdaju.&lt;/p&gt;&lt;p&gt;Príklad: Ak využívate typ výdaju obed a večeru, zamestnanci si môžu objednať napríklad dve polievky a hlavné jedlo na obed a ešte k tomu dve hlavné jedlá na večeru.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Jeden kus na typy výdaja&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Zamestnanci si môžu objednať po jednom kuse z každého typu jedla vo viacerých typoch výdaja.&lt;/p&gt;&lt;p&gt;Príklad: Ak využívate typ výdaju obed a večeru, zamestnanci si môžu objednať jednu polievku a jedno hlavné jedlo z obeda, a zároveň jednu polievku a jedno hlavné jedlo aj z večere. Maximálny počet na typ jedla (polievka, hlavné jedlo) je 1 kus v každom type výdaja (obed, večera).&lt;/p&gt;&lt;p&gt;&lt;b&gt;Jeden kus na deň&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Zamestnanci si môžu objednať len jeden kus jedla na deň.&lt;/p&gt;&lt;p&gt;Príklad: Ak využívate typ výdaju obed a večeru, zamestnanci si môžu objednať jednu polievku a jedno hlavné jedlo buď z obeda alebo z večere.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Ohne Beschränkung&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Mitarbeiter können Speisen ohne Beschränkung der Stückzahl oder der Ausgaben bestellen.&lt;/p&gt;&lt;p&gt;Beispiel: Bei Mittag- und Abendessen kann ein Mitarbeiter zwei Suppen und ein Hauptgericht zum Mittag und zwei weitere Hauptgerichte zum Abend bestellen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ein Stück pro Ausgabe&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Mitarbeiter können je Ausgabe ein Stück jedes Speisetyps bestellen.&lt;/p&gt;&lt;p&gt;Beispiel: Bei Mittag- und Abendessen kann ein Mitarbeiter eine Suppe und ein Hauptgericht zum Mittag und eine Suppe und ein Hauptgericht zum Abend bestellen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Ein Stück pro Tag&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Mitarbeiter können nur ein Stück jedes Speisetyps pro Tag bestellen.&lt;/p&gt;&lt;p&gt;Beispiel: Bei Mittag- und Abendessen kann ein Mitarbeiter eine Suppe und ein Hauptgericht entweder zum Mittag oder zum Abend bestellen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bez obmedzení</source>
        <translation>Ohne Beschränkung</translation>
    </message>
    <message>
        <source>Jeden kus na typy výdaja</source>
        <translation>Ein Stück pro Ausgabe</translation>
    </message>
    <message>
        <source>Jeden kus na deň</source>
        <translation>Ein Stück pro Tag</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Povolením limitu počtu objednávok získate možnosť nastaviť pri vytváraní denného menu maximálny počet všetkých objednávok na jedlo v daný deň.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Mit Bestelllimits kann im Tagesmenü die Gesamtzahl der Bestellungen einer Speise an diesem Tag begrenzt werden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>povoliť limit počtu objednávok</source>
        <translation>Bestelllimits erlauben</translation>
    </message>
    <message>
        <source>background-color: white</source>
        <translation>background-color: white</translation>
    </message>
</context>
<context>
    <name>SupplierModel</name>
    <message>
        <source>- všetci dodávatelia -</source>
        <translation>- alle Lieferanten -</translation>
    </message>
    <message>
        <source> dní pred výdajom.</source>
        <translation> Tage vor der Ausgabe.</translation>
    </message>
</context>
<context>
    <name>SupplierRepository</name>
    <message>
        <source>Nepodarilo sa načítať dodávateľa!</source>
        <translation>Der Lieferant konnte nicht geladen werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa pridať dodávateľa!</source>
        <translation>Der Lieferant konnte nicht hinzugefügt werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa upraviť dodávateľa!</source>
        <translation>Der Lieferant konnte nicht geändert werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa uložiť dodávateľa!</source>
        <translation>Der Lieferant konnte nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa zmazať dodávateľa! Skúste najprv zrušiť priradenie strediska a zmazať jedlá priradené dodávateľovi.</source>
        <translation>Der Lieferant konnte nicht gelöscht werden! Heben Sie zuerst die Zuordnung zu Kostenstellen auf und löschen Sie seine Speisen.</translation>
    </message>
    <message>
        <source>Nepodarilo sa pridať kontrolný mail strediska!</source>
        <translation>Die Kontroll-E-Mail der Kostenstelle konnte nicht hinzugefügt werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa upraviť kontrolný mail strediska!</source>
        <translation>Die Kontroll-E-Mail der Kostenstelle konnte nicht geändert werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa zmazať kontrolný mail strediska!</source>
        <translation>Die Kontroll-E-Mail der Kostenstelle konnte nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa pridať mail dodávateľa!</source>
        <translation>Die E-Mail des Lieferanten konnte nicht hinzugefügt werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa upraviť mail dodávateľa!</source>
        <translation>Die E-Mail des Lieferanten konnte nicht geändert werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa zmazať maily dodávateľa!</source>
        <translation>Die E-Mails des Lieferanten konnten nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa priradiť dodávateľa k stredisku!</source>
        <translation>Der Lieferant konnte der Kostenstelle nicht zugeordnet werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa zrušiť priradenie dodávateľa k stredisku!</source>
        <translation>Die Zuordnung des Lieferanten zur Kostenstelle konnte nicht aufgehoben werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa pridať čas odosielania emailov dodávatelovi.</source>
        <translation>Die Versandzeit konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Nepodarilo sa upraviť čas odosielania emailov dodávatelovi.</source>
        <translation>Die Versandzeit konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>Nepodarilo sa načítať  čas odosielania emailov dodávatelovi.</source>
        <translation>Die Versandzeit konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Nepodarilo sa zrušiť čas odosielania emailov dodávatelovi.</source>
        <translation>Die Versandzeit konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Nepodarilo sa zrušiť časy odosielania emailov dodávatelovi.</source>
        <translation>Die Versandzeiten konnten nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Chyba databázy</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Nepodarilo sa načítať časy odosielania emailov dodávatelovi.</source>
        <translation>Die Versandzeiten der Lieferanten-E-Mails konnten nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>SupplierWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Názov Strediska</source>
        <translation>Name der Niederlassung</translation>
    </message>
    <message>
        <source>Strediská :</source>
        <translation>Niederlassungen:</translation>
    </message>
    <message>
        <source>Názov dodávateľa</source>
        <translation>Name des Lieferanten</translation>
    </message>
    <message>
        <source>Dodávatelia : </source>
        <translation>Lieferanten: </translation>
    </message>
    <message>
        <source>+ Pridať dodávatela</source>
        <translation>+ Lieferant hinzufügen</translation>
    </message>
    <message>
        <source>Kontrolné emaily : </source>
        <translation>Kontroll-E-Mails: </translation>
    </message>
    <message>
        <source>Pridať email</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Upraviť email</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Zmazať email</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Popis : </source>
        <translation>Beschreibung: </translation>
    </message>
    <message>
        <source>Skratka : </source>
        <translation>Kürzel: </translation>
    </message>
    <message>
        <source>Emaily dodávateľa : </source>
        <translation>Lieferanten-E-Mails: </translation>
    </message>
    <message>
        <source>Objednávanie do :</source>
        <translation>Bestellung bis:</translation>
    </message>
    <message>
        <source>dní pred výdajom</source>
        <translation>Tage vor der Ausgabe</translation>
    </message>
    <message>
        <source>Odosielanie mailov :</source>
        <translation>E-Mail-Versand:</translation>
    </message>
    <message>
        <source>Upraviť dodávateľa</source>
        <translation>Lieferant bearbeiten</translation>
    </message>
    <message>
        <source>Email: </source>
        <translation>E-Mail: </translation>
    </message>
    <message>
        <source>Pridanie kontrolného emailu</source>
        <translation>Kontroll-E-Mail hinzufügen</translation>
    </message>
    <message>
        <source>Úprava kontrolného emailu</source>
        <translation>Kontroll-E-Mail bearbeiten</translation>
    </message>
    <message>
        <source>Naozaj chcete zmazať mail </source>
        <translation>Möchten Sie die E-Mail wirklich löschen: </translation>
    </message>
    <message>
        <source>Zmazanie kontrolného mailu!</source>
        <translation>Kontroll-E-Mail löschen!</translation>
    </message>
</context>
<context>
    <name>TypeModel</name>
    <message>
        <source>ID druhu jedla</source>
        <translation>Speisetyp-ID</translation>
    </message>
    <message>
        <source>Typ jedla</source>
        <translation>Speisetyp</translation>
    </message>
</context>
<context>
    <name>TypeRepository</name>
    <message>
        <source>Nepodarilo sa načítať typ jedla !</source>
        <translation>Der Speisetyp konnte nicht geladen werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa pridať typ jedla !</source>
        <translation>Der Speisetyp konnte nicht hinzugefügt werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa upraviť typ jedla !</source>
        <translation>Der Speisetyp konnte nicht geändert werden!</translation>
    </message>
    <message>
        <source>Nepodarilo sa zmazať typ jedla ! Skúste pred zmazaním typu jedla najprv zmazať všetky jedlá tohoto typu.</source>
        <translation>Der Speisetyp konnte nicht gelöscht werden! Löschen Sie zuerst die Speisen dieses Typs.</translation>
    </message>
    <message>
        <source>Chyba databázy</source>
        <translation>Datenbankfehler</translation>
    </message>
</context>
</TS>
