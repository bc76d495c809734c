<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ConfiguredUnitsDialog</name>
    <message>
        <source>Address %1 was also set up earlier on %2</source>
        <translation>Adresse %1 wurde schon früher am %2 eingerichtet</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Set Up Earlier Today</source>
        <translation>Heute schon eingerichtet</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baud</source>
        <translation>Baud</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parität</translation>
    </message>
    <message>
        <source>Time-out</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Alternate Mode</source>
        <translation>Alternativer Modus</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Configured Units</source>
        <translation>Eingerichtete Geräte</translation>
    </message>
    <message>
        <source>Record: %1</source>
        <translation>Protokoll: %1</translation>
    </message>
    <message>
        <source>Configured units</source>
        <translation>Eingerichtete Geräte</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>Sortieren &amp;nach:</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>Neueste zuerst</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Älteste zuerst</translation>
    </message>
    <message>
        <source>&amp;Save As CSV...</source>
        <translation>Als CSV &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Reading the record...</source>
        <translation>Protokoll wird gelesen...</translation>
    </message>
    <message>
        <source>Reading the record, newest first: %1 of %2 MB, %3 units so far</source>
        <translation>Protokoll wird gelesen, neueste zuerst: %1 von %2 MB, bisher %3 Geräte</translation>
    </message>
    <message>
        <source>No units set up yet: every &quot;Send Configuration&quot; adds a row here.</source>
        <translation>Noch keine Geräte eingerichtet: jedes „Konfiguration senden“ fügt hier eine Zeile hinzu.</translation>
    </message>
    <message>
        <source>Unable to write to %1 (%2): choose another file</source>
        <translation>%1 kann nicht geschrieben werden (%2): andere Datei wählen</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>Saved %1 units to %2</source>
        <translation>%1 Geräte in %2 gespeichert</translation>
    </message>
    <message>
        <source>Save As CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>ein FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>%1 is %2, not a settings file</source>
        <translation>%1 ist %2, keine Einstellungsdatei</translation>
    </message>
    <message>
        <source>%1 kept changing while it was read (another program keeps rewriting it), so its stored values could not be read</source>
        <translation>%1 hat sich beim Lesen ständig geändert (ein anderes Programm schreibt sie laufend neu), daher konnten die gespeicherten Werte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>%1 kann nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>another program held the settings file&apos;s lock for %1 s; nothing was written</source>
        <translation>ein anderes Programm hielt die Sperre der Einstellungsdatei %1 s lang; nichts wurde geschrieben</translation>
    </message>
</context>
<context>
    <name>JumperPage</name>
    <message>
        <source> &quot;KOV&quot; Operating Mode Jumper Setting Wizard  </source>
        <translation> „KOV“-Jumper-Assistent für die Betriebsart  </translation>
    </message>
    <message>
        <source>SELECT UNIT</source>
        <translation>GERÄT</translation>
    </message>
    <message>
        <source>VORDA</source>
        <translation>VORDA</translation>
    </message>
    <message>
        <source>MERIDANT</source>
        <translation>MERIDANT</translation>
    </message>
    <message>
        <source>BELTRO </source>
        <translation>BELTRO </translation>
    </message>
    <message>
        <source>QUORDA </source>
        <translation>QUORDA </translation>
    </message>
    <message>
        <source> VORDA SOFTWARE JUMPERS</source>
        <translation> VORDA SOFTWARE-JUMPER</translation>
    </message>
    <message>
        <source> RS-422/485 Operational Jumper Settings </source>
        <translation> RS-422/485-Jumper für den Betrieb </translation>
    </message>
    <message>
        <source>2 - WIRE</source>
        <translation>2-DRAHT</translation>
    </message>
    <message>
        <source>4 - WIRE</source>
        <translation>4-DRAHT</translation>
    </message>
    <message>
        <source>J5 - A POSITON</source>
        <translation>J5 - POSITION A</translation>
    </message>
    <message>
        <source>J6 - B POSITON</source>
        <translation>J6 - POSITION B</translation>
    </message>
    <message>
        <source>J19 - REMOVED</source>
        <translation>J19 - OFFEN</translation>
    </message>
    <message>
        <source>J20 - REMOVED</source>
        <translation>J20 - OFFEN</translation>
    </message>
    <message>
        <source>J24 - A POSITON</source>
        <translation>J24 - POSITION A</translation>
    </message>
    <message>
        <source>J25 - B POSITON</source>
        <translation>J25 - POSITION B</translation>
    </message>
    <message>
        <source>CHx J1 - J4  (IIRR)* - COMPUTER MODE</source>
        <translation>CHx J1 - J4  (IIRR)* - COMPUTER-MODUS</translation>
    </message>
    <message>
        <source>* I = Jumper Installed ;  R = Jumper Removed</source>
        <translation>* I = Jumper gesteckt ;  R = Jumper offen</translation>
    </message>
    <message>
        <source>RS-485 NETWORK OPERATING SPEED</source>
        <translation>RS-485-NETZ: ÜBERTRAGUNGSRATE</translation>
    </message>
    <message>
        <source>J17 - INSTALLED </source>
        <translation>J17 - GESTECKT </translation>
    </message>
    <message>
        <source>J18 - INSTALLED </source>
        <translation>J18 - GESTECKT </translation>
    </message>
    <message>
        <source>MODE: 38400 - 115.2k BAUD</source>
        <translation>MODUS: 38400 - 115.2k BAUD</translation>
    </message>
    <message>
        <source>NOTE! SET TO MATCH INTERNAL EEPROM</source>
        <translation>HINWEIS! PASSEND ZUM INTERNEN EEPROM SETZEN</translation>
    </message>
    <message>
        <source>BAUD RATE SELECTION</source>
        <translation>BAUDRATEN-AUSWAHL</translation>
    </message>
    <message>
        <source> SPECIAL FUNCTION JUMPERS </source>
        <translation> JUMPER FÜR SONDERFUNKTIONEN </translation>
    </message>
    <message>
        <source>J20 - INSTALLED NORMAL OPERATION</source>
        <translation>J20 - GESTECKT NORMALBETRIEB</translation>
    </message>
    <message>
        <source>J21 - INSTALLED NO TIMEOUT ON PORT</source>
        <translation>J21 - GESTECKT KEIN PORT-TIMEOUT</translation>
    </message>
    <message>
        <source>J22 - INSTALLED KEEP ALIVE FUNCTION ENABLED</source>
        <translation>J22 - GESTECKT KEEP-ALIVE AKTIV</translation>
    </message>
    <message>
        <source>J23 - INSTALLED HARDWARE PORT ENABLE</source>
        <translation>J23 - GESTECKT PORT PER HARDWARE AN</translation>
    </message>
    <message>
        <source>J26 - INSTALLED FOR EXTERNAL ADDRESS J27-J34</source>
        <translation>J26 - GESTECKT: EXTERNE ADRESSE J27-J34</translation>
    </message>
    <message>
        <source>J27 - ADDRESS JUMPER INSTALLED ADDRESS +128</source>
        <translation>J27 - ADRESSJUMPER GESTECKT ADRESSE +128</translation>
    </message>
    <message>
        <source>J28 - ADDRESS JUMPER INSTALLED ADDRESS +64</source>
        <translation>J28 - ADRESSJUMPER GESTECKT ADRESSE +64</translation>
    </message>
    <message>
        <source>J29 - ADDRESS JUMPER INSTALLED ADDRESS +32</source>
        <translation>J29 - ADRESSJUMPER GESTECKT ADRESSE +32</translation>
    </message>
    <message>
        <source>J30 - ADDRESS JUMPER INSTALLED ADDRESS +16</source>
        <translation>J30 - ADRESSJUMPER GESTECKT ADRESSE +16</translation>
    </message>
    <message>
        <source>J31 - ADDRESS JUMPER INSTALLED ADDRESS +8</source>
        <translation>J31 - ADRESSJUMPER GESTECKT ADRESSE +8</translation>
    </message>
    <message>
        <source>J32 - ADDRESS JUMPER INSTALLED ADDRESS +4</source>
        <translation>J32 - ADRESSJUMPER GESTECKT ADRESSE +4</translation>
    </message>
    <message>
        <source>J33 - ADDRESS JUMPER INSTALLED ADDRESS +2</source>
        <translation>J33 - ADRESSJUMPER GESTECKT ADRESSE +2</translation>
    </message>
    <message>
        <source>J34 - ADDRESS JUMPER INSTALLED ADDRESS +1</source>
        <translation>J34 - ADRESSJUMPER GESTECKT ADRESSE +1</translation>
    </message>
    <message>
        <source>S/W ALT-MODE - TIMEOUTS BEGIN WITH 1ST DATA</source>
        <translation>S/W ALT-MODUS - TIMEOUT AB 1. DATENBYTE</translation>
    </message>
    <message>
        <source>VORDA ONLY CONTACT VESTRANOR IF REQUIRED ON OTHER UNITS</source>
        <translation>NUR VORDA - FÜR ANDERE GERÄTE VESTRANOR FRAGEN</translation>
    </message>
    <message>
        <source> MERIDANT SOFTWARE JUMPERS</source>
        <translation> MERIDANT SOFTWARE-JUMPER</translation>
    </message>
    <message>
        <source>Common RS-232 (Computer/Modem) Settings  </source>
        <translation>Gemeinsame RS-232-Einstellungen (Computer/Modem)  </translation>
    </message>
    <message>
        <source>Computer Mode</source>
        <translation>Computer-Modus</translation>
    </message>
    <message>
        <source>Modem Mode</source>
        <translation>Modem-Modus</translation>
    </message>
    <message>
        <source>J1 - INSTALLED</source>
        <translation>J1 - GESTECKT</translation>
    </message>
    <message>
        <source>J2 - INSTALLED</source>
        <translation>J2 - GESTECKT</translation>
    </message>
    <message>
        <source>J3 - REMOVED</source>
        <translation>J3 - OFFEN</translation>
    </message>
    <message>
        <source>J4 - REMOVED</source>
        <translation>J4 - OFFEN</translation>
    </message>
    <message>
        <source>J6 - B POSITION</source>
        <translation>J6 - POSITION B</translation>
    </message>
    <message>
        <source>J7 - B POSITION</source>
        <translation>J7 - POSITION B</translation>
    </message>
    <message>
        <source>Optional Modem Jumper Configuration  </source>
        <translation>Optionale Modem-Jumper  </translation>
    </message>
    <message>
        <source>Modem - MCU Select</source>
        <translation>Modem - MCU-Auswahl</translation>
    </message>
    <message>
        <source>J6 - A POSITION</source>
        <translation>J6 - POSITION A</translation>
    </message>
    <message>
        <source>J7 - A POSITION</source>
        <translation>J7 - POSITION A</translation>
    </message>
    <message>
        <source>MODEM J1 - J4 </source>
        <translation>MODEM J1 - J4 </translation>
    </message>
    <message>
        <source>MJ1 - REMOVED</source>
        <translation>MJ1 - OFFEN</translation>
    </message>
    <message>
        <source>MJ2 - REMOVED</source>
        <translation>MJ2 - OFFEN</translation>
    </message>
    <message>
        <source>MJ3 - INSTALLED</source>
        <translation>MJ3 - GESTECKT</translation>
    </message>
    <message>
        <source>MJ4 - INSTALLED</source>
        <translation>MJ4 - GESTECKT</translation>
    </message>
    <message>
        <source>MERIDANT Special Function Jumpers  </source>
        <translation>MERIDANT Jumper für Sonderfunktionen  </translation>
    </message>
    <message>
        <source>Checked Box Indicates Installed Jumper</source>
        <translation>Angekreuzt = Jumper gesteckt</translation>
    </message>
    <message>
        <source>J10 - INSTALLED NORMAL OPERATION</source>
        <translation>J10 - GESTECKT NORMALBETRIEB</translation>
    </message>
    <message>
        <source>J11 - INSTALLED NO TIMEOUT ON PORT</source>
        <translation>J11 - GESTECKT KEIN PORT-TIMEOUT</translation>
    </message>
    <message>
        <source>J12 - INSTALLED KEEP ALIVE FUNCTION ENABLED</source>
        <translation>J12 - GESTECKT KEEP-ALIVE AKTIV</translation>
    </message>
    <message>
        <source>J13 - INSTALLED NO INITIALIZATION OF MODEM</source>
        <translation>J13 - GESTECKT KEINE MODEM-INITIALISIERUNG</translation>
    </message>
    <message>
        <source>J14 - INSTALLED BAUD RATE SET BY EEPROM </source>
        <translation>J14 - GESTECKT BAUDRATE AUS EEPROM </translation>
    </message>
    <message>
        <source>J15 - INSTALLED BAUD RATE RESET DISABLED</source>
        <translation>J15 - GESTECKT BAUDRATEN-RESET AUS</translation>
    </message>
    <message>
        <source>J16 - INSTALLED 3 CHARACTER PORT COMMAND</source>
        <translation>J16 - GESTECKT 3-ZEICHEN-PORTBEFEHL</translation>
    </message>
    <message>
        <source>J17 - RESERVED</source>
        <translation>J17 - RESERVIERT</translation>
    </message>
    <message>
        <source>J18 - INSTALLED FOR EXTERNAL ADDRESS J19-J21</source>
        <translation>J18 - GESTECKT: EXTERNE ADRESSE J19-J21</translation>
    </message>
    <message>
        <source>J19 - ADDRESS JUMPER INSTALLED ADDRESS +4</source>
        <translation>J19 - ADRESSJUMPER GESTECKT ADRESSE +4</translation>
    </message>
    <message>
        <source>J20 - ADDRESS JUMPER INSTALLED ADDRESS +2</source>
        <translation>J20 - ADRESSJUMPER GESTECKT ADRESSE +2</translation>
    </message>
    <message>
        <source>J21 - ADDRESS JUMPER INSTALLED ADDRESS +1</source>
        <translation>J21 - ADRESSJUMPER GESTECKT ADRESSE +1</translation>
    </message>
    <message>
        <source> BELTRO SOFTWARE JUMPERS</source>
        <translation> BELTRO SOFTWARE-JUMPER</translation>
    </message>
    <message>
        <source>J7 - INSTALLED NORMAL OPERATION</source>
        <translation>J7 - GESTECKT NORMALBETRIEB</translation>
    </message>
    <message>
        <source>J8 - INSTALLED NO TIMEOUT ON PORT</source>
        <translation>J8 - GESTECKT KEIN PORT-TIMEOUT</translation>
    </message>
    <message>
        <source>J9 - INSTALLED KEEP ALIVE FUNCTION ENABLED</source>
        <translation>J9 - GESTECKT KEEP-ALIVE AKTIV</translation>
    </message>
    <message>
        <source>J10 - INSTALLED BAUD RATE SET BY EEPROM</source>
        <translation>J10 - GESTECKT BAUDRATE AUS EEPROM</translation>
    </message>
    <message>
        <source>J11 - INSTALLED 3 CHARACTER PORT COMMAND</source>
        <translation>J11 - GESTECKT 3-ZEICHEN-PORTBEFEHL</translation>
    </message>
    <message>
        <source>J12 - INSTALLED ATTENTION CHARACTER ENABLE</source>
        <translation>J12 - GESTECKT ATTENTION-ZEICHEN AN</translation>
    </message>
    <message>
        <source>J13 - INSTALLED DISABLE BROADCAST COMMAND</source>
        <translation>J13 - GESTECKT BROADCAST-BEFEHL AUS</translation>
    </message>
    <message>
        <source>J14 - RESERVED</source>
        <translation>J14 - RESERVIERT</translation>
    </message>
    <message>
        <source>J15 - INSTALLED FOR EXTERNAL ADDRESS J17-J22</source>
        <translation>J15 - GESTECKT: EXTERNE ADRESSE J17-J22</translation>
    </message>
    <message>
        <source>J16 - RESERVED</source>
        <translation>J16 - RESERVIERT</translation>
    </message>
    <message>
        <source>J17 - ADDRESS JUMPER INSTALLED ADDRESS +128</source>
        <translation>J17 - ADRESSJUMPER GESTECKT ADRESSE +128</translation>
    </message>
    <message>
        <source>J18 - ADDRESS JUMPER INSTALLED ADDRESS +64</source>
        <translation>J18 - ADRESSJUMPER GESTECKT ADRESSE +64</translation>
    </message>
    <message>
        <source>J19 - ADDRESS JUMPER INSTALLED ADDRESS +32</source>
        <translation>J19 - ADRESSJUMPER GESTECKT ADRESSE +32</translation>
    </message>
    <message>
        <source>J20 - ADDRESS JUMPER INSTALLED ADDRESS +16</source>
        <translation>J20 - ADRESSJUMPER GESTECKT ADRESSE +16</translation>
    </message>
    <message>
        <source>J21 - ADDRESS JUMPER INSTALLED ADDRESS +8</source>
        <translation>J21 - ADRESSJUMPER GESTECKT ADRESSE +8</translation>
    </message>
    <message>
        <source>J22 - ADDRESS JUMPER INSTALLED ADDRESS +4</source>
        <translation>J22 - ADRESSJUMPER GESTECKT ADRESSE +4</translation>
    </message>
    <message>
        <source>J23 - RESERVED</source>
        <translation>J23 - RESERVIERT</translation>
    </message>
    <message>
        <source>J24 - RESERVED</source>
        <translation>J24 - RESERVIERT</translation>
    </message>
    <message>
        <source>J25 - INSTALLED HARDWARE ENABLE CHANNEL 1</source>
        <translation>J25 - GESTECKT KANAL 1 PER HARDWARE AN</translation>
    </message>
    <message>
        <source>J26 - INSTALLED HARDWARE ENABLE CHANNEL 2</source>
        <translation>J26 - GESTECKT KANAL 2 PER HARDWARE AN</translation>
    </message>
    <message>
        <source>J27 - INSTALLED HARDWARE ENABLE CHANNEL 3</source>
        <translation>J27 - GESTECKT KANAL 3 PER HARDWARE AN</translation>
    </message>
    <message>
        <source>J28 - RESERVED</source>
        <translation>J28 - RESERVIERT</translation>
    </message>
    <message>
        <source>J29 - RESERVED</source>
        <translation>J29 - RESERVIERT</translation>
    </message>
    <message>
        <source> QUORDA SOFTWARE JUMPERS </source>
        <translation> QUORDA SOFTWARE-JUMPER </translation>
    </message>
    <message>
        <source>J28 - INSTALLED HARDWARE ENABLE CHANNEL 4</source>
        <translation>J28 - GESTECKT KANAL 4 PER HARDWARE AN</translation>
    </message>
