<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>DialogModifyPanel</name>
    <message>
        <source>Modify IP address</source>
        <translation>IP-Adresse ändern</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>Kestrum - manager for ZKTeco Panelo-x00 controlers (ver. 2020.3)</source>
        <translation>Kestrum - Verwaltung der ZKTeco-Steuerungen Panelo-x00 (Ver. 2020.3)</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>TCP Port:</source>
        <translation>TCP-Port:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>communication password</source>
        <translation>Kommunikationspasswort</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Search the Access control Pannel(s) in LAN</source>
        <translation>Zutrittssteuerungen im LAN suchen</translation>
    </message>
    <message>
        <source>Search and Modify IP</source>
        <translation>Suchen und IP ändern</translation>
    </message>
    <message>
        <source>Use network interface:</source>
        <translation>Netzwerkschnittstelle:</translation>
    </message>
    <message>
        <source>&lt;all&gt; (broadcast: 255.255.255.255)</source>
        <translation>&lt;alle&gt; (Broadcast: 255.255.255.255)</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Lock driver time length</source>
        <translation>Öffnungsdauer der Schlösser</translation>
    </message>
    <message>
        <source>The value range is 0 to 255.
0: Normal closed
255: Normal open
1 to 254: Door-opening duration in seconds</source>
        <translation>Wertebereich 0 bis 255.
0: normal geschlossen
255: normal offen
1 bis 254: Öffnungsdauer der Tür in Sekunden</translation>
    </message>
    <message>
        <source>Door 1</source>
        <translation>Tür 1</translation>
    </message>
    <message>
        <source>Door 2</source>
        <translation>Tür 2</translation>
    </message>
    <message>
        <source>Door 3</source>
        <translation>Tür 3</translation>
    </message>
    <message>
        <source>Door 4</source>
        <translation>Tür 4</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Device time:</source>
        <translation>Gerätezeit:</translation>
    </message>
    <message>
        <source>PC time:</source>
        <translation>PC-Zeit:</translation>
    </message>
    <message>
        <source>Set Device Time</source>
        <translation>Gerätezeit setzen</translation>
    </message>
    <message>
        <source>Set time in device to PC time</source>
        <translation>Die Zeit des Geräts auf die PC-Zeit setzen</translation>
    </message>
    <message>
        <source>RAW GET / SET parameters</source>
        <translation>Parameter direkt lesen / schreiben</translation>
    </message>
    <message>
        <source>Parameter:</source>
        <translation>Parameter:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>SCHREIBEN</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Automaticaly get parameter value on parameter change</source>
        <translation>Den Wert beim Wechsel des Parameters automatisch lesen</translation>
    </message>
    <message>
        <source>DATA</source>
        <translation>DATEN</translation>
    </message>
    <message>
        <source>Data of the internal device database</source>
        <translation>Daten der internen Gerätedatenbank</translation>
    </message>
    <message>
        <source>GET ALL DATA</source>
        <translation>ALLE DATEN LESEN</translation>
    </message>
    <message>
        <source>Get Users, Authorize and Timezone data</source>
        <translation>Benutzer, Berechtigungen und Zeitzonen lesen</translation>
    </message>
    <message>
        <source>RT Log</source>
        <translation>Echtzeitprotokoll</translation>
    </message>
    <message>
        <source>Realtime event records:</source>
        <translation>Ereignisse in Echtzeit:</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>Timezones</source>
        <translation>Zeitzonen</translation>
    </message>
    <message>
        <source>RAW Read / Write / Delete</source>
        <translation>Direkt lesen / schreiben / löschen</translation>
    </message>
    <message>
        <source>Table:</source>
        <translation>Tabelle:</translation>
    </message>
    <message>
        <source>user</source>
        <translation>user</translation>
    </message>
    <message>
        <source>userauthorize</source>
        <translation>userauthorize</translation>
    </message>
    <message>
        <source>timezone</source>
        <translation>timezone</translation>
    </message>
    <message>
        <source>transaction</source>
        <translation>transaction</translation>
    </message>
    <message>
        <source>holiday</source>
        <translation>holiday</translation>
    </message>
    <message>
        <source>firstcard</source>
        <translation>firstcard</translation>
    </message>
    <message>
        <source>multicard</source>
        <translation>multicard</translation>
    </message>
    <message>
        <source>inoutfun</source>
        <translation>inoutfun</translation>
    </message>
    <message>
        <source>Fields:</source>
        <translation>Felder:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;FieldNames&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Field name list; the multiple fields are separated by semicolons; &apos;*&apos; indicates all fields.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Feldnamen&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Liste der Feldnamen; mehrere Felder werden durch Semikolons getrennt; &apos;*&apos; steht für alle Felder.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The conditions of reading the data; the character string in the format of “field name, operator, value” can support multiple conditions, which are separated by commas; &lt;/p&gt;&lt;p&gt;for example:&lt;/p&gt;&lt;p&gt;&amp;lt;Field name&amp;gt;=&amp;lt;Value&amp;gt;(no space is allowed at two sides of = )&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bedingungen für das Lesen der Daten; der Text im Format „Feldname, Operator, Wert“ kann mehrere Bedingungen enthalten, die durch Kommas getrennt werden; &lt;/p&gt;&lt;p&gt;zum Beispiel:&lt;/p&gt;&lt;p&gt;&amp;lt;Feldname&amp;gt;=&amp;lt;Wert&amp;gt;(keine Leerzeichen beiderseits von = )&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Get Device Data</source>
        <translation>Gerätedaten lesen</translation>
    </message>
    <message>
        <source>Get Data Count</source>
        <translation>Anzahl lesen</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Daten:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data record; the data is expressed in a text format; the multiple records are separated by\ r\n, &lt;/p&gt;&lt;p&gt;and the “Field=Value” pairs are separated by\t .&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Datensatz in Textform; mehrere Datensätze werden getrennt durch\ r\n, &lt;/p&gt;&lt;p&gt;die Paare „Feld=Wert“ durch\t .&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Set Device Data</source>
        <translation>Gerätedaten schreiben</translation>
    </message>
    <message>
        <source>Delete Device Data</source>
        <translation>Gerätedaten löschen</translation>
    </message>
    <message>
        <source>Auto Get Data</source>
        <translation>Danach automatisch lesen</translation>
    </message>
    <message>
        <source>Automaticaly get data after success SET or DELETE</source>
        <translation>Die Daten nach erfolgreichem Schreiben oder Löschen automatisch lesen</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Door control</source>
        <translation>Türsteuerung</translation>
    </message>
    <message>
        <source>Door 1.</source>
        <translation>Tür 1.</translation>
    </message>
    <message>
        <source>Normal open</source>
        <translation>Dauerhaft offen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Opening duration</source>
        <translation>Öffnungsdauer</translation>
    </message>
    <message>
        <source>open</source>
        <translation>öffnen</translation>
    </message>
    <message>
        <source>DSS:</source>
        <translation>Sensor:</translation>
    </message>
    <message>
        <source>Alarm:</source>
        <translation>Alarm:</translation>
    </message>
    <message>
        <source>Door 2.</source>
        <translation>Tür 2.</translation>
    </message>
    <message>
        <source>Door 3.</source>
        <translation>Tür 3.</translation>
    </message>
    <message>
        <source>Door 4.</source>
        <translation>Tür 4.</translation>
    </message>
    <message>
        <source>RAW (direct) control device</source>
        <translation>Gerät direkt steuern</translation>
    </message>
    <message>
        <source>Operation:</source>
        <translation>Vorgang:</translation>
    </message>
    <message>
        <source>Output operation</source>
        <translation>Ausgang schalten</translation>
    </message>
    <message>
        <source>Cancel alarm</source>
        <translation>Alarm aufheben</translation>
    </message>
    <message>
        <source>Restart device</source>
        <translation>Gerät neu starten</translation>
    </message>
    <message>
        <source>Enable / disable normal open state</source>
        <translation>Daueröffnung ein / aus</translation>
    </message>
    <message>
        <source>Param1:</source>
        <translation>Param1:</translation>
    </message>
    <message>
        <source>Param2:</source>
        <translation>Param2:</translation>
    </message>
    <message>
        <source>Param3:</source>
        <translation>Param3:</translation>
    </message>
    <message>
        <source>SUBMIT</source>
        <translation>AUSFÜHREN</translation>
    </message>
    <message>
        <source>RAW Real time status</source>
        <translation>Zustand in Echtzeit</translation>
    </message>
    <message>
        <source>Door status (DSS): </source>
        <translation>Türzustand (Sensor): </translation>
    </message>
    <message>
        <source>Alarm status:</source>
        <translation>Alarmzustand:</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Pin</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Event Type</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Verification</source>
        <translation>Verifizierung</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Network Mask</source>
        <translation>Netzmaske</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Connect to device %1 on port %2 %3</source>
        <translation>Verbindung zum Gerät %1 auf Port %2 %3</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <translation>ERFOLGREICH</translation>
    </message>
    <message>
        <source>FAILED!</source>
        <translation>FEHLGESCHLAGEN!</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <translation>FEHLER: %1</translation>
    </message>
    <message>
        <source>Can&apos;t load Pull SDK Version!</source>
        <translation>Die Version der Panel-Bibliothek ist nicht verfügbar!</translation>
    </message>
    <message>
        <source>Pull SDK Ver.: %1</source>
        <translation>Panel-Bibliothek Ver.: %1</translation>
    </message>
    <message>
        <source>GET Parameter SUCCESS - &apos;%1&apos;</source>
        <translation>Parameter gelesen - &apos;%1&apos;</translation>
    </message>
    <message>
        <source>GET Parameter &apos;%1&apos; FAILED - error: %2</source>
        <translation>Lesen des Parameters &apos;%1&apos; FEHLGESCHLAGEN - Fehler: %2</translation>
    </message>
    <message>
        <source>SET Parameter &apos;%1&apos; SUCCESS</source>
        <translation>Parameter &apos;%1&apos; geschrieben</translation>
    </message>
    <message>
        <source>SET Parameter &apos;%1&apos; FAILED - error: %2</source>
        <translation>Schreiben des Parameters &apos;%1&apos; FEHLGESCHLAGEN - Fehler: %2</translation>
    </message>
    <message>
        <source>SET Device time to %1 SUCCESS</source>
        <translation>Gerätezeit auf %1 gesetzt</translation>
    </message>
    <message>
        <source>SET Device time to %1 FAILED!</source>
        <translation>Setzen der Gerätezeit auf %1 FEHLGESCHLAGEN!</translation>
    </message>
    <message>
        <source>Control Door %1 (door state: %2) SUCESS</source>
        <translation>Tür %1 gesteuert (Zustand: %2)</translation>
    </message>
    <message>
        <source>Control Door %1 (door state: %2) FAILED! API ERROR: %3</source>
        <translation>Steuerung der Tür %1 (Zustand: %2) FEHLGESCHLAGEN! Fehler: %3</translation>
    </message>
    <message>
        <source>Door number or auxiliary output number (based on Param2)</source>
        <translation>Nummer der Tür oder des Hilfsausgangs (nach Param2)</translation>
    </message>
    <message>
        <source>1: Door ouptput