</context>
<context>
    <name>PlanRowModel</name>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Baud</source>
        <translation>Baud</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>reading the record...</source>
        <translation>Protokoll wird gelesen...</translation>
    </message>
</context>
<context>
    <name>PortMapDialog</name>
    <message>
        <source>Map Ports</source>
        <translation>Ports zuordnen</translation>
    </message>
    <message>
        <source>Choose the device each port name opens. Detected devices are listed; any device path may be typed, or a serial device server&apos;s port as rfc2217://HOST:PORT or tcp://HOST:PORT. A USB adapter keeps its name in another socket.</source>
        <translation>Wählen Sie das Gerät, das jeder Portname öffnet. Erkannte Geräte stehen in der Liste; jeder Gerätepfad kann eingegeben werden, oder der Port eines seriellen Geräteservers als rfc2217://HOST:PORT oder tcp://HOST:PORT. Ein USB-Adapter behält seinen Namen an einer anderen Buchse.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Port&lt;/b&gt;</source>
        <translation>&lt;b&gt;Port&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Device&lt;/b&gt;</source>
        <translation>&lt;b&gt;Gerät&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Now&lt;/b&gt;</source>
        <translation>&lt;b&gt;Jetzt&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Device path that %1 opens</source>
        <translation>Gerätepfad, den %1 öffnet</translation>
    </message>
    <message>
        <source>Whether the device %1 opens is there now</source>
        <translation>Ob das Gerät, das %1 öffnet, jetzt vorhanden ist</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 - no port name was saved; check that the folder can be written and the disk has room</source>
        <translation>%1 - kein Portname wurde gespeichert; prüfen Sie, ob der Ordner beschreibbar ist und die Platte Platz hat</translation>
    </message>
</context>
<context>
    <name>SendHexDialog</name>
    <message>
        <source>Send Hex</source>
        <translation>Hex senden</translation>
    </message>
    <message>
        <source>&amp;Bytes in hex (&quot;41 42 0d&quot;, &quot;41420D&quot;, &quot;0x41,0x42&quot;):</source>
        <translation>&amp;Bytes in Hex („41 42 0d“, „41420D“, „0x41,0x42“):</translation>
    </message>
    <message>
        <source>Bytes in hex</source>
        <translation>Bytes in Hex</translation>
    </message>
    <message>
        <source>%1 - nothing was sent; correct the text or press Cancel</source>
        <translation>%1 - nichts wurde gesendet; Text korrigieren oder Abbrechen drücken</translation>
    </message>
</context>
<context>
    <name>SetComPage</name>
    <message>
        <source>Communications Settings </source>
        <translation>Schnittstellen-Einstellungen </translation>
    </message>
    <message>
        <source>Communications Port </source>
        <translation>Schnittstelle </translation>
    </message>
    <message>
        <source>COM1</source>
        <translation>COM1</translation>
    </message>
    <message>
        <source>COM2</source>
        <translation>COM2</translation>
    </message>
    <message>
        <source>COM3</source>
        <translation>COM3</translation>
    </message>
    <message>
        <source>COM4</source>
        <translation>COM4</translation>
    </message>
    <message>
        <source>COM5</source>
        <translation>COM5</translation>
    </message>
    <message>
        <source>COM6</source>
        <translation>COM6</translation>
    </message>
    <message>
        <source>COM7</source>
        <translation>COM7</translation>
    </message>
    <message>
        <source>COM8</source>
        <translation>COM8</translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>9600</source>
        <translation>9600</translation>
    </message>
    <message>
        <source>300</source>
        <translation>300</translation>
    </message>
    <message>
        <source>600</source>
        <translation>600</translation>
    </message>
    <message>
        <source>1200</source>
        <translation>1200</translation>
    </message>
    <message>
        <source>2400</source>
        <translation>2400</translation>
    </message>
    <message>
        <source>4800</source>
        <translation>4800</translation>
    </message>
    <message>
        <source>14400</source>
        <translation>14400</translation>
    </message>
    <message>
        <source>19200</source>
        <translation>19200</translation>
    </message>
    <message>
        <source>28800</source>
        <translation>28800</translation>
    </message>
    <message>
        <source>38400</source>
        <translation>38400</translation>
    </message>
    <message>
        <source>57600</source>
        <translation>57600</translation>
    </message>
    <message>
        <source>115200</source>
        <translation>115200</translation>
    </message>
    <message>
        <source>230400</source>
        <translation>230400</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Datenbits</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Stoppbits</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>NOTE!   WHEN CONFIGURING FOR MERIDANT </source>
        <translation>HINWEIS!   BEIM KONFIGURIEREN EINES MERIDANT </translation>
    </message>
    <message>
        <source>MONITOR MODE (J10 - REMOVED) THE BAUD  </source>
        <translation>IM MONITOR-MODUS (J10 - OFFEN) MUSS DIE  </translation>
    </message>
    <message>
        <source>RATE MUST BE  SET TO THE 9600 SELECTION.   </source>
        <translation>BAUDRATE AUF 9600 STEHEN.   </translation>
    </message>
    <message>
        <source>Local Echo</source>
        <translation>Lokales Echo</translation>
    </message>
    <message>
        <source>TX Color</source>
        <translation>TX-Farbe</translation>
    </message>
    <message>
        <source>RX Color</source>
        <translation>RX-Farbe</translation>
    </message>
</context>
<context>
    <name>SitePlanDialog</name>
    <message>
        <source>Site Plan</source>
        <translation>Anlagenplan</translation>
    </message>
    <message>
        <source>No plan open: choose &quot;Open Plan...&quot;</source>
        <translation>Kein Plan offen: „Plan öffnen...“ wählen</translation>
    </message>
    <message>
        <source>Planned units</source>
        <translation>Geplante Geräte</translation>
    </message>
    <message>
        <source>Enter or a double click sets the wizard to the unit</source>
        <translation>Eingabe oder Doppelklick übernimmt das Gerät in den Assistenten</translation>
    </message>
    <message>
        <source>&amp;Open Plan...</source>
        <translation>Plan ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Next Pending</source>
        <translation>&amp;Nächstes offenes</translation>
    </message>
    <message>
        <source>&amp;Save Status As CSV...</source>
        <translation>Status als CSV &amp;speichern...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Plan: %1</source>
        <translation>Plan: %1</translation>
    </message>
    <message>
        <source>Reading the plan...</source>
        <translation>Plan wird gelesen...</translation>
    </message>
    <message numerus="yes">
        <source>%n unit(s) share an address with another on the same line (see Detail)</source>
        <translation>
            <numerusform>%n Gerät teilt eine Adresse mit einem anderen auf derselben Leitung (siehe Detail)</numerusform>
            <numerusform>%n Geräte teilen eine Adresse mit einem anderen auf derselben Leitung (siehe Detail)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unit(s) planned; reading the record...</source>
        <translation>
            <numerusform>%n Gerät geplant; Protokoll wird gelesen...</numerusform>
            <numerusform>%n Geräte geplant; Protokoll wird gelesen...</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Site Plan</source>
        <translation>Anlagenplan öffnen</translation>
    </message>
    <message>
        <source>Save Status As CSV</source>
        <translation>Status als CSV speichern</translation>
    </message>
    <message>
        <source>Unable to write to %1 (%2): choose another file</source>
        <translation>%1 lässt sich nicht schreiben (%2): eine andere Datei wählen</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message numerus="yes">
        <source>Saved the status of %n unit(s) to %1</source>
        <translation>
            <numerusform>Status von %n Gerät in %1 gespeichert</numerusform>
            <numerusform>Status von %n Geräten in %1 gespeichert</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>%1: the window starts with default values, and a port name opens no device until the file is read again</source>
        <translation>%1: das Fenster startet mit Standardwerten, und ein Portname öffnet kein Gerät, bis die Datei wieder gelesen wird</translation>
    </message>
    <message>
        <source>Talvorin 2.1 - KOV serial port switch setup - Vestranor</source>
        <translation>Talvorin 2.1 - Einrichtung serieller KOV-Port-Switches - Vestranor</translation>
    </message>
    <message>
        <source>Configuration Wizard</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Terminal Comm. Setup</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Jumper Setup</source>
        <translation>Jumper-Einstellung</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Test address (ADDR)</source>
        <translation>Testadresse (ADDR)</translation>
    </message>
    <message>
        <source>EEPROM Address, Hex</source>
        <translation>EEPROM-Adresse, Hex</translation>
    </message>
    <message>
        <source>Time Out, decimal milli-sec</source>
        <translation>Timeout, dezimal in Millisekunden</translation>
    </message>
    <message>
        <source>Attention Character</source>
        <translation>Attention-Zeichen</translation>
    </message>
    <message>
        <source>Attention Character, Hex</source>
        <translation>Attention-Zeichen, Hex</translation>
    </message>
    <message>
        <source>Jumper settings and port test</source>
        <translation>Jumper-Einstellungen und Porttest</translation>
    </message>
    <message>
        <source>Port test</source>
        <translation>Porttest</translation>
    </message>
    <message>
        <source>Setup parameters</source>
        <translation>Einrichtungsparameter</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>TX Color</source>
        <translation>TX-Farbe</translation>
    </message>
    <message>
        <source>RX Color</source>
        <translation>RX-Farbe</translation>
    </message>
    <message>
        <source>The transmit color: press Space to change it</source>
        <translation>Die Sendefarbe: zum Ändern Leertaste drücken</translation>
    </message>
    <message>
        <source>The receive color: press Space to change it</source>
        <translation>Die Empfangsfarbe: zum Ändern Leertaste drücken</translation>
    </message>
    <message>
        <source>Arrows to the color boxes: Click a color box to change its color</source>
        <translation>Pfeile zu den Farbfeldern: ein Farbfeld anklicken, um seine Farbe zu ändern</translation>
    </message>
    <message>
        <source>Press &quot;Send Configuration&quot; to transmit setup parameters.</source>
        <translation>„Konfiguration senden“ überträgt die Parameter.</translation>
    </message>
    <message>
        <source>Press Connect to Open COMx Port</source>
        <translation>„Verbinden“ öffnet den COM-Port</translation>
    </message>
    <message>
        <source>Setup Parameters Used with Terminal Tab</source>
        <translation>Einstellungen für die Seite „Terminal“</translation>
    </message>
    <message>
        <source>Jumper Setup How-To</source>
        <translation>Anleitung zu den Jumpern</translation>
    </message>
    <message>
        <source>Upload incomplete - setup parameters were not all sent</source>
        <translation>Übertragung unvollständig - nicht alle Parameter wurden gesendet</translation>
    </message>
    <message>
        <source>Enter a two-digit hex address first</source>
        <translation>Zuerst eine zweistellige Hex-Adresse eingeben</translation>
    </message>
    <message>
        <source>Not sent: enter a two-digit hex address first</source>
        <translation>Nicht gesendet: zuerst eine zweistellige Hex-Adresse eingeben</translation>
    </message>
    <message>
        <source>Error opening communications port</source>
        <translation>Fehler beim Öffnen der Schnittstelle</translation>
    </message>
    <message>
        <source>the port did not open (%1)</source>
        <translation>der Port ließ sich nicht öffnen (%1)</translation>
    </message>
    <message>
        <source>Sending Setup Parameters, Please Wait!!</source>
        <translation>Parameter werden gesendet, bitte warten!</translation>
    </message>
    <message>
        <source>Sending to %1 since %2...</source>
        <translation>Senden an %1 seit %2...</translation>
    </message>
    <message>
        <source>setup parameters were not all sent</source>
        <translation>nicht alle Parameter wurden gesendet</translation>
    </message>
    <message>
        <source>Upload stopped - the window was held up for %1; the unit gives up after 1 s: press &quot;Send Configuration&quot; again</source>
        <translation>Übertragung abgebrochen - das Fenster war %1 lang blockiert; das Gerät gibt nach 1 s auf: „Konfiguration senden“ erneut drücken</translation>
    </message>
    <message>
        <source>the window was held up for %1; press &quot;Send Configuration&quot; again</source>
        <translation>das Fenster war %1 lang blockiert; „Konfiguration senden“ erneut drücken</translation>
    </message>
    <message>
        <source>step %1 of 15 was the last written</source>
        <translation>Schritt %1 von 15 wurde als letzter geschrieben</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>nichts wurde geschrieben</translation>
    </message>
    <message>
        <source>%1 at step %2 of 15; %3</source>
        <translation>%1 bei Schritt %2 von 15; %3</translation>
    </message>
    <message>
        <source>%1 - %2; the unit keeps its old setup</source>
        <translation>%1 - %2; das Gerät behält seine alte Einstellung</translation>
    </message>
    <message>
        <source>Port Closed - connection lost</source>
        <translation>Port geschlossen - Verbindung verloren</translation>
    </message>
    <message>
        <source>Port Closed - device lost</source>
        <translation>Port geschlossen - Gerät verloren</translation>
    </message>
    <message>
        <source> - waiting for the server to take it again</source>
        <translation> - warte, bis der Server sie wieder annimmt</translation>
    </message>
    <message>
        <source> - waiting for the device to return</source>
        <translation> - warte auf die Rückkehr des Geräts</translation>
    </message>
    <message>
        <source>Click a color box to change its color</source>
        <translation>Farbfeld zum Ändern anklicken</translation>
    </message>
    <message>
        <source>Close Connection</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>View saved to %1</source>
        <translation>Ansicht in %1 gespeichert</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Map Ports...</source>
        <translation>Ports zuordnen...</translation>
    </message>
    <message>
        <source>Configured Units...</source>
        <translation>Eingerichtete Geräte...</translation>
    </message>
    <message>
        <source>Port menu</source>
        <translation>Port-Menü</translation>
    </message>
    <message>
        <source>Baud rate menu</source>
        <translation>Baudraten-Menü</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Hex View</source>
        <translation>Hex-Ansicht</translation>
    </message>
    <message>
        <source>Timestamps</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>Log to File...</source>
        <translation>In Datei protokollieren...</translation>
    </message>
    <message>
        <source>Stop Logging</source>
        <translation>Protokoll beenden</translation>
    </message>
    <message>
        <source>Save View As...</source>
        <translation>Ansicht speichern unter...</translation>
    </message>
    <message>
        <source>Send File...</source>
        <translation>Datei senden...</translation>
    </message>
    <message>
        <source>Send Hex...</source>
        <translation>Hex senden...</translation>
    </message>
    <message>
        <source>Stop Sending</source>
        <translation>Senden abbrechen</translation>
    </message>
    <message>
        <source>Enter Sends</source>
        <translation>Eingabetaste sendet</translation>
    </message>
    <message>
        <source>Reconnect When the Device Returns</source>
        <translation>Neu verbinden, wenn das Gerät zurückkehrt</translation>
    </message>
    <message>
        <source>Error Opening Port Check Settings</source>
        <translation>Fehler beim Öffnen des Ports, Einstellungen prüfen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Port Closed</source>
        <translation>Port geschlossen</translation>
    </message>
    <message>
        <source> - it was %1</source>
        <translation> - er war %1</translation>
    </message>
    <message>
        <source>DTR could not be changed</source>
        <translation>DTR ließ sich nicht ändern</translation>
    </message>
    <message>
        <source>RTS could not be changed</source>
        <translation>RTS ließ sich nicht ändern</translation>
    </message>
    <message>
        <source>Log to File</source>
        <translation>In Datei protokollieren</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2. Choose another file to log to.</source>
        <translation>%1 kann nicht geschrieben werden: %2. Wählen Sie eine andere Protokolldatei.</translation>
    </message>
    <message>
        <source>Logging received bytes to %1</source>
        <translation>Empfangene Bytes werden in %1 protokolliert</translation>
    </message>
    <message>
        <source>Logging stopped: %1 bytes in %2</source>
        <translation>Protokoll beendet: %1 Bytes in %2</translation>
    </message>
    <message>
        <source>Logging to %1 stopped after %2 bytes: %3. The terminal goes on; choose Log to File... to log again.</source>
        <translation>Protokoll in %1 nach %2 Bytes beendet: %3. Das Terminal läuft weiter; „In Datei protokollieren...“ startet ein neues Protokoll.</translation>
    </message>
    <message>
        <source>Save View As</source>
        <translation>Ansicht speichern unter</translation>
    </message>
    <message>
        <source>Send File</source>
        <translation>Datei senden</translation>
    </message>
    <message>
        <source>Sending %1 - %2 was not sent; send it when this one is done</source>
        <translation>%1 wird gesendet - %2 wurde nicht gesendet; danach erneut senden</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>baud</source>
        <translation>Baud</translation>
    </message>
    <message>
        <source>Plan: %1 - %2 of %3</source>
        <translation>Plan: %1 - %2 von %3</translation>
    </message>
    <message>
        <source>Site Plan...</source>
        <translation>Anlagenplan...</translation>
    </message>
</context>
<context>
    <name>TerminalPage</name>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>The terminal&apos;s tools: the menu of a right click on the view</source>
        <translation>Die Werkzeuge des Terminals: das Menü eines Rechtsklicks in die Ansicht</translation>
    </message>
</context>
<context>
    <name>WizardPage</name>
    <message>
        <source>Communication Port    </source>
        <translation>Schnittstelle    </translation>
    </message>
    <message>
        <source>QRadioButton { spacing: 2px; }</source>
        <translation>QRadioButton { spacing: 2px; }</translation>
    </message>
    <message>
        <source>COM1</source>
        <translation>COM1</translation>
    </message>
    <message>
        <source>COM2</source>
        <translation>COM2</translation>
    </message>
    <message>
        <source>COM3</source>
        <translation>COM3</translation>
    </message>
    <message>
        <source>COM4</source>
        <translation>COM4</translation>
    </message>
    <message>
        <source>COM5</source>
        <translation>COM5</translation>
    </message>
    <message>
        <source>COM6</source>
        <translation>COM6</translation>
    </message>
    <message>
        <source>COM7</source>
        <translation>COM7</translation>
    </message>
    <message>
        <source>COM8</source>
        <translation>COM8</translation>
    </message>
    <message>
        <source>Unit / Programming Method</source>
        <translation>Gerät / Methode</translation>
    </message>
    <message>
        <source> Programming Mode Jumper Settings  (VORDA)</source>
        <translation> Jumper für den Programmiermodus  (VORDA)</translation>
    </message>
    <message>
        <source>RS-232</source>
        <translation>RS-232</translation>
    </message>
    <message>
        <source>RS-422</source>
        <translation>RS-422</translation>
    </message>
    <message>
        <source>RS-485</source>
        <translation>RS-485</translation>
    </message>
    <message>
        <source>J5 - DON&apos;T CARE</source>
        <translation>J5 - BELIEBIG</translation>
    </message>
    <message>
        <source>J6 - DON&apos;T CARE</source>
        <translation>J6 - BELIEBIG</translation>
    </message>
    <message>
        <source>J19 - DON&apos;T CARE</source>
        <translation>J19 - BELIEBIG</translation>
    </message>
    <message>
        <source>J20 - REMOVED</source>
        <translation>J20 - OFFEN</translation>
    </message>
    <message>
        <source>J24 - B POSITION</source>
        <translation>J24 - POSITION B</translation>
    </message>
    <message>
        <source>J25 - A POSITION</source>
        <translation>J25 - POSITION A</translation>
    </message>
    <message>
        <source>To Test Enter Address and</source>
        <translation>Zum Test Adresse eingeben und</translation>
    </message>
    <message>
        <source>Click Enable Port.</source>
        <translation>PORT EIN anklicken.</translation>
    </message>
    <message>
        <source>ADDR</source>
        <translation>ADDR</translation>
    </message>
    <message>
        <source>0F</source>
        <translation>0F</translation>
    </message>
    <message>
        <source>ENABLE PORT</source>
        <translation>PORT EIN</translation>
    </message>
    <message>
        <source> Programming Mode Jumper Settings  (MERIDANT)</source>
        <translation> Jumper für den Programmiermodus  (MERIDANT)</translation>
    </message>
    <message>
        <source>To Test</source>
        <translation>Zum Test</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>und Port</translation>
    </message>
    <message>
        <source>and Port</source>
        <translation>wählen</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>PORT</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source> Programming Mode Jumper Settings  (BELTRO-FIBER)</source>
        <translation> Jumper für den Programmiermodus  (BELTRO-FIBER)</translation>
    </message>
    <message>
        <source>00</source>
        <translation>00</translation>
    </message>
    <message>
        <source>Note! Install J7</source>
        <translation>J7 stecken!</translation>
    </message>
    <message>
        <source> Programming Mode Jumper Settings  (BELTRO-COMx)</source>
        <translation> Jumper für den Programmiermodus  (BELTRO-COMx)</translation>
    </message>
    <message>
        <source> Programming Mode Jumper Settings  (QUORDA-RS485)</source>
        <translation> Jumper für den Programmiermodus  (QUORDA-RS485)</translation>
    </message>
    <message>
        <source> Programming Mode Jumper Settings  (QUORDA-COMx)</source>
        <translation> Jumper für den Programmiermodus  (QUORDA-COMx)</translation>
    </message>
    <message>
        <source>EEPROM Address  </source>
        <translation>EEPROM-Adresse  </translation>
    </message>
    <message>
        <source>01</source>
        <translation>01</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>MERIDANT Unit Address</source>
        <translation>MERIDANT-Geräteadresse</translation>
    </message>
    <message>
        <source>Note: J18 must be removed</source>
        <translation>Hinweis: J18 muss offen sein</translation>
    </message>
    <message>
        <source>to use internal unit address.</source>
        <translation>für die interne Geräteadresse.</translation>
    </message>
    <message>
        <source>Baud Rate  </source>
        <translation>Baudrate  </translation>
    </message>
    <message>
        <source>2400</source>
        <translation>2400</translation>
    </message>
    <message>
        <source>4800</source>
        <translation>4800</translation>
    </message>
    <message>
        <source>9600</source>
        <translation>9600</translation>
    </message>
    <message>
        <source>14400</source>
        <translation>14400</translation>
    </message>
    <message>
        <source>19200</source>
        <translation>19200</translation>
    </message>
    <message>
        <source>28800</source>
        <translation>28800</translation>
    </message>
    <message>
        <source>38400</source>
        <translation>38400</translation>
    </message>
    <message>
        <source>57600</source>
        <translation>57600</translation>
    </message>
    <message>
        <source>115200</source>
        <translation>115200</translation>
    </message>
    <message>
        <source>Parity </source>
        <translation>Parität </translation>
    </message>
    <message>
        <source>NONE (8 Bit)</source>
        <translation>KEINE (8 Bit)</translation>
    </message>
    <message>
        <source>PARITY (9 Bit)</source>
        <translation>PARITÄT (9 Bit)</translation>
    </message>
    <message>
        <source> Time Out   </source>
        <translation> Timeout   </translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>decimal</source>
        <translation>dezimal</translation>
    </message>
    <message>
        <source>milli-sec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source> Attention Character   </source>
        <translation> Attention-Zeichen   </translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>2A</source>
        <translation>2A</translation>
    </message>
    <message>
        <source>Alt Mode</source>
        <translation>Alt Mode</translation>
    </message>
    <message>
        <source>Send Configuration</source>
        <translation>Konfiguration senden</translation>
    </message>
    <message>
        <source>Set Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>TALVORIN 2.1 - KOV unit setup and test</source>
        <translation>TALVORIN 2.1 - Einrichtung und Test von KOV-Geräten</translation>
    </message>
    <message>
        <source>Vestranor - serial port switch units</source>
        <translation>Vestranor - serielle Port-Switches</translation>
    </message>