2: auxiliary output
（the address type of output operation）</source>
        <translation>1: Türausgang
2: Hilfsausgang
（Art des geschalteten Ausgangs）</translation>
    </message>
    <message>
        <source>0: disable
255: normal open state
1~254: normal open of the duration of normal open [seconds]
（If Param2 is set to not zero, the value of Param3 makes sense）</source>
        <translation>0: aus
255: dauerhaft offen
1~254: offen für so viele Sekunden
（Param3 gilt nur, wenn Param2 nicht null ist）</translation>
    </message>
    <message>
        <source>Door number</source>
        <translation>Türnummer</translation>
    </message>
    <message>
        <source>0: disable
1: enable</source>
        <translation>0: aus
1: ein</translation>
    </message>
    <message>
        <source>Control Device SUCESS (operation: %1, param1: %2, param2: %3, param3: %4)</source>
        <translation>Gerät gesteuert (Vorgang: %1, Param1: %2, Param2: %3, Param3: %4)</translation>
    </message>
    <message>
        <source>Control Device (operation: %1, param1: %2, param2: %3, param3: %4)FAILED! API ERROR: %5</source>
        <translation>Steuerung des Geräts (Vorgang: %1, Param1: %2, Param2: %3, Param3: %4) FEHLGESCHLAGEN! Fehler: %5</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>nicht eingerichtet</translation>
    </message>
    <message>
        <source>door closed</source>
        <translation>Tür geschlossen</translation>
    </message>
    <message>
        <source>door OPEN</source>
        <translation>Tür OFFEN</translation>
    </message>
    <message>
        <source>no alarm</source>
        <translation>kein Alarm</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALARM</translation>
    </message>
    <message>
        <source>door opening timeout</source>
        <translation>Tür zu lange offen</translation>
    </message>
    <message>
        <source>ALARM &amp; opening timeout</source>
        <translation>ALARM &amp; zu lange offen</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>GET DATA SUCCESS</source>
        <translation>DATEN GELESEN</translation>
    </message>
    <message>
        <source>GET user data FAILED - error: %1</source>
        <translation>Lesen der Benutzer FEHLGESCHLAGEN - Fehler: %1</translation>
    </message>
    <message>
        <source>GET authorize data FAILED - error: %1</source>
        <translation>Lesen der Berechtigungen FEHLGESCHLAGEN - Fehler: %1</translation>
    </message>
    <message>
        <source>GET timezone data FAILED - error: %1</source>
        <translation>Lesen der Zeitzonen FEHLGESCHLAGEN - Fehler: %1</translation>
    </message>
    <message>
        <source>GET RAW data FAILED - error: %1</source>
        <translation>Direktes Lesen FEHLGESCHLAGEN - Fehler: %1</translation>
    </message>
    <message>
        <source>GET RAW DATA SUCCESS</source>
        <translation>DATEN DIREKT GELESEN</translation>
    </message>
    <message>
        <source>SET DATA SUCCESS</source>
        <translation>DATEN GESCHRIEBEN</translation>
    </message>
    <message>
        <source>SET data FAILED - error: %1</source>
        <translation>Schreiben der Daten FEHLGESCHLAGEN - Fehler: %1</translation>
    </message>
    <message>
        <source>DELETE data refused - give at least one &quot;Field=Value&quot; condition (without one every record of the table would be deleted)</source>
        <translation>Löschen abgelehnt - mindestens eine Bedingung &quot;Feld=Wert&quot; angeben (ohne sie würde jeder Datensatz der Tabelle gelöscht)</translation>
    </message>
    <message>
        <source>DELETE data FAILED - error: %1</source>
        <translation>Löschen der Daten FEHLGESCHLAGEN - Fehler: %1</translation>
    </message>
    <message>
        <source>DELETE DATA SUCCESS</source>
        <translation>DATEN GELÖSCHT</translation>
    </message>
    <message>
        <source>Data count for table &apos;%1&apos; and filter &apos;%2&apos; is: %3</source>
        <translation>Anzahl der Datensätze der Tabelle &apos;%1&apos; mit dem Filter &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>Searching for devices, please wait..</source>
        <translation>Geräte werden gesucht, bitte warten..</translation>
    </message>
    <message>
        <source>API Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Search finished - found 0 devices (received message: %1)</source>
        <translation>Suche beendet - 0 Geräte gefunden (empfangene Nachricht: %1)</translation>
    </message>
    <message>
        <source>Search finished - found %1 device(s)</source>
        <translation>Suche beendet - %1 Gerät(e) gefunden</translation>
    </message>
    <message>
        <source>The panel&apos;s MAC address &apos;%1&apos; is not valid.</source>
        <translation>Die MAC-Adresse &apos;%1&apos; des Geräts ist ungültig.</translation>
    </message>
    <message>
        <source>The IP address &apos;%1&apos; is not valid.</source>
        <translation>Die IP-Adresse &apos;%1&apos; ist ungültig.</translation>
    </message>
    <message>
        <source>The subnet mask &apos;%1&apos; is not valid.</source>
        <translation>Die Subnetzmaske &apos;%1&apos; ist ungültig.</translation>
    </message>
    <message>
        <source>The gateway &apos;%1&apos; is not valid.</source>
        <translation>Das Gateway &apos;%1&apos; ist ungültig.</translation>
    </message>
    <message>
        <source>Modify panel %1</source>
        <translation>Gerät %1 ändern</translation>
    </message>
    <message>
        <source>Modify parameters for panel %1 refused: %2</source>
        <translation>Änderung für das Gerät %1 abgelehnt: %2</translation>
    </message>
    <message>
        <source>Modifying parameters for panel %1, please wait..</source>
        <translation>Die Einstellungen des Geräts %1 werden geändert, bitte warten..</translation>
    </message>
    <message>
        <source>Modify parameters for panel %1 FAILED! API Error: %2</source>
        <translation>Änderung für das Gerät %1 FEHLGESCHLAGEN! Fehler: %2</translation>
    </message>
    <message>
        <source>Modify parameters for panel %1 SUCCESS</source>
        <translation>Einstellungen des Geräts %1 geändert</translation>
    </message>
</context>
</TS>