</context>
<context>
    <name>addressnote</name>
    <message>
        <source>%1 on %2</source>
        <translation>%1 an %2</translation>
    </message>
    <message>
        <source>%1 was set up today at %2</source>
        <translation>%1 wurde heute um %2 eingerichtet</translation>
    </message>
    <message>
        <source>%1 was set up %2 times today, last at %3</source>
        <translation>%1 wurde heute %2-mal eingerichtet, zuletzt um %3</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source> (see talvorin-cli %1 --help)</source>
        <translation> (siehe talvorin-cli %1 --help)</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 does not apply to %2</source>
        <translation>%1 gilt nicht für %2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>give either --attention or --attention-hex, not both</source>
        <translation>entweder --attention oder --attention-hex angeben, nicht beides</translation>
    </message>
    <message>
        <source>--device is needed: a COM name (COM1 to COM8), a device path or a network port (rfc2217://HOST:PORT, tcp://HOST:PORT)</source>
        <translation>--device fehlt: ein COM-Name (COM1 bis COM8), ein Gerätepfad oder ein Netzwerkport (rfc2217://HOST:PORT, tcp://HOST:PORT)</translation>
    </message>
    <message>
        <source>--addr is needed: the unit address as two hex digits</source>
        <translation>--addr fehlt: die Geräteadresse als zwei Hex-Ziffern</translation>
    </message>
    <message>
        <source>--model is needed: VORDA, MERIDANT, BELTRO or QUORDA</source>
        <translation>--model fehlt: VORDA, MERIDANT, BELTRO oder QUORDA</translation>
    </message>
    <message>
        <source>a VORDA has no port cycling; test it with test --enable or --disable</source>
        <translation>ein VORDA kann keine Ports durchschalten; mit test --enable oder --disable testen</translation>
    </message>
    <message>
        <source>say what to send: --port N, --off, --enable or --disable</source>
        <translation>angeben, was gesendet wird: --port N, --off, --enable oder --disable</translation>
    </message>
    <message>
        <source>a VORDA port is tested with --enable or --disable</source>
        <translation>ein VORDA-Port wird mit --enable oder --disable getestet</translation>
    </message>
    <message>
        <source>a %1 has ports 1 to %2</source>
        <translation>ein %1 hat die Ports 1 bis %2</translation>
    </message>
    <message>
        <source>a VORDA has no all-off command; use --disable</source>
        <translation>ein VORDA hat keinen Alles-aus-Befehl; --disable verwenden</translation>
    </message>
    <message>
        <source>--enable and --disable are for a VORDA; a %1 takes --port N or --off</source>
        <translation>--enable und --disable gelten für einen VORDA; ein %1 nimmt --port N oder --off</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>device %1: %2</source>
        <translation>Gerät %1: %2</translation>
    </message>
    <message>
        <source>device %1 is neither COM1 to COM8, a device path nor a network port (rfc2217://HOST:PORT, tcp://HOST:PORT)</source>
        <translation>Gerät %1 ist weder COM1 bis COM8 noch ein Gerätepfad oder Netzwerkport (rfc2217://HOST:PORT, tcp://HOST:PORT)</translation>
    </message>
    <message>
        <source>unknown model %1: VORDA, MERIDANT, BELTRO or QUORDA</source>
        <translation>unbekanntes Modell %1: VORDA, MERIDANT, BELTRO oder QUORDA</translation>
    </message>
    <message>
        <source>line baud rate %1 is not one the serial line offers (300 to 230400)</source>
        <translation>Leitungs-Baudrate %1 bietet die serielle Leitung nicht (300 bis 230400)</translation>
    </message>
    <message>
        <source>data bits %1 is not 7 or 8</source>
        <translation>Datenbits %1 ist nicht 7 oder 8</translation>
    </message>
    <message>
        <source>stop bits %1 is not 1 or 2</source>
        <translation>Stoppbits %1 ist nicht 1 oder 2</translation>
    </message>
    <message>
        <source>give one of --port, --off, --enable and --disable</source>
        <translation>nur eines von --port, --off, --enable und --disable angeben</translation>
    </message>
    <message>
        <source>port %1 is not a port number (1 to 8)</source>
        <translation>Port %1 ist keine Portnummer (1 bis 8)</translation>
    </message>
    <message>
        <source>rounds %1 is not a number from 1 to 1000000</source>
        <translation>Runden %1 ist keine Zahl von 1 bis 1000000</translation>
    </message>
    <message>
        <source>  --settings FILE   the window&apos;s settings file to take [PORTS] and defaults from
                    (an upload stores what it sent there)
</source>
        <translation>  --settings FILE   die Einstellungsdatei des Fensters, aus der [PORTS] und die
                    Vorgaben kommen (eine Übertragung speichert dort, was sie sandte)
</translation>
    </message>
    <message>
        <source>  --data-bits 7|8, --stop-bits 1|2   line settings (default: the terminal&apos;s)
</source>
        <translation>  --data-bits 7|8, --stop-bits 1|2   Leitungseinstellungen (Vorgabe: die des Terminals)
</translation>
    </message>
    <message>
        <source>  --device DEV      COM1 to COM8 (mapped by [PORTS]), a device path, or a
                    network port rfc2217://HOST:PORT or tcp://HOST:PORT
  --model M         VORDA, MERIDANT, BELTRO or QUORDA
  --addr HH         the unit address: 00 to 07 on a MERIDANT, 00 to 3F on a BELTRO
                    or QUORDA, 00 to FF on a VORDA
</source>
        <translation>  --device DEV      COM1 bis COM8 (zugeordnet durch [PORTS]), ein Gerätepfad oder
                    ein Netzwerkport rfc2217://HOST:PORT oder tcp://HOST:PORT
  --model M         VORDA, MERIDANT, BELTRO oder QUORDA
  --addr HH         die Geräteadresse: 00 bis 07 bei einem MERIDANT, 00 bis 3F bei
                    einem BELTRO oder QUORDA, 00 bis FF bei einem VORDA
</translation>
    </message>
    <message>
        <source>  --attention C     attention character, one Latin-1 character; empty for NUL
                    (default: the window&apos;s, which the last upload stored)
  --attention-hex HH   the same as a code, 00 to FF
</source>
        <translation>  --attention C     Attention-Zeichen, ein Latin-1-Zeichen; leer für NUL
                    (Vorgabe: das des Fensters, von der letzten Übertragung gespeichert)
  --attention-hex HH   dasselbe als Code, 00 bis FF
</translation>
    </message>
    <message>
        <source>  --baud RATE       the line rate, one of the units&apos; rates 2400 to
                    115200 (default: the wizard&apos;s, which the last
                    upload stored)
</source>
        <translation>  --baud RATE       die Leitungsrate, eine der Geräteraten 2400 bis
                    115200 (Vorgabe: die des Assistenten, von der letzten
                    Übertragung gespeichert)
</translation>
    </message>
    <message>
        <source>Usage: talvorin-cli ports [--json] [--settings FILE]
Lists the serial devices found on this machine and what COM1 to COM8 open.
A name mapped to a network port is listed as such, not contacted.
</source>
        <translation>Aufruf: talvorin-cli ports [--json] [--settings DATEI]
Listet die seriellen Geräte dieses Rechners und was COM1 bis COM8 öffnen.
Ein Name, der einem Netzwerkport zugeordnet ist, wird als solcher gelistet, nicht kontaktiert.
</translation>
    </message>
    <message>
        <source>Usage: talvorin-cli test --device DEV --model M --addr HH
         (--port N | --off | --enable | --disable) [--baud RATE]
         [--attention C | --attention-hex HH] [--alt-mode Y|N]
Sends one port test command as the wizard&apos;s test boxes do.
</source>
        <translation>Aufruf: talvorin-cli test --device DEV --model M --addr HH
         (--port N | --off | --enable | --disable) [--baud RATE]
         [--attention C | --attention-hex HH] [--alt-mode Y|N]
Sendet einen Port-Testbefehl wie die Testfelder des Assistenten.
</translation>
    </message>
    <message>
        <source>  --port N          switch port N on: 1 to 8 on a MERIDANT, 1 to 3 on a BELTRO,
                    1 to 4 on a QUORDA
  --off             switch all ports off (not on a VORDA)
  --enable, --disable   VORDA port enable and disable
  --alt-mode Y|N    Y: the alternate-mode disable (default N)
</source>
        <translation>  --port N          Port N einschalten: 1 bis 8 bei einem MERIDANT, 1 bis 3 bei einem
                    BELTRO, 1 bis 4 bei einem QUORDA
  --off             alle Ports ausschalten (nicht bei einem VORDA)
  --enable, --disable   VORDA-Port ein- und ausschalten
  --alt-mode Y|N    Y: das Ausschalten im alternativen Modus (Vorgabe N)
</translation>
    </message>
    <message>
        <source>Usage: talvorin-cli cycle --device DEV --model M --addr HH [--rounds N]
         [--baud RATE] [--attention C | --attention-hex HH]
Switches the unit&apos;s ports on one after another, one every 200 ms, port 1
first, as the AUTO box does; until N rounds are done or Ctrl+C.
</source>
        <translation>Aufruf: talvorin-cli cycle --device DEV --model M --addr HH [--rounds N]
         [--baud RATE] [--attention C | --attention-hex HH]
Schaltet die Ports des Geräts nacheinander ein, einen alle 200 ms, Port 1
zuerst, wie das AUTO-Feld; bis N Runden erledigt sind oder Strg+C.
</translation>
    </message>
    <message>
        <source>  --rounds N        stop after N rounds through all ports
</source>
        <translation>  --rounds N        nach N Runden durch alle Ports aufhören
</translation>
    </message>
    <message>
        <source>settings file %1 does not exist</source>
        <translation>Einstellungsdatei %1 existiert nicht</translation>
    </message>
    <message>
        <source>%1; nothing was sent: try again when it is left alone</source>
        <translation>%1; nichts wurde gesendet: erneut versuchen, wenn sie in Ruhe gelassen wird</translation>
    </message>
    <message>
        <source>note: a MERIDANT in monitor mode listens at 9600; this line runs at %1</source>
        <translation>Hinweis: ein MERIDANT im Monitor-Modus hört auf 9600; diese Leitung läuft mit %1</translation>
    </message>
    <message>
        <source>the unit took the setup, but %1 could not keep it as the stored values (%2): give test and cycle --baud and --attention until it can</source>
        <translation>das Gerät hat die Einstellung übernommen, aber %1 konnte sie nicht als gespeicherte Werte behalten (%2): test und cycle --baud und --attention mitgeben, bis es geht</translation>
    </message>
    <message>
        <source>log takes one of --json and --csv</source>
        <translation>log nimmt eines von --json und --csv</translation>
    </message>
    <message>
        <source>--settings needs a file</source>
        <translation>--settings braucht eine Datei</translation>
    </message>
    <message>
        <source>log does not take %1: it takes --json, --csv and --settings FILE</source>
        <translation>log nimmt %1 nicht: es nimmt --json, --csv und --settings DATEI</translation>
    </message>
    <message>
        <source>Usage: talvorin-cli log [--json | --csv] [--settings FILE]
Prints the record of units set up (units.jsonl), newest last.
  --json            one JSON object per line, as in the file
  --csv             CSV with a header row
  --settings FILE   the record beside FILE (default: the window&apos;s settings file&apos;s)
</source>
        <translation>Aufruf: talvorin-cli log [--json | --csv] [--settings DATEI]
Gibt das Protokoll der eingerichteten Geräte aus (units.jsonl), neueste zuletzt.
  --json            ein JSON-Objekt pro Zeile, wie in der Datei
  --csv             CSV mit einer Kopfzeile
  --settings DATEI  das Protokoll neben DATEI (Vorgabe: das neben der Einstellungsdatei des Fensters)
</translation>
    </message>
    <message>
        <source>No units in %1 yet: every upload adds one.</source>
        <translation>Noch keine Geräte in %1: jede Übertragung fügt eines hinzu.</translation>
    </message>
    <message>
        <source>%1; the upload&apos;s result above stands</source>
        <translation>%1; das Ergebnis der Übertragung oben gilt</translation>
    </message>
    <message>
        <source>network port, not contacted</source>
        <translation>Netzwerkport, nicht kontaktiert</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>present</source>
        <translation>vorhanden</translation>
    </message>
    <message>
        <source>present, no permission (%1)</source>
        <translation>vorhanden, keine Berechtigung (%1)</translation>
    </message>
    <message>
        <source>Settings file: %1</source>
        <translation>Einstellungsdatei: %1</translation>
    </message>
    <message>
        <source>Settings file: %1 (not there; built-in defaults)</source>
        <translation>Einstellungsdatei: %1 (nicht vorhanden; eingebaute Vorgaben)</translation>
    </message>
    <message>
        <source>Serial devices found:</source>
        <translation>Gefundene serielle Geräte:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>COM map:</source>
        <translation>COM-Zuordnung:</translation>
    </message>
    <message>
        <source>give either --unit or --next, not both</source>
        <translation>entweder --unit oder --next angeben, nicht beides</translation>
    </message>
    <message>
        <source>--unit and --next choose a row of a site plan: give --plan FILE</source>
        <translation>--unit und --next wählen eine Zeile eines Anlagenplans: --plan DATEI angeben</translation>
    </message>
    <message>
        <source>--plan needs --unit NAME or --next: which of its units to set up</source>
        <translation>--plan braucht --unit NAME oder --next: welches seiner Geräte einzurichten ist</translation>
    </message>
    <message>
        <source>say what to do: ports, upload, test, cycle, log or plan (see --help)</source>
        <translation>sagen, was zu tun ist: ports, upload, test, cycle, log oder plan (siehe --help)</translation>
    </message>
    <message>
        <source>unknown command %1: ports, upload, test, cycle, log or plan (see --help)</source>
        <translation>unbekannter Befehl %1: ports, upload, test, cycle, log oder plan (siehe --help)</translation>
    </message>
    <message>
        <source>address %1 %2</source>
        <translation>Adresse %1 %2</translation>
    </message>
    <message>
        <source>baud rate %1 %2</source>
        <translation>Baudrate %1 %2</translation>
    </message>
    <message>
        <source>parity %1 %2</source>
        <translation>Parität %1 %2</translation>
    </message>
    <message>
        <source>time-out %1 %2</source>
        <translation>Timeout %1 %2</translation>
    </message>
    <message>
        <source>attention code %1 %2</source>
        <translation>Attention-Code %1 %2</translation>
    </message>
    <message>
        <source>attention character %1 %2 (--attention-hex takes a code)</source>
        <translation>Attention-Zeichen %1 %2 (--attention-hex nimmt einen Code)</translation>
    </message>
    <message>
        <source>attention character %1 %2 (--attention-hex)</source>
        <translation>Attention-Zeichen %1 %2 (--attention-hex)</translation>
    </message>
    <message>
        <source>alternate mode %1 %2</source>
        <translation>alternativer Modus %1 %2</translation>
    </message>
    <message>
        <source>Usage: talvorin-cli COMMAND [OPTIONS]
Sets up and checks KOV serial port switch units from a script, with the bytes
and timing of the Talvorin window.

Commands:
  ports    list the serial devices found and the COM map in use
  upload   send a configuration upload to a unit in programming mode
  test     send one port test command
  cycle    switch a unit&apos;s ports on one after another
  log      print the record of the units set up (--json, --csv)
  plan     print where a site plan stands by the record (--json, --csv)

Options take their value as --opt VALUE or --opt=VALUE. talvorin-cli COMMAND
--help (or talvorin-cli help COMMAND) tells more; talvorin-cli --version
prints the version. Exit status: 0 done, 1 the port did not open, not
everything was sent or stored, or a signal (Ctrl+C, SIGTERM, a closed
terminal) ended the run, 2 bad arguments; plan: 3 when a unit is not done.
</source>
        <translation>Aufruf: talvorin-cli BEFEHL [OPTIONEN]
Richtet serielle KOV-Port-Switches aus einem Skript ein und prüft sie, mit den Bytes
und dem Timing des Talvorin-Fensters.

Befehle:
  ports    die gefundenen seriellen Geräte und die COM-Zuordnung auflisten
  upload   eine Konfiguration an ein Gerät im Programmiermodus übertragen
  test     einen Port-Testbefehl senden
  cycle    die Ports eines Geräts nacheinander einschalten
  log      das Protokoll der eingerichteten Geräte ausgeben (--json, --csv)
  plan     ausgeben, wie ein Anlagenplan laut Protokoll steht (--json, --csv)

Optionen nehmen ihren Wert als --opt WERT oder --opt=WERT. talvorin-cli BEFEHL
--help (oder talvorin-cli help BEFEHL) sagt mehr; talvorin-cli --version
gibt die Version aus. Exit-Status: 0 erledigt, 1 der Port ging nicht auf, nicht
alles wurde gesendet oder gespeichert, oder ein Signal (Strg+C, SIGTERM, ein
geschlossenes Terminal) beendete den Lauf, 2 falsche Argumente; plan: 3, wenn ein Gerät nicht erledigt ist.
</translation>
    </message>
    <message>
        <source>Usage: talvorin-cli upload --device DEV --addr HH [--model M] [--baud RATE]
       talvorin-cli upload --device DEV --plan FILE (--unit NAME | --next)
         [--parity N|Y] [--timeout MS] [--attention C | --attention-hex HH]
         [--alt-mode Y|N] [--line-baud RATE] [--settings FILE]
Sends the 14-byte configuration upload, one step every 100 ms, to a unit in
programming mode. Once every byte is out, the address, baud rate, parity,
time-out and attention character it sent are stored in the settings file as
the window&apos;s wizard values, so that test and cycle (and the window) then speak
to the unit as it is set up.
  --device DEV      COM1 to COM8 (mapped by [PORTS]), a device path, or a
                    network port rfc2217://HOST:PORT or tcp://HOST:PORT
  --addr HH         unit address to store, 00 to FF
  --model M         VORDA, MERIDANT, BELTRO or QUORDA (warns about a MERIDANT
                    line off 9600)
  --baud RATE       rate the unit stores: 2400 4800 9600 14400 19200 28800
                    38400 57600 115200 (default: the window&apos;s)
  --parity N|Y      8 bit or 9 bit (default: the window&apos;s)
  --timeout MS      port time-out, 0 to 65535 (default: the window&apos;s)
  --alt-mode Y|N    alternate time-out mode (default N)
  --line-baud RATE  the line&apos;s own rate, 300 to 230400 (default: the terminal&apos;s)
  --plan FILE       send a row of the site plan FILE, its values taking the
                    place of the options (one that differs is refused), and
                    record the upload as that row&apos;s
  --unit NAME       the row of the unit NAME
  --next            the first row not yet set up (pending or failed)
</source>
        <translation>Aufruf: talvorin-cli upload --device DEV --addr HH [--model M] [--baud RATE]
         talvorin-cli upload --device DEV --plan DATEI (--unit NAME | --next)
         [--parity N|Y] [--timeout MS] [--attention C | --attention-hex HH]
         [--alt-mode Y|N] [--line-baud RATE] [--settings DATEI]
Sendet die 14 Byte lange Konfiguration, ein Schritt alle 100 ms, an ein Gerät im
Programmiermodus. Sind alle Bytes gesendet, werden Adresse, Baudrate, Parität,
Timeout und Attention-Zeichen als Werte des Assistenten in der Einstellungsdatei
gespeichert, damit test und cycle (und das Fenster) danach mit dem Gerät so
sprechen, wie es eingerichtet ist.
  --device DEV      COM1 bis COM8 (zugeordnet durch [PORTS]), ein Gerätepfad oder
                    ein Netzwerkport rfc2217://HOST:PORT oder tcp://HOST:PORT
  --addr HH         zu speichernde Geräteadresse, 00 bis FF
  --model M         VORDA, MERIDANT, BELTRO oder QUORDA (warnt bei einem MERIDANT,
                    wenn die Leitung nicht auf 9600 steht)
  --baud RATE       Rate, die das Gerät speichert: 2400 4800 9600 14400 19200 28800
                    38400 57600 115200 (Vorgabe: die des Fensters)
  --parity N|Y      8 Bit oder 9 Bit (Vorgabe: die des Fensters)
  --timeout MS      Port-Timeout, 0 bis 65535 (Vorgabe: der des Fensters)
  --alt-mode Y|N    alternativer Timeout-Modus (Vorgabe N)
  --line-baud RATE  die eigene Rate der Leitung, 300 bis 230400 (Vorgabe: die des Terminals)
  --plan DATEI      eine Zeile des Anlagenplans DATEI senden; ihre Werte treten an
                    die Stelle der Optionen (eine abweichende wird abgelehnt), und
                    den Upload als den dieser Zeile protokollieren
  --unit NAME       die Zeile des Geräts NAME
  --next            die erste noch nicht eingerichtete Zeile (offen oder fehlgeschlagen)
</translation>
    </message>
    <message>
        <source>--plan needs a file</source>
        <translation>--plan braucht eine Datei</translation>
    </message>
    <message>
        <source>--unit needs a unit&apos;s name</source>
        <translation>--unit braucht den Namen eines Geräts</translation>
    </message>
    <message>
        <source>plan takes one of --json and --csv</source>
        <translation>plan nimmt nur eines von --json und --csv</translation>
    </message>
    <message>
        <source>plan does not take %1: it takes FILE, --json, --csv and --settings FILE</source>
        <translation>plan nimmt kein %1: es nimmt DATEI, --json, --csv und --settings DATEI</translation>
    </message>
    <message>
        <source>plan takes one plan file, not %1 and %2</source>
        <translation>plan nimmt eine Plandatei, nicht %1 und %2</translation>
    </message>
    <message>
        <source>plan needs the plan file: talvorin-cli plan site.csv</source>
        <translation>plan braucht die Plandatei: talvorin-cli plan site.csv</translation>
    </message>
    <message>
        <source>Usage: talvorin-cli plan FILE [--json | --csv] [--settings FILE]
Prints where the site plan FILE (CSV as a spreadsheet saves it) stands by the
record of units: each row pending, done, failed or done with other values.
  --json            one JSON object per row and line
  --csv             CSV with a header row, the hand-over document
  --settings FILE   the record beside FILE (default: the window&apos;s settings file&apos;s)
Exit status: 0 every unit done, 3 some not done, 1 the plan or the record could
not be read, 2 bad arguments or a plan with bad rows.
</source>
        <translation>Aufruf: talvorin-cli plan DATEI [--json | --csv] [--settings DATEI]
Zeigt, wie weit der Anlagenplan DATEI (CSV, wie eine Tabellenkalkulation sie
speichert) laut Protokoll der Geräte ist: jede Zeile offen, erledigt,
fehlgeschlagen oder mit anderen Werten erledigt.
  --json            ein JSON-Objekt je Zeile des Plans, eines pro Zeile
  --csv             CSV mit Kopfzeile, das Übergabedokument
  --settings DATEI  das Protokoll neben DATEI (Vorgabe: das der Einstellungsdatei
                    des Fensters)
Rückgabewert: 0 alle Geräte erledigt, 3 einige nicht erledigt, 1 Plan oder
Protokoll nicht lesbar, 2 falsche Argumente oder ein Plan mit fehlerhaften Zeilen.
</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>no unit of %1 is pending or failed: nothing to send (talvorin-cli plan %1 shows each)</source>
        <translation>kein Gerät von %1 ist offen oder fehlgeschlagen: nichts zu senden (talvorin-cli plan %1 zeigt jedes)</translation>
    </message>
    <message>
        <source>no unit &quot;%1&quot; in %2</source>
        <translation>kein Gerät „%1“ in %2</translation>
    </message>
    <message>
        <source>%1 (%2 line %3)</source>
        <translation>%1 (%2 Zeile %3)</translation>
    </message>
    <message>
        <source>%1 %2 contradicts the plan: %3 has %4 %5</source>
        <translation>%1 %2 widerspricht dem Plan: %3 hat %4 %5</translation>
    </message>
    <message>
        <source>model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>baud rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>parity</source>
        <translation>Parität</translation>
    </message>
    <message>
        <source>time-out</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>attention code</source>
        <translation>Attention-Code</translation>
    </message>
    <message>
        <source>alternate mode</source>
        <translation>Alternativmodus</translation>
    </message>
    <message>
        <source>%1 - %2 of %3 (line %4)</source>
        <translation>%1 - %2 von %3 (Zeile %4)</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 ist %2</translation>
    </message>
    <message>
        <source>Error opening communications port: %1</source>
        <translation>Fehler beim Öffnen der Schnittstelle: %1</translation>
    </message>
    <message>
        <source>[%1%2] %3/%4 bytes  step %5 of 15</source>
        <translation>[%1%2] %3/%4 Bytes  Schritt %5 von 15</translation>
    </message>
    <message>
        <source>Setup sent to %1: address=%2 baud=%3 parity=%4 timeout=%5 attention=%6 alt_mode=%7 line=%8</source>
        <translation>Konfiguration an %1 gesendet: address=%2 baud=%3 parity=%4 timeout=%5 attention=%6 alt_mode=%7 line=%8</translation>
    </message>
    <message>
        <source>step %1 of 15, %2 of 14 bytes sent; the unit keeps its old setup</source>
        <translation>Schritt %1 von 15, %2 von 14 Bytes gesendet; das Gerät behält seine alte Konfiguration</translation>
    </message>
    <message>
        <source>port %1 on for %2 %3</source>
        <translation>Port %1 ein für %2 %3</translation>
    </message>
    <message>
        <source>all off for %1 %2</source>
        <translation>alles aus für %1 %2</translation>
    </message>
    <message>
        <source>port enable for %1 %2</source>
        <translation>Port-Freigabe für %1 %2</translation>
    </message>
    <message>
        <source>port disable for %1 %2</source>
        <translation>Port-Sperre für %1 %2</translation>
    </message>
    <message>
        <source>round %1, port %2 of %3 on</source>
        <translation>Runde %1, Port %2 von %3 ein</translation>
    </message>
    <message>
        <source>note: %1 was %2</source>
        <translation>Hinweis: %1 war %2</translation>
    </message>
    <message>
        <source>Sending setup to %1  %2</source>
        <translation>Sende Konfiguration an %1  %2</translation>
    </message>
    <message>
        <source>interrupted after %1; port closed</source>
        <translation>unterbrochen nach %1; Port geschlossen</translation>
    </message>
    <message>
        <source>Upload incomplete - setup parameters were not all sent: step %1 of 15 came %2 ms after the byte before, and a unit drops an upload that pauses over 1 s; port closed</source>
        <translation>Übertragung unvollständig - nicht alle Parameter wurden gesendet: Schritt %1 von 15 kam %2 ms nach dem Byte davor, und ein Gerät verwirft eine Übertragung mit über 1 s Pause; Port geschlossen</translation>
    </message>
    <message>
        <source>Upload incomplete - setup parameters were not all sent: %1; the last byte written was byte %2 of 14 (step %3 of 15); port closed; the unit keeps its old setup</source>
        <translation>Übertragung unvollständig - nicht alle Parameter wurden gesendet: %1; das letzte geschriebene Byte war Byte %2 von 14 (Schritt %3 von 15); Port geschlossen; das Gerät behält seine alte Konfiguration</translation>
    </message>
    <message>
        <source>Upload incomplete - setup parameters were not all sent: byte %1 of 14 (step %2 of 15) was not written within the time-out; port closed; the unit keeps its old setup</source>
        <translation>Übertragung unvollständig - nicht alle Parameter wurden gesendet: Byte %1 von 14 (Schritt %2 von 15) wurde nicht innerhalb des Timeouts geschrieben; Port geschlossen; das Gerät behält seine alte Konfiguration</translation>
    </message>
    <message>
        <source>test command incomplete: %1 after byte %2 of %3 went out</source>
        <translation>Testbefehl unvollständig: %1, nachdem Byte %2 von %3 gesendet war</translation>
    </message>
    <message>
        <source>test command incomplete: byte %1 of %2 was not written within the time-out</source>
        <translation>Testbefehl unvollständig: Byte %1 von %2 wurde nicht innerhalb des Timeouts geschrieben</translation>
    </message>
    <message>
        <source>Sent %1 to %2 at %3: %4</source>
        <translation>%1 an %2 mit %3 gesendet: %4</translation>
    </message>
    <message>
        <source>before the first port</source>
        <translation>vor dem ersten Port</translation>
    </message>
    <message>
        <source>in round %1 with port %2 of %3 on</source>
        <translation>in Runde %1 mit Port %2 von %3 ein</translation>
    </message>
    <message>
        <source>interrupted: cycle stopped %1; port closed</source>
        <translation>unterbrochen: Durchschalten %1 angehalten; Port geschlossen</translation>
    </message>
    <message>
        <source>cycle stopped %1</source>
        <translation>Durchschalten %1 angehalten</translation>
    </message>
    <message>
        <source>Cycling %1 on %2  %3</source>
        <translation>Schalte %1 an %2 durch  %3</translation>
    </message>
    <message>
        <source>Cycled %1 on %2: %3 round(s) of %4 ports</source>
        <translation>%1 an %2 durchgeschaltet: %3 Runde(n) mit %4 Ports</translation>
    </message>
</context>
<context>
    <name>hexinput</name>
    <message>
        <source>blank</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>%1 at %2: %3</source>
        <translation>%1 an Stelle %2: %3</translation>
    </message>
    <message>
        <source>no hex digits after 0x</source>
        <translation>keine Hex-Ziffern nach 0x</translation>
    </message>
    <message>
        <source>not a hex digit</source>
        <translation>keine Hex-Ziffer</translation>
    </message>
    <message>
        <source>odd digit (hex digits go in pairs)</source>
        <translation>einzelne Ziffer (Hex-Ziffern kommen paarweise)</translation>
    </message>
    <message>
        <source>nothing to send: type pairs of hex digits</source>
        <translation>nichts zu senden: Paare von Hex-Ziffern eingeben</translation>
    </message>
</context>
<context>
    <name>jumperpics</name>
    <message>
        <source>INSTALLED: the cap covers both pins. REMOVED: two bare pins.</source>
        <translation>GESTECKT: die Brücke verbindet beide Stifte. OFFEN: zwei blanke Stifte.</translation>
    </message>
    <message>
        <source>Programming mode: J1, J2 and J13 installed; J3, J4 and J10 (MONITOR) removed</source>
        <translation>Programmiermodus: J1, J2 und J13 gesteckt; J3, J4 und J10 (MONITOR) offen</translation>
    </message>
    <message>
        <source>J11, J12 and J14 to J21: DON&apos;T CARE</source>
        <translation>J11, J12 und J14 bis J21: BELIEBIG</translation>
    </message>
    <message>
        <source>REMOVE TO ISOLATE FROM FIBER OPTIC</source>
        <translation>ENTFERNEN, UM VOM LWL ZU TRENNEN</translation>
    </message>
    <message>
        <source>INSTALL TO ENABLE FIBER OPTIC CONTROL</source>
        <translation>STECKEN FÜR STEUERUNG ÜBER LWL</translation>
    </message>
    <message>
        <source>PLACE IN B POSITON TO CONNECT RX/TX TO MICRO</source>
        <translation>IN POSITION B: RX/TX AM MIKROCONTROLLER</translation>
    </message>
    <message>
        <source>PLACE IN A POSITON TO CONNECT FIBER RX/TX TO MICRO</source>
        <translation>IN POSITION A: LWL-RX/TX AM MIKROCONTROLLER</translation>
    </message>
    <message>
        <source>SELECT INPUT PORT WITH PORT OVERRIDE JUMPERS CH1=X1 CH2=X2 CH3=X3</source>
        <translation>EINGANGSPORT MIT PORT-OVERRIDE-JUMPERN WÄHLEN CH1=X1 CH2=X2 CH3=X3</translation>
    </message>
    <message>
        <source>REMOVE JUMPERS</source>
        <translation>JUMPER ENTFERNEN</translation>
    </message>
    <message>
        <source>SELECT MONITOR/PROGRAMMING MODE</source>
        <translation>MONITOR-/PROGRAMMIERMODUS WÄHLEN</translation>
    </message>
    <message>
        <source>SELECT MONITOR/PROGRAMMING MODE REMOVE JUMPER J7</source>
        <translation>MONITOR-/PROGRAMMIERMODUS WÄHLEN: JUMPER J7 ENTFERNEN</translation>
    </message>
    <message>
        <source>Programming mode through a channel port: RXEN and TXEN removed, RS485 jumpers in B position, X1 installed, X2 to X4 and J7 removed</source>
        <translation>Programmiermodus über einen Kanalport: RXEN und TXEN offen, RS485-Jumper in Position B, X1 gesteckt, X2 bis X4 und J7 offen</translation>
    </message>
    <message>
        <source>Programming mode through the RS-485 network: RXEN and TXEN installed, RS485 jumpers in A position, X1 to X4 and J7 removed</source>
        <translation>Programmiermodus über das RS-485-Netz: RXEN und TXEN gesteckt, RS485-Jumper in Position A, X1 bis X4 und J7 offen</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>gesteckt</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>in A position</source>
        <translation>in Position A</translation>
    </message>
    <message>
        <source>in B position</source>
        <translation>in Position B</translation>
    </message>
    <message>
        <source>Legend: %1, the cap covers both pins; %2, two bare pins</source>
        <translation>Legende: %1, die Brücke verbindet beide Stifte; %2, zwei blanke Stifte</translation>
    </message>
    <message>
        <source>Jumpers %1</source>
        <translation>Jumper %1</translation>
    </message>
    <message>
        <source>%1 jumpers %2</source>
        <translation>%1-Jumper %2</translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation>GESTECKT</translation>
    </message>
    <message>
        <source>REMOVED</source>
        <translation>OFFEN</translation>
    </message>
</context>
<context>
    <name>jumpers</name>
    <message>
        <source>CHx J1 - J4  (IIRR)* - COMPUTER MODE</source>
        <translation>CHx J1 - J4  (IIRR)* - COMPUTER-MODUS</translation>
    </message>
    <message>
        <source>CHx J1 - J4  (RRII)* - MODEM MODE</source>
        <translation>CHx J1 - J4  (RRII)* - MODEM-MODUS</translation>
    </message>
    <message>
        <source>J17 - INSTALLED</source>
        <translation>J17 - GESTECKT</translation>
    </message>
    <message>
        <source>J17 - REMOVED</source>
        <translation>J17 - OFFEN</translation>
    </message>
    <message>
        <source>J17 - INSTALLED </source>
        <translation>J17 - GESTECKT </translation>
    </message>
    <message>
        <source>J18 - INSTALLED</source>
        <translation>J18 - GESTECKT</translation>
    </message>
    <message>
        <source>J18 - REMOVED</source>
        <translation>J18 - OFFEN</translation>
    </message>
    <message>
        <source>J18 - INSTALLED </source>
        <translation>J18 - GESTECKT </translation>
    </message>
    <message>
        <source>J20 - INSTALLED NORMAL OPERATION</source>
        <translation>J20 - GESTECKT NORMALBETRIEB</translation>
    </message>
    <message>
        <source>J20 - REMOVED MONITOR ACTIVE</source>
        <translation>J20 - OFFEN MONITOR AKTIV</translation>
    </message>
    <message>
        <source>J21 - INSTALLED NO TIMEOUT ON PORT</source>
        <translation>J21 - GESTECKT KEIN PORT-TIMEOUT</translation>
    </message>
    <message>
        <source>J21 - REMOVED PORT TIMEOUT ENABLED</source>
        <translation>J21 - OFFEN PORT-TIMEOUT AKTIV</translation>
    </message>
    <message>
        <source>J22 - INSTALLED KEEP ALIVE FUNCTION ENABLED</source>
        <translation>J22 - GESTECKT KEEP-ALIVE AKTIV</translation>
    </message>
    <message>
        <source>J22 - REMOVED KEEP ALIVE FUNCTION DISABLE</source>
        <translation>J22 - OFFEN KEEP-ALIVE AUS</translation>
    </message>
    <message>
        <source>J23 - INSTALLED HARDWARE PORT ENABLED</source>
        <translation>J23 - GESTECKT PORT PER HARDWARE AN</translation>
    </message>
    <message>
        <source>J23 - REMOVED PORT UNDER SOFTWARE CONTROL</source>
        <translation>J23 - OFFEN PORT PER SOFTWARE</translation>
    </message>
    <message>
        <source>J23 - INSTALLED HARDWARE PORT ENABLE</source>
        <translation>J23 - GESTECKT PORT PER HARDWARE AN</translation>
    </message>
    <message>
        <source>J26 - INSTALLED FOR EXTERNAL ADDRESS J27-J34</source>
        <translation>J26 - GESTECKT: EXTERNE ADRESSE J27-J34</translation>
    </message>
    <message>
        <source>J26 - REMOVED FOR EEPROM ADDRESS</source>
        <translation>J26 - OFFEN: ADRESSE AUS EEPROM</translation>
    </message>
    <message>
        <source>J27 - ADDRESS JUMPER INSTALLED ADDRESS +128</source>
        <translation>J27 - ADRESSJUMPER GESTECKT ADRESSE +128</translation>
    </message>
    <message>
        <source>J27 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J27 - ADRESSJUMPER OFFEN ADRESSE +0</translation>
    </message>
    <message>
        <source>J28 - ADDRESS JUMPER INSTALLED ADDRESS +64</source>
        <translation>J28 - ADRESSJUMPER GESTECKT ADRESSE +64</translation>
    </message>
    <message>
        <source>J28 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J28 - ADRESSJUMPER OFFEN ADRESSE +0</translation>
    </message>
    <message>
        <source>J29 - ADDRESS JUMPER INSTALLED ADDRESS +32</source>
        <translation>J29 - ADRESSJUMPER GESTECKT ADRESSE +32</translation>
    </message>
    <message>
        <source>J29 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J29 - ADRESSJUMPER OFFEN ADRESSE +0</translation>
    </message>
    <message>
        <source>J30 - ADDRESS JUMPER INSTALLED ADDRESS +16</source>
        <translation>J30 - ADRESSJUMPER GESTECKT ADRESSE +16</translation>
    </message>
    <message>
        <source>J30 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J30 - ADRESSJUMPER OFFEN ADRESSE +0</translation>
    </message>
    <message>
        <source>J31 - ADDRESS JUMPER INSTALLED ADDRESS +8</source>
        <translation>J31 - ADRESSJUMPER GESTECKT ADRESSE +8</translation>
    </message>
    <message>
        <source>J31 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J31 - ADRESSJUMPER OFFEN ADRESSE +0</translation>
    </message>
    <message>
        <source>J32 - ADDRESS JUMPER INSTALLED ADDRESS +4</source>
        <translation>J32 - ADRESSJUMPER GESTECKT ADRESSE +4</translation>
    </message>
    <message>
        <source>J32 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J32 - ADRESSJUMPER OFFEN ADRESSE +0</translation>
    </message>
    <message>
        <source>J33 - ADDRESS JUMPER INSTALLED ADDRESS +2</source>
        <translation>J33 - ADRESSJUMPER GESTECKT ADRESSE +2</translation>
    </message>
    <message>
        <source>J33 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J33 - ADRESSJUMPER OFFEN ADRESSE +0</translation>
    </message>
    <message>
        <source>J34 - ADDRESS JUMPER INSTALLED ADDRESS +1</source>
        <translation>J34 - ADRESSJUMPER GESTECKT ADRESSE +1</translation>
    </message>
    <message>
        <source>J34 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J34 - ADRESSJUMPER OFFEN ADRESSE +0</translation>
    </message>
    <message>
        <source>S/W ALT-MODE - TIMEOUTS BEGIN WITH 1ST DATA</source>
        <translation>S/W ALT-MODUS - TIMEOUT AB 1. DATENBYTE</translation>
    </message>
    <message>
        <source>S/W ALT-MODE - TIMEOUTS BEGIN WITH ATTN CHAR</source>
        <translation>S/W ALT-MODUS - TIMEOUT AB ATTN-ZEICHEN</translation>
    </message>
    <message>
        <source>J10 - INSTALLED NORMAL OPERATION</source>
        <translation>J10 - GESTECKT NORMALBETRIEB</translation>
    </message>
    <message>
        <source>J10 - REMOVED MONITOR ACTIVE</source>
        <translation>J10 - OFFEN MONITOR AKTIV</translation>
    </message>
    <message>
        <source>J11 - INSTALLED NO TIMEOUT ON PORT</source>
        <translation>J11 - GESTECKT KEIN PORT-TIMEOUT</translation>
    </message>
    <message>
        <source>J11 - REMOVED PORT TIMEOUT ENABLED</source>
        <translation>J11 - OFFEN PORT-TIMEOUT AKTIV</translation>
    </message>
    <message>
        <source>J12 - INSTALLED KEEP ALIVE FUNCTION ENABLED</source>
        <translation>J12 - GESTECKT KEEP-ALIVE AKTIV</translation>
    </message>
    <message>
        <source>J12 - REMOVED KEEP ALIVE FUNCTION DISABLE</source>
        <translation>J12 - OFFEN KEEP-ALIVE AUS</translation>
    </message>
    <message>
        <source>J13 - INSTALLED NO INITIALIZATION OF MODEM</source>
        <translation>J13 - GESTECKT KEINE MODEM-INITIALISIERUNG</translation>
    </message>
    <message>
        <source>J13 - REMOVED MODEM INITIALIZED WITH EEPROM</source>
        <translation>J13 - OFFEN MODEM-INIT. AUS EEPROM</translation>
    </message>
    <message>
        <source>J14 - INSTALLED BAUD RATE SET BY EEPROM </source>
        <translation>J14 - GESTECKT BAUDRATE AUS EEPROM </translation>
    </message>
    <message>
        <source>J14 - REMOVED BAUD RATE 9600 FIXED</source>
        <translation>J14 - OFFEN BAUDRATE FEST 9600</translation>
    </message>
    <message>
        <source>J15 - INSTALLED BAUD RATE RESET DISABLED</source>
        <translation>J15 - GESTECKT BAUDRATEN-RESET AUS</translation>
    </message>
    <message>
        <source>J15 - REMOVED BAUD RATE RESET ENABLED</source>
        <translation>J15 - OFFEN BAUDRATEN-RESET AN</translation>
    </message>
    <message>
        <source>J16 - INSTALLED 3 CHARACTER PORT COMMAND</source>
        <translation>J16 - GESTECKT 3-ZEICHEN-PORTBEFEHL</translation>
    </message>
    <message>
        <source>J16 - REMOVED 4 CHARACTER PORT COMMAND</source>
        <translation>J16 - OFFEN 4-ZEICHEN-PORTBEFEHL</translation>
    </message>
    <message>
        <source>J17 - RESERVED</source>
        <translation>J17 - RESERVIERT</translation>
    </message>
    <message>
        <source>J18 - INSTALLED FOR EXTERNAL ADDRESS J19-J21</source>
        <translation>J18 - GESTECKT: EXTERNE ADRESSE J19-J21</translation>
    </message>
    <message>
        <source>J18 - REMOVED FOR EEPROM ADDRESS</source>
        <translation>J18 - OFFEN: ADRESSE AUS EEPROM</translation>
    </message>
    <message>
        <source>J19 - ADDRESS JUMPER INSTALLED ADDRESS +4</source>
        <translation>J19 - ADRESSJUMPER GESTECKT ADRESSE +4</translation>
    </message>
    <message>
        <source>J19 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J19 - ADRESSJUMPER OFFEN ADRESSE +0</translation>
    </message>
    <message>
        <source>J20 - ADDRESS JUMPER INSTALLED ADDRESS +2</source>
        <translation>J20 - ADRESSJUMPER GESTECKT ADRESSE +2</translation>
    </message>
    <message>
        <source>J20 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J20 - ADRESSJUMPER OFFEN ADRESSE +0</translation>
    </message>
    <message>
        <source>J21 - ADDRESS JUMPER INSTALLED ADDRESS +1</source>
        <translation>J21 - ADRESSJUMPER GESTECKT ADRESSE +1</translation>
    </message>
    <message>
        <source>J21 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J21 - ADRESSJUMPER OFFEN ADRESSE +0</translation>
    </message>
    <message>
        <source>J7 - INSTALLED NORMAL OPERATION</source>
        <translation>J7 - GESTECKT NORMALBETRIEB</translation>
    </message>
    <message>
        <source>J7 - REMOVED MONITOR ACTIVE</source>
        <translation>J7 - OFFEN MONITOR AKTIV</translation>
    </message>
    <message>
        <source>J8 - INSTALLED NO TIMEOUT ON PORT</source>
        <translation>J8 - GESTECKT KEIN PORT-TIMEOUT</translation>
    </message>
    <message>
        <source>J8 - REMOVED PORT TIMEOUT ENABLED</source>
        <translation>J8 - OFFEN PORT-TIMEOUT AKTIV</translation>
    </message>
    <message>
        <source>J9 - INSTALLED KEEP ALIVE FUNCTION ENABLED</source>
        <translation>J9 - GESTECKT KEEP-ALIVE AKTIV</translation>
    </message>
    <message>
        <source>J9 - REMOVED KEEP ALIVE FUNCTION DISABLE</source>
        <translation>J9 - OFFEN KEEP-ALIVE AUS</translation>
    </message>
    <message>
        <source>J10 - INSTALLED BAUD RATE SET BY EEPROM </source>
        <translation>J10 - GESTECKT BAUDRATE AUS EEPROM </translation>
    </message>
    <message>
        <source>J10 - REMOVED BAUD RATE 9600 FIXED</source>
        <translation>J10 - OFFEN BAUDRATE FEST 9600</translation>
    </message>
    <message>
        <source>J10 - INSTALLED BAUD RATE SET BY EEPROM</source>
        <translation>J10 - GESTECKT BAUDRATE AUS EEPROM</translation>
    </message>
    <message>
        <source>J11 - INSTALLED 3 CHARACTER PORT COMMAND</source>
        <translation>J11 - GESTECKT 3-ZEICHEN-PORTBEFEHL</translation>
    </message>
    <message>
        <source>J11 - REMOVED 4 CHARACTER PORT COMMAND</source>
        <translation>J11 - OFFEN 4-ZEICHEN-PORTBEFEHL</translation>
    </message>
    <message>
        <source>J12 - INSTALLED ATTENTION CHARACTER ENABLE</source>
        <translation>J12 - GESTECKT ATTENTION-ZEICHEN AN</translation>
    </message>
    <message>
        <source>J12 - REMOVED ATTENTION CHARACTER DISABLED</source>
        <translation>J12 - OFFEN ATTENTION-ZEICHEN AUS</translation>
    </message>
    <message>
        <source>J13 - INSTALLED DISABLE BROADCAST COMMAND</source>
        <translation>J13 - GESTECKT BROADCAST-BEFEHL AUS</translation>
    </message>
    <message>
        <source>J13 - REMOVED ENABLE BROADCAST COMMAND</source>
        <translation>J13 - OFFEN BROADCAST-BEFEHL AN</translation>
    </message>
    <message>
        <source>J14 - RESERVED</source>
        <translation>J14 - RESERVIERT</translation>
    </message>
    <message>
        <source>J15 - INSTALLED FOR EXTERNAL ADDRESS J17-J22</source>
        <translation>J15 - GESTECKT: EXTERNE ADRESSE J17-J22</translation>
    </message>
    <message>
        <source>J15 - REMOVED FOR EEPROM ADDRESS</source>
        <translation>J15 - OFFEN: ADRESSE AUS EEPROM</translation>
    </message>
    <message>
        <source>J16 - RESERVED</source>
        <translation>J16 - RESERVIERT</translation>
    </message>
    <message>
        <source>J17 - ADDRESS JUMPER INSTALLED ADDRESS +128</source>
        <translation>J17 - ADRESSJUMPER GESTECKT ADRESSE +128</translation>
    </message>
    <message>
        <source>J17 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J17 - ADRESSJUMPER OFFEN ADRESSE +0</translation>
    </message>
    <message>
        <source>J18 - ADDRESS JUMPER INSTALLED ADDRESS +64</source>
        <translation>J18 - ADRESSJUMPER GESTECKT ADRESSE +64</translation>
    </message>
    <message>
        <source>J18 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J18 - ADRESSJUMPER OFFEN ADRESSE +0</translation>
    </message>
    <message>
        <source>J19 - ADDRESS JUMPER INSTALLED ADDRESS +32</source>
        <translation>J19 - ADRESSJUMPER GESTECKT ADRESSE +32</translation>
    </message>
    <message>
        <source>J20 - ADDRESS JUMPER INSTALLED ADDRESS +16</source>
        <translation>J20 - ADRESSJUMPER GESTECKT ADRESSE +16</translation>
    </message>
    <message>
        <source>J21 - ADDRESS JUMPER INSTALLED ADDRESS +8</source>
        <translation>J21 - ADRESSJUMPER GESTECKT ADRESSE +8</translation>
    </message>
    <message>
        <source>J22 - ADDRESS JUMPER INSTALLED ADDRESS +4</source>
        <translation>J22 - ADRESSJUMPER GESTECKT ADRESSE +4</translation>
    </message>
    <message>
        <source>J22 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J22 - ADRESSJUMPER OFFEN ADRESSE +0</translation>
    </message>
    <message>
        <source>J23 - RESERVED</source>
        <translation>J23 - RESERVIERT</translation>
    </message>
    <message>
        <source>J24 - RESERVED</source>
        <translation>J24 - RESERVIERT</translation>
    </message>
    <message>
        <source>J25 - INSTALLED HARDWARE ENABLE CHANNEL 1</source>
        <translation>J25 - GESTECKT KANAL 1 PER HARDWARE AN</translation>
    </message>
    <message>
        <source>J25 - REMOVED SOFTWARE CONTROL CHANNEL 1</source>
        <translation>J25 - OFFEN KANAL 1 PER SOFTWARE</translation>
    </message>
    <message>
        <source>J26 - INSTALLED HARDWARE ENABLE CHANNEL 2</source>
        <translation>J26 - GESTECKT KANAL 2 PER HARDWARE AN</translation>
    </message>
    <message>
        <source>J26 - REMOVED SOFTWARE CONTROL CHANNEL 2</source>
        <translation>J26 - OFFEN KANAL 2 PER SOFTWARE</translation>
    </message>
    <message>
        <source>J27 - INSTALLED HARDWARE ENABLE CHANNEL 3</source>
        <translation>J27 - GESTECKT KANAL 3 PER HARDWARE AN</translation>
    </message>
    <message>
        <source>J27 - REMOVED SOFTWARE CONTROL CHANNEL 3</source>
        <translation>J27 - OFFEN KANAL 3 PER SOFTWARE</translation>
    </message>
    <message>
        <source>J28 - INSTALLED HARDWARE ENABLE CHANNEL 4</source>
        <translation>J28 - GESTECKT KANAL 4 PER HARDWARE AN</translation>
    </message>
    <message>
        <source>J28 - REMOVED SOFTWARE CONTROL CHANNEL 4</source>
        <translation>J28 - OFFEN KANAL 4 PER SOFTWARE</translation>
    </message>
    <message>
        <source>J29 - RESERVED</source>
        <translation>J29 - RESERVIERT</translation>
    </message>
    <message>
        <source>J28 - RESERVED</source>
        <translation>J28 - RESERVIERT</translation>
    </message>
    <message>
        <source>J1 - Installed</source>
        <translation>J1 - Gesteckt</translation>
    </message>
    <message>
        <source>J1 - Removed</source>
        <translation>J1 - Offen</translation>
    </message>
    <message>
        <source>J1 - INSTALLED</source>
        <translation>J1 - GESTECKT</translation>
    </message>
    <message>
        <source>J2 - Installed</source>
        <translation>J2 - Gesteckt</translation>
    </message>
    <message>
        <source>J2 - Removed</source>
        <translation>J2 - Offen</translation>
    </message>
    <message>
        <source>J2 - INSTALLED</source>
        <translation>J2 - GESTECKT</translation>
    </message>
    <message>
        <source>J3 - Removed</source>
        <translation>J3 - Offen</translation>
    </message>
    <message>
        <source>J3 - Installed</source>
        <translation>J3 - Gesteckt</translation>
    </message>
    <message>
        <source>J3 - REMOVED</source>
        <translation>J3 - OFFEN</translation>
    </message>
    <message>
        <source>J4 - Removed</source>
        <translation>J4 - Offen</translation>
    </message>
    <message>
        <source>J4 - Installed</source>
        <translation>J4 - Gesteckt</translation>
    </message>
    <message>
        <source>J4 - REMOVED</source>
        <translation>J4 - OFFEN</translation>
    </message>
    <message>
        <source>J5 - A POSITON</source>
        <translation>J5 - POSITION A</translation>
    </message>
    <message>
        <source>J5 - B POSITON</source>
        <translation>J5 - POSITION B</translation>
    </message>
    <message>
        <source>J6 - B POSITON</source>
        <translation>J6 - POSITION B</translation>
    </message>
    <message>
        <source>J19 - REMOVED</source>
        <translation>J19 - OFFEN</translation>
    </message>
    <message>
        <source>J19 - INSTALLED</source>
        <translation>J19 - GESTECKT</translation>
    </message>
    <message>
        <source>J20 - REMOVED</source>
        <translation>J20 - OFFEN</translation>
    </message>
    <message>
        <source>J20 - INSTALLED</source>
        <translation>J20 - GESTECKT</translation>
    </message>
    <message>
        <source>J24 - A POSITON</source>
        <translation>J24 - POSITION A</translation>
    </message>
    <message>
        <source>J25 - B POSITON</source>
        <translation>J25 - POSITION B</translation>
    </message>
    <message>
        <source>MODE: 38400 - 115.2k BAUD</source>
        <translation>MODUS: 38400 - 115.2k BAUD</translation>
    </message>
    <message>
        <source>MODE: 4800 - 19200 BAUD</source>
        <translation>MODUS: 4800 - 19200 BAUD</translation>
    </message>
    <message>
        <source>MODE: 19200 - 38400 BAUD</source>
        <translation>MODUS: 19200 - 38400 BAUD</translation>
    </message>
    <message>
        <source>MODE: 2400 - 4800 BAUD</source>
        <translation>MODUS: 2400 - 4800 BAUD</translation>
    </message>
</context>
<context>
    <name>kovsim</name>
    <message>
        <source>Usage: kovsim [--model VORDA|MERIDANT|BELTRO|QUORDA] [--link PATH] [--json]
              [--state FILE] | --help | --version
Plays one KOV unit on a pseudo-terminal: prints the device to open, then one line
for every upload, port test or malformed sequence that arrives, until SIGINT or
SIGTERM.
  --model M     the unit&apos;s model, which decides how port tests are read (VORDA)
  --link PATH   make PATH a symbolic link to the device (removed at the end)
  --json        one JSON object per line instead of plain text
  --state FILE  the unit&apos;s memory: read at start, rewritten after each upload
  --help        print this and exit; --version prints the version
Exit status: 0 after SIGINT or SIGTERM, 1 when the device or link cannot be
made, 2 on bad arguments or an unreadable state file.
</source>
        <translation>Aufruf: kovsim [--model VORDA|MERIDANT|BELTRO|QUORDA] [--link PFAD] [--json]
              [--state DATEI] | --help | --version
Spielt ein KOV-Gerät auf einem Pseudo-Terminal: gibt das zu öffnende Gerät aus, dann
eine Zeile für jede Übertragung, jeden Porttest und jede fehlerhafte Folge, die ankommt,
bis SIGINT oder SIGTERM.
  --model M     das Modell des Geräts, das bestimmt, wie Porttests gelesen werden (VORDA)
  --link PFAD   PFAD zu einem symbolischen Link auf das Gerät machen (am Ende entfernt)
  --json        ein JSON-Objekt pro Zeile statt Klartext
  --state DATEI der Speicher des Geräts: beim Start gelesen, nach jeder Übertragung neu geschrieben
  --help        dies ausgeben und beenden; --version gibt die Version aus
Exit-Status: 0 nach SIGINT oder SIGTERM, 1 wenn Gerät oder Link nicht angelegt werden
können, 2 bei falschen Argumenten oder einer unlesbaren Zustandsdatei.
</translation>
    </message>
    <message>
        <source>cannot create a pseudo-terminal: %1</source>
        <translation>kann kein Pseudo-Terminal anlegen: %1</translation>
    </message>
    <message>
        <source>%1 exists and is not a symbolic link</source>
        <translation>%1 existiert und ist kein symbolischer Link</translation>
    </message>
    <message>
        <source>cannot make the link %1: %2</source>
        <translation>kann den Link %1 nicht anlegen: %2</translation>
    </message>
    <message>
        <source>--model needs a model name</source>
        <translation>--model braucht einen Modellnamen</translation>
    </message>
    <message>
        <source>unknown model &quot;%1&quot; (VORDA, MERIDANT, BELTRO or QUORDA)</source>
        <translation>unbekanntes Modell „%1“ (VORDA, MERIDANT, BELTRO oder QUORDA)</translation>
    </message>
    <message>
        <source>--link needs a path</source>
        <translation>--link braucht einen Pfad</translation>
    </message>
    <message>
        <source>--state needs a file</source>
        <translation>--state braucht eine Datei</translation>
    </message>
    <message>
        <source>unknown argument &quot;%1&quot; (see kovsim --help)</source>
        <translation>unbekanntes Argument „%1“ (siehe kovsim --help)</translation>
    </message>
</context>
<context>
    <name>linkrule</name>
    <message>
        <source>%1 is a symbolic link owned by %2 in a folder that other users may write, so it is not followed; remove the link</source>
        <translation>%1 ist ein symbolischer Link von %2 in einem Ordner, in den andere Benutzer schreiben dürfen, und wird daher nicht verfolgt; entfernen Sie den Link</translation>
    </message>
    <message>
        <source>%1 is a link loop</source>
        <translation>%1 ist eine Link-Schleife</translation>
    </message>
</context>
<context>
    <name>methods</name>
    <message>
        <source>to use internal unit address.</source>
        <translation>für die interne Geräteadresse.</translation>
    </message>
    <message>
        <source>VORDA Unit Address</source>
        <translation>VORDA-Geräteadresse</translation>
    </message>
    <message>
        <source>Note: J26 must be removed</source>
        <translation>Hinweis: J26 muss offen sein</translation>
    </message>
    <message>
        <source>MERIDANT Unit Address</source>
        <translation>MERIDANT-Geräteadresse</translation>
    </message>
    <message>
        <source>Note: J18 must be removed</source>
        <translation>Hinweis: J18 muss offen sein</translation>
    </message>
    <message>
        <source>BELTRO Unit Address</source>
        <translation>BELTRO-Geräteadresse</translation>
    </message>
    <message>
        <source>Note: J15 must be removed</source>
        <translation>Hinweis: J15 muss offen sein</translation>
    </message>
    <message>
        <source>QUORDA Unit Address</source>
        <translation>QUORDA-Geräteadresse</translation>
    </message>
    <message>
        <source>J5 - DON&apos;T CARE</source>
        <translation>J5 - BELIEBIG</translation>
    </message>
    <message>
        <source>J6 - DON&apos;T CARE</source>
        <translation>J6 - BELIEBIG</translation>
    </message>
    <message>
        <source>J19 - DON&apos;T CARE</source>
        <translation>J19 - BELIEBIG</translation>
    </message>
    <message>
        <source>J20 - REMOVED</source>
        <translation>J20 - OFFEN</translation>
    </message>
    <message>
        <source>J24 - B POSITION</source>
        <translation>J24 - POSITION B</translation>
    </message>
    <message>
        <source>J25 - A POSITION</source>
        <translation>J25 - POSITION A</translation>
    </message>
    <message>
        <source>J5 - B POSITION</source>
        <translation>J5 - POSITION B</translation>
    </message>
    <message>
        <source>J6 - B POSITION</source>
        <translation>J6 - POSITION B</translation>
    </message>
    <message>
        <source>J19 - INSTALLED</source>
        <translation>J19 - GESTECKT</translation>
    </message>
    <message>
        <source>J24 - A POSITION</source>
        <translation>J24 - POSITION A</translation>
    </message>
    <message>
        <source>J25 - B POSITION</source>
        <translation>J25 - POSITION B</translation>
    </message>
    <message>
        <source>J5 - A POSITION</source>
        <translation>J5 - POSITION A</translation>
    </message>
    <message>
        <source>J19 - REMOVED</source>
        <translation>J19 - OFFEN</translation>
    </message>
</context>
<context>
    <name>planstatus</name>
    <message>
        <source>pending</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>done</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>done with other values</source>
        <translation>mit anderen Werten erledigt</translation>
    </message>
    <message>
        <source>%1 %2 (plan %3)</source>
        <translation>%1 %2 (Plan %3)</translation>
    </message>
    <message>
        <source>model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>baud</source>
        <translation>Baud</translation>
    </message>
    <message>
        <source>parity</source>
        <translation>Parität</translation>
    </message>
    <message>
        <source>time-out</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>alt mode</source>
        <translation>Alt-Modus</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%1 von %2 erledigt</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>, %1 with other values</source>
        <translation>, %1 mit anderen Werten</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
</context>
<context>
    <name>portmap</name>
    <message>
        <source>enter a device path such as /dev/ttyUSB0, a network port such as rfc2217://HOST:PORT, or pick a device</source>
        <translation>geben Sie einen Gerätepfad wie /dev/ttyUSB0 oder einen Netzwerkport wie rfc2217://HOST:PORT ein, oder wählen Sie ein Gerät</translation>
    </message>
    <message>
        <source>a device path has no line breaks, tabs or other control characters</source>
        <translation>ein Gerätepfad enthält keine Zeilenumbrüche, Tabulatoren oder andere Steuerzeichen</translation>
    </message>
    <message>
        <source>present</source>
        <translation>vorhanden</translation>
    </message>
    <message>
        <source>not present</source>
        <translation>nicht vorhanden</translation>
    </message>
    <message>
        <source>network port</source>
        <translation>Netzwerkport</translation>
    </message>
    <message>
        <source>%1 is %2 - network port</source>
        <translation>%1 ist %2 - Netzwerkport</translation>
    </message>
    <message>
        <source>%1 is %2 - %3</source>
        <translation>%1 ist %2 - %3</translation>
    </message>
    <message>
        <source> is </source>
        <translation> ist </translation>
    </message>
    <message>
        <source>no device</source>
        <translation>kein Gerät</translation>
    </message>
    <message>
        <source>%1 found: give it a port name with &quot;Map Ports...&quot; (click the port panel)</source>
        <translation>%1 gefunden: mit „Ports zuordnen...“ einen Portnamen vergeben (Port-Feld anklicken)</translation>
    </message>
    <message>
        <source>the device is back but %1; waiting until it is free</source>
        <translation>das Gerät ist zurück, aber %1; warte, bis es frei ist</translation>
    </message>
    <message>
        <source>the device is back but does not open (%1); trying again</source>
        <translation>das Gerät ist zurück, lässt sich aber nicht öffnen (%1); neuer Versuch</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Verbinde mit %1...</translation>
    </message>
    <message>
        <source>Checking that no other program holds %1 (%2)...</source>
        <translation>Prüfe, dass kein anderes Programm %1 (%2) belegt...</translation>
    </message>
    <message>
        <source> (it said %1)</source>
        <translation> (er sagte %1)</translation>
    </message>
    <message>
        <source>the server gave the line to another client%1 - press Connect to take it back</source>
        <translation>der Server hat die Leitung einem anderen Client gegeben%1 - „Verbinden“ drücken, um sie zurückzuholen</translation>
    </message>
    <message>
        <source>the server closed the connection%1 (another client may have the line now) - press Connect to open it again</source>
        <translation>der Server hat die Verbindung geschlossen%1 (ein anderer Client hat die Leitung vielleicht jetzt) - „Verbinden“ drücken, um sie wieder zu öffnen</translation>
    </message>
    <message>
        <source>waiting for the server to take it again</source>
        <translation>warte, bis der Server sie wieder annimmt</translation>
    </message>
    <message>
        <source>the server is back but busy%1 - waiting for it to let go of the line</source>
        <translation>der Server ist zurück, aber belegt%1 - warte, bis er die Leitung freigibt</translation>
    </message>
</context>
<context>
    <name>serial</name>
    <message>
        <source>no such device</source>
        <translation>Gerät nicht vorhanden</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>von einem anderen Programm belegt</translation>
    </message>
    <message>
        <source>not a serial port</source>
        <translation>keine serielle Schnittstelle</translation>
    </message>
    <message>
        <source>not a network port: write it as rfc2217://HOST:PORT or tcp://HOST:PORT</source>
        <translation>kein Netzwerkport: schreiben Sie ihn als rfc2217://HOST:PORT oder tcp://HOST:PORT</translation>
    </message>
    <message>
        <source>the IPv6 address has no closing bracket: write it as [ADDRESS]:PORT</source>
        <translation>der IPv6-Adresse fehlt die schließende Klammer: schreiben Sie sie als [ADDRESS]:PORT</translation>
    </message>
    <message>
        <source>[%1] is not an IPv6 address</source>
        <translation>[%1] ist keine IPv6-Adresse</translation>
    </message>
    <message>
        <source>no interface after the % in [%1]: write it as [%2%INTERFACE], e.g. [%2%eth0]</source>
        <translation>keine Schnittstelle nach dem % in [%1]: schreiben Sie sie als [%2%INTERFACE], z. B. [%2%eth0]</translation>
    </message>
    <message>
        <source>[%1]: only a link-local address (fe80::...) takes an interface after %</source>
        <translation>[%1]: nur eine link-lokale Adresse (fe80::...) nimmt eine Schnittstelle nach %</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not an interface name (up to 15 letters, digits, &apos;-&apos;, &apos;_&apos;, &apos;.&apos;) nor an interface number</source>
        <translation>„%1“ in [%2] ist weder ein Schnittstellenname (bis zu 15 Buchstaben, Ziffern, &apos;-&apos;, &apos;_&apos;, &apos;.&apos;) noch eine Schnittstellennummer</translation>
    </message>
    <message>
        <source>[%1] is a link-local address: add the interface it is reached through, e.g. [%1%eth0]</source>
        <translation>[%1] ist eine link-lokale Adresse: geben Sie die Schnittstelle an, über die sie erreicht wird, z. B. [%1%eth0]</translation>
    </message>
    <message>
        <source>no port number after the address: write it as rfc2217://HOST:PORT or tcp://HOST:PORT</source>
        <translation>keine Portnummer nach der Adresse: schreiben Sie ihn als rfc2217://HOST:PORT oder tcp://HOST:PORT</translation>
    </message>
    <message>
        <source>no port number: write it as rfc2217://HOST:PORT or tcp://HOST:PORT</source>
        <translation>keine Portnummer: schreiben Sie ihn als rfc2217://HOST:PORT oder tcp://HOST:PORT</translation>
    </message>
    <message>
        <source>no host: write it as rfc2217://HOST:PORT or tcp://HOST:PORT</source>
        <translation>kein Host: schreiben Sie ihn als rfc2217://HOST:PORT oder tcp://HOST:PORT</translation>
    </message>
    <message>
        <source>an IPv6 address goes in brackets, e.g. tcp://[%1]:%2</source>
        <translation>eine IPv6-Adresse steht in eckigen Klammern, z. B. tcp://[%1]:%2</translation>
    </message>
    <message>
        <source>%1 is not an IPv4 address</source>
        <translation>%1 ist keine IPv4-Adresse</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a host name (letters, digits, &apos;-&apos; and &apos;.&apos;)</source>
        <translation>„%1“ ist kein Hostname (Buchstaben, Ziffern, &apos;-&apos; und &apos;.&apos;)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a port number (1 to 65535; nothing after it)</source>
        <translation>„%1“ ist keine Portnummer (1 bis 65535; nichts dahinter)</translation>
    </message>
    <message>
        <source>port number %1 is not 1 to 65535</source>
        <translation>Portnummer %1 liegt nicht zwischen 1 und 65535</translation>
    </message>
    <message>
        <source>in use by another program (pid %1)</source>
        <translation>von einem anderen Programm belegt (PID %1)</translation>
    </message>
    <message>
        <source>in use by %1 (pid %2)</source>
        <translation>von %1 belegt (PID %2)</translation>
    </message>
    <message>
        <source>permission denied (%1)</source>
        <translation>Zugriff verweigert (%1)</translation>
    </message>
    <message>
        <source>log in again to use the group %1</source>
        <translation>melden Sie sich neu an, um die Gruppe %1 zu nutzen</translation>
    </message>
    <message>
        <source>add your user to the group %1 and log in again</source>
        <translation>fügen Sie Ihren Benutzer der Gruppe %1 hinzu und melden Sie sich neu an</translation>
    </message>
    <message>
        <source>only its owner %1 may open it: its permissions or udev rule must change</source>
        <translation>nur sein Besitzer %1 darf es öffnen: seine Rechte oder seine udev-Regel müssen geändert werden</translation>
    </message>
    <message>
        <source>locked by %1 of process %2, which has ended; this user may not remove it (root may)</source>
        <translation>gesperrt durch %1 von Prozess %2, der beendet ist; dieser Benutzer darf die Datei nicht entfernen (root darf es)</translation>
    </message>
    <message>
        <source>locked by %1 of process %2, which has ended; this user may not remove it (its owner %3 or root may)</source>
        <translation>gesperrt durch %1 von Prozess %2, der beendet ist; dieser Benutzer darf die Datei nicht entfernen (ihr Besitzer %3 oder root darf es)</translation>
    </message>
    <message>
        <source>line settings refused (%1)</source>
        <translation>Leitungseinstellungen abgelehnt (%1)</translation>
    </message>
    <message>
        <source>interrupted while connecting to %1</source>
        <translation>beim Verbinden mit %1 unterbrochen</translation>
    </message>
    <message>
        <source>the connection to %1 was lost</source>
        <translation>die Verbindung zu %1 ging verloren</translation>
    </message>
    <message>
        <source>no answer within 5 s (the name %1 could not be looked up)</source>
        <translation>keine Antwort innerhalb von 5 s (der Name %1 konnte nicht aufgelöst werden)</translation>
    </message>
    <message>
        <source>no such host (%1)</source>
        <translation>Host nicht gefunden (%1)</translation>
    </message>
    <message>
        <source>no network interface &quot;%1&quot; on this machine (the scope in [%2])</source>
        <translation>keine Netzwerkschnittstelle „%1“ auf diesem Rechner (die Zone in [%2])</translation>
    </message>
    <message>
        <source>the server set %1: the line settings were not taken</source>
        <translation>der Server stellte %1 ein: die Leitungseinstellungen wurden nicht übernommen</translation>
    </message>
    <message>
        <source>the server stopped reading (%1 bytes of telnet answers not taken); the connection was dropped</source>
        <translation>der Server las nicht mehr (%1 Bytes Telnet-Antworten nicht abgenommen); die Verbindung wurde getrennt</translation>
    </message>
    <message>
        <source>the server flooded telnet option commands (over %1 in %2 s); the connection was dropped</source>
        <translation>der Server schickte eine Flut von Telnet-Optionsbefehlen (über %1 in %2 s); die Verbindung wurde getrennt</translation>
    </message>
    <message>
        <source>%1 (it said &quot;%2&quot;)</source>
        <translation>%1 (er sagte &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>the rate %1 where %2 was asked</source>
        <translation>die Baudrate %1 statt der verlangten %2</translation>
    </message>
    <message>
        <source>data bits %1 where %2 was asked</source>
        <translation>Datenbits %1 statt der verlangten %2</translation>
    </message>
    <message>
        <source>parity %1 where %2 was asked</source>
        <translation>Parität %1 statt der verlangten %2</translation>
    </message>
    <message>
        <source>stop bits %1 where %2 was asked</source>
        <translation>Stoppbits %1 statt der verlangten %2</translation>
    </message>
    <message>
        <source>its permissions or udev rule must change</source>
        <translation>seine Rechte oder seine udev-Regel müssen geändert werden</translation>
    </message>
    <message>
        <source>marked for exclusive use by a program that has ended; nobody held it, so the mark was cleared</source>
        <translation>von einem beendeten Programm für die alleinige Nutzung markiert; niemand hielt ihn, daher wurde die Markierung entfernt</translation>
    </message>
    <message>
        <source>marked for exclusive use by a program that has ended or by one that cannot be seen from here (restart the program at the line&apos;s other end)</source>
        <translation>von einem beendeten oder von hier aus nicht sichtbaren Programm für die alleinige Nutzung markiert (starten Sie das Programm am anderen Ende der Leitung neu)</translation>
    </message>
    <message>
        <source>marked for exclusive use by a program that has ended; nobody holds it now (only root may clear the mark: open the port as root once, or restart the program at the line&apos;s other end)</source>
        <translation>von einem beendeten Programm für die alleinige Nutzung markiert; niemand hält ihn jetzt (nur root darf die Markierung entfernen: öffnen Sie den Port einmal als root oder starten Sie das Programm am anderen Ende der Leitung neu)</translation>
    </message>
    <message>
        <source>marked for exclusive use by a program that has ended or by another user&apos;s program; none of this user&apos;s programs holds it (root may clear a mark nobody holds: open the port as root once, or restart the program at the line&apos;s other end)</source>
        <translation>von einem beendeten Programm oder dem Programm eines anderen Benutzers für die alleinige Nutzung markiert; keines der Programme dieses Benutzers hält ihn (root darf eine Markierung entfernen, die niemand hält: öffnen Sie den Port einmal als root oder starten Sie das Programm am anderen Ende der Leitung neu)</translation>
    </message>
    <message>
        <source>no port or baud rate chosen</source>
        <translation>kein Port oder keine Baudrate gewählt</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>no answer within 5 s</source>
        <translation>keine Antwort innerhalb von 5 s</translation>
    </message>
    <message>
        <source>no such host</source>
        <translation>Host nicht gefunden</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>der Server hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>the server does not speak RFC 2217</source>
        <translation>der Server spricht kein RFC 2217</translation>
    </message>
    <message>
        <source>the server did not confirm the line settings</source>
        <translation>der Server hat die Leitungseinstellungen nicht bestätigt</translation>
    </message>
    <message>
        <source>no answer to the RFC 2217 negotiation within 5 s (the server took the connection but said nothing: busy with another client, or not an RFC 2217 port)</source>
        <translation>keine Antwort auf die RFC-2217-Aushandlung innerhalb von 5 s (der Server nahm die Verbindung an, sagte aber nichts: mit einem anderen Client beschäftigt oder kein RFC-2217-Port)</translation>
    </message>
</context>
<context>
    <name>settingswatch</name>
    <message>
        <source>address %1</source>
        <translation>Adresse %1</translation>
    </message>
    <message>
        <source>baud %1</source>
        <translation>Baud %1</translation>
    </message>
    <message>
        <source>parity %1</source>
        <translation>Parität %1</translation>
    </message>
    <message>
        <source>time-out %1</source>
        <translation>Timeout %1</translation>
    </message>
    <message>
        <source>attention hex %1</source>
        <translation>Attention hex %1</translation>
    </message>
    <message>
        <source>wizard port %1</source>
        <translation>Assistent-Port %1</translation>
    </message>
    <message>
        <source>jumper setting %1</source>
        <translation>Jumper-Einstellung %1</translation>
    </message>
    <message>
        <source>terminal %1 baud</source>
        <translation>Terminal %1 Baud</translation>
    </message>
    <message>
        <source>terminal port %1</source>
        <translation>Terminal-Port %1</translation>
    </message>
    <message>
        <source>Settings stored by %1: %2</source>
        <translation>Einstellungen gespeichert von %1: %2</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>einem anderen Programm</translation>
    </message>
</context>
<context>
    <name>siteplan</name>
    <message>
        <source>Unable to read %1 (%2)</source>
        <translation>%1 lässt sich nicht lesen (%2)</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>larger than 16 MB: no plan a spreadsheet saved</source>
        <translation>größer als 16 MB: kein Plan aus einer Tabellenkalkulation</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text: save it as &quot;CSV UTF-8&quot; (Excel) or with the character set &quot;Unicode (UTF-8)&quot; (LibreOffice Calc)</source>
        <translation>%1 ist kein UTF-8-Text: als „CSV UTF-8“ (Excel) oder mit dem Zeichensatz „Unicode (UTF-8)“ (LibreOffice Calc) speichern</translation>
    </message>
    <message>
        <source>%1 line %2: a quoted cell is not closed: a &quot; is missing</source>
        <translation>%1 Zeile %2: eine Zelle in Anführungszeichen ist nicht geschlossen: ein &quot; fehlt</translation>
    </message>
    <message>
        <source>%1 is empty: its first row names the columns, unit, model and address at least</source>
        <translation>%1 ist leer: die erste Zeile nennt die Spalten, mindestens unit, model und address</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1 Zeile %2</translation>
    </message>
    <message>
        <source>%1: the column &quot;%2&quot; is not one a plan has; it is left out</source>
        <translation>%1: die Spalte „%2“ gehört nicht zu einem Plan; sie wird übergangen</translation>
    </message>
    <message>
        <source>%1: the column %2 is there twice</source>
        <translation>%1: die Spalte %2 ist doppelt vorhanden</translation>
    </message>
    <message>
        <source>%1: no column %2; a plan needs the columns unit, model and address</source>
        <translation>%1: keine Spalte %2; ein Plan braucht die Spalten unit, model und address</translation>
    </message>
    <message>
        <source>%1: %2 cells where the header names %3</source>
        <translation>%1: %2 Zellen, wo die Kopfzeile %3 nennt</translation>
    </message>
    <message>
        <source>%1, %2: %3 %4</source>
        <translation>%1, %2: %3 %4</translation>
    </message>
    <message>
        <source>%1, %2: empty; every unit needs one</source>
        <translation>%1, %2: leer; jedes Gerät braucht einen Wert</translation>
    </message>
    <message>
        <source>is also on line %1; each unit is named once</source>
        <translation>steht auch in Zeile %1; jedes Gerät wird einmal genannt</translation>
    </message>
    <message>
        <source>is not VORDA, MERIDANT, BELTRO or QUORDA</source>
        <translation>ist nicht VORDA, MERIDANT, BELTRO oder QUORDA</translation>
    </message>
    <message>
        <source>is not a method of a %1: %2</source>
        <translation>ist keine Methode eines %1: %2</translation>
    </message>
    <message>
        <source>is neither one character nor two hex digits (2A)</source>
        <translation>ist weder ein Zeichen noch zwei Hex-Ziffern (2A)</translation>
    </message>
    <message>
        <source>%1 names no units: each row below the header is one</source>
        <translation>%1 nennt keine Geräte: jede Zeile unter der Kopfzeile ist eines</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <translation>%1 (Zeile %2)</translation>
    </message>
    <message>
        <source>address %1 is also given to %2, on the same line</source>
        <translation>Adresse %1 ist auch %2 zugewiesen, an derselben Leitung</translation>
    </message>
    <message>
        <source>address %1 is also given to %2</source>
        <translation>Adresse %1 ist auch %2 zugewiesen</translation>
    </message>
    <message>
        <source>%1 was not opened:</source>
        <translation>%1 wurde nicht geöffnet:</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>Usage: talvorin [--help | --version]
Set up and test KOV serial port switch units (VORDA, MERIDANT, BELTRO, QUORDA)
in a window: configuration wizard, serial terminal, line settings, jumper reference.

  -h, --help  print this help and exit
  --version   print the version and exit

The window needs a desktop session (X11 or Wayland); without one, use talvorin-cli.
Qt&apos;s own options, such as -platform offscreen, are passed on to Qt.
The settings file and the port names are described in talvorin(1).
</source>
        <translation>Aufruf: talvorin [--help | --version]
Serielle KOV-Port-Switches (VORDA, MERIDANT, BELTRO, QUORDA) in einem Fenster
einrichten und testen: Konfigurationsassistent, serielles Terminal,
Schnittstellen-Einstellungen, Jumper-Referenz.

  -h, --help  diese Hilfe ausgeben und beenden
  --version   die Version ausgeben und beenden

Das Fenster braucht eine Desktop-Sitzung (X11 oder Wayland); ohne eine talvorin-cli verwenden.
Qts eigene Optionen, etwa -platform offscreen, werden an Qt weitergegeben.
Die Einstellungsdatei und die Portnamen beschreibt talvorin(1).
</translation>
    </message>
    <message>
        <source>talvorin: no display: run it in a desktop session, or use talvorin-cli
</source>
        <translation>talvorin: keine Anzeige: in einer Desktop-Sitzung starten oder talvorin-cli verwenden
</translation>
    </message>
</context>
<context>
    <name>terminal</name>
    <message>
        <source>Sending %1: %2 of %3 bytes (%4 %)</source>
        <translation>Sende %1: %2 von %3 Bytes (%4 %)</translation>
    </message>
    <message>
        <source>Sending %1: %2 bytes</source>
        <translation>Sende %1: %2 Bytes</translation>
    </message>
    <message>
        <source> - Esc stops</source>
        <translation> - Esc bricht ab</translation>
    </message>
    <message>
        <source>Port Open - %1</source>
        <translation>Port offen - %1</translation>
    </message>
    <message>
        <source>no program is reading it</source>
        <translation>kein Programm liest sie</translation>
    </message>
    <message>
        <source>the program reading it has closed it</source>
        <translation>das lesende Programm hat sie geschlossen</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>the program reading it does not keep up</source>
        <translation>das lesende Programm kommt nicht mit</translation>
    </message>
    <message>
        <source> - what waited for the port was not sent</source>
        <translation> - was auf den Port wartete, wurde nicht gesendet</translation>
    </message>
    <message>
        <source>Sending %1 - keys are not sent meanwhile; Esc stops it</source>
        <translation>Sende %1 - Tasten werden solange nicht gesendet; Esc bricht ab</translation>
    </message>
    <message>
        <source>Transmit time-out - character not sent</source>
        <translation>Sende-Timeout - Zeichen nicht gesendet</translation>
    </message>
    <message>
        <source>Sending %1 - a paste is not sent meanwhile; Esc stops it</source>
        <translation>Sende %1 - Eingefügtes wird solange nicht gesendet; Esc bricht ab</translation>
    </message>
    <message>
        <source>Sent %1: %2 bytes</source>
        <translation>%1 gesendet: %2 Bytes</translation>
    </message>
    <message>
        <source>Sending %1 stopped after %2 bytes: %3</source>
        <translation>Senden von %1 nach %2 Bytes abgebrochen: %3</translation>
    </message>
    <message>
        <source> - sending %1 stopped after %2 of %3 bytes</source>
        <translation> - Senden von %1 nach %2 von %3 Bytes abgebrochen</translation>
    </message>
    <message>
        <source> - sending %1 stopped after %2 bytes</source>
        <translation> - Senden von %1 nach %2 Bytes abgebrochen</translation>
    </message>
    <message>
        <source>a save to %1 is still going</source>
        <translation>ein Speichern in %1 läuft noch</translation>
    </message>
    <message>
        <source>%1 could not be changed - %2</source>
        <translation>%1 ließ sich nicht ändern - %2</translation>
    </message>
    <message>
        <source>the server did not switch it</source>
        <translation>der Server hat sie nicht geschaltet</translation>
    </message>
    <message>
        <source>the server did not answer within %1 s</source>
        <translation>der Server hat nicht innerhalb von %1 s geantwortet</translation>
    </message>
</context>
<context>
    <name>testcmd</name>
    <message>
        <source>Test address must be 00 to 07</source>
        <translation>Testadresse muss 00 bis 07 sein</translation>
    </message>
    <message>
        <source>VORDA ports are tested with enable and disable</source>
        <translation>VORDA-Ports werden mit Ein- und Ausschalten getestet</translation>
    </message>
    <message>
        <source>Test address must be 00 to 3F</source>
        <translation>Testadresse muss 00 bis 3F sein</translation>
    </message>
</context>
<context>
    <name>unitrecord</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 lässt sich nicht schreiben</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>another program keeps it locked; try again</source>
        <translation>ein anderes Programm hält sie gesperrt; erneut versuchen</translation>
    </message>
    <message>
        <source>Unable to read %1 (%2)</source>
        <translation>%1 lässt sich nicht lesen (%2)</translation>
    </message>
    <message>
        <source>Unable to read %1 (%2): move it aside so that a new record can be kept</source>
        <translation>%1 lässt sich nicht lesen (%2): beiseite legen, damit ein neues Protokoll geführt werden kann</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>1 line could not be read and was skipped</source>
        <translation>1 Zeile war nicht lesbar und wurde übersprungen</translation>
    </message>
    <message>
        <source>%1 lines could not be read and were skipped</source>
        <translation>%1 Zeilen waren nicht lesbar und wurden übersprungen</translation>
    </message>
    <message>
        <source>the oldest %1 MB of the file were not read</source>
        <translation>die ältesten %1 MB der Datei wurden nicht gelesen</translation>
    </message>
    <message>
        <source>note: address %1 was also set up at %2</source>
        <translation>Hinweis: Adresse %1 wurde auch um %2 eingerichtet</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Baud</source>
        <translation>Baud</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parität</translation>
    </message>
    <message>
        <source>Time-out</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Attn</source>
        <translation>Attn</translation>
    </message>
    <message>
        <source>Alt Mode</source>
        <translation>Alt-Modus</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerätedatei</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
</context>
<context>
    <name>unitvalues</name>
    <message>
        <source>is not two hex digits (00 to FF)</source>
        <translation>ist nicht zwei Hex-Ziffern (00 bis FF)</translation>
    </message>
    <message>
        <source>is not one the units store: 2400, 4800, 9600, 14400, 19200, 28800, 38400, 57600 or 115200</source>
        <translation>ist keine, die die Geräte speichern: 2400, 4800, 9600, 14400, 19200, 28800, 38400, 57600 oder 115200</translation>
    </message>
    <message>
        <source>is not N (8 bit) or Y (9 bit)</source>
        <translation>ist nicht N (8 Bit) oder Y (9 Bit)</translation>
    </message>
    <message>
        <source>is not a number of milliseconds from 0 to 65535</source>
        <translation>ist keine Zahl von Millisekunden von 0 bis 65535</translation>
    </message>
    <message>
        <source>is more than one character</source>
        <translation>ist mehr als ein Zeichen</translation>
    </message>
    <message>
        <source>is outside Latin-1; the units take one byte</source>
        <translation>liegt außerhalb von Latin-1; die Geräte nehmen ein Byte</translation>
    </message>
    <message>
        <source>is not Y or N</source>
        <translation>ist nicht Y oder N</translation>
    </message>
</context>
<context>
    <name>upload</name>
    <message>
        <source>hex %1</source>
        <translation>hex %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source>Not sent to %1: %2</source>
        <translation>Nicht an %1 gesendet: %2</translation>
    </message>
    <message>
        <source>Sent to %1: address %2, %3 baud, parity %4, time-out %5, attention %6</source>
        <translation>An %1 gesendet: Adresse %2, %3 Baud, Parität %4, Timeout %5, Attention %6</translation>
    </message>
    <message>
        <source>%1.%2 s</source>
        <translation>%1.%2 s</translation>
    </message>
</context>
</TS>
