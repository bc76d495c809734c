<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ConfiguredUnitsDialog</name>
    <message>
        <source>Address %1 was also set up earlier on %2</source>
        <translation>L’adresse %1 a déjà été configurée le %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Set Up Earlier Today</source>
        <translation>Déjà configuré aujourd’hui</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baud</source>
        <translation>Bauds</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parité</translation>
    </message>
    <message>
        <source>Time-out</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Alternate Mode</source>
        <translation>Mode alternatif</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Périphérique</translation>
    </message>
    <message>
        <source>Configured Units</source>
        <translation>Unités configurées</translation>
    </message>
    <message>
        <source>Record: %1</source>
        <translation>Journal : %1</translation>
    </message>
    <message>
        <source>Configured units</source>
        <translation>Unités configurées</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>&amp;Trier par :</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>Plus récentes d’abord</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Plus anciennes d’abord</translation>
    </message>
    <message>
        <source>&amp;Save As CSV...</source>
        <translation>&amp;Enregistrer en CSV...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Reading the record...</source>
        <translation>Lecture du journal...</translation>
    </message>
    <message>
        <source>Reading the record, newest first: %1 of %2 MB, %3 units so far</source>
        <translation>Lecture du journal, plus récentes d’abord : %1 sur %2 Mo, %3 unités pour l’instant</translation>
    </message>
    <message>
        <source>No units set up yet: every &quot;Send Configuration&quot; adds a row here.</source>
        <translation>Aucune unité configurée : chaque « Envoyer la configuration » ajoute une ligne ici.</translation>
    </message>
    <message>
        <source>Unable to write to %1 (%2): choose another file</source>
        <translation>Impossible d’écrire dans %1 (%2) : choisissez un autre fichier</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Saved %1 units to %2</source>
        <translation>%1 unités enregistrées dans %2</translation>
    </message>
    <message>
        <source>Save As CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>une FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>une socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is %2, not a settings file</source>
        <translation>%1 est %2, pas un fichier de réglages</translation>
    </message>
    <message>
        <source>%1 kept changing while it was read (another program keeps rewriting it), so its stored values could not be read</source>
        <translation>%1 changeait sans cesse pendant la lecture (un autre programme le réécrit), ses valeurs enregistrées n’ont donc pas pu être lues</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>Impossible d’écrire dans %1 (%2)</translation>
    </message>
    <message>
        <source>another program held the settings file&apos;s lock for %1 s; nothing was written</source>
        <translation>un autre programme a gardé le verrou du fichier de réglages pendant %1 s ; rien n’a été écrit</translation>
    </message>
</context>
<context>
    <name>JumperPage</name>
    <message>
        <source> &quot;KOV&quot; Operating Mode Jumper Setting Wizard  </source>
        <translation> Assistant des cavaliers de mode « KOV »  </translation>
    </message>
    <message>
        <source>SELECT UNIT</source>
        <translation>UNITÉ</translation>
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
        <translation> CAVALIERS LOGICIELS VORDA</translation>
    </message>
    <message>
        <source> RS-422/485 Operational Jumper Settings </source>
        <translation> Cavaliers de fonctionnement RS-422/485 </translation>
    </message>
    <message>
        <source>2 - WIRE</source>
        <translation>2 FILS</translation>
    </message>
    <message>
        <source>4 - WIRE</source>
        <translation>4 FILS</translation>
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
        <translation>J19 - RETIRÉ</translation>
    </message>
    <message>
        <source>J20 - REMOVED</source>
        <translation>J20 - RETIRÉ</translation>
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
        <translation>CHx J1 - J4  (IIRR)* - MODE ORDINATEUR</translation>
    </message>
    <message>
        <source>* I = Jumper Installed ;  R = Jumper Removed</source>
        <translation>* I = cavalier en place ;  R = cavalier retiré</translation>
    </message>
    <message>
        <source>RS-485 NETWORK OPERATING SPEED</source>
        <translation>VITESSE DU RÉSEAU RS-485</translation>
    </message>
    <message>
        <source>J17 - INSTALLED </source>
        <translation>J17 - EN PLACE </translation>
    </message>
    <message>
        <source>J18 - INSTALLED </source>
        <translation>J18 - EN PLACE </translation>
    </message>
    <message>
        <source>MODE: 38400 - 115.2k BAUD</source>
        <translation>MODE : 38400 - 115.2k BAUDS</translation>
    </message>
    <message>
        <source>NOTE! SET TO MATCH INTERNAL EEPROM</source>
        <translation>NOTE ! RÉGLER COMME L’EEPROM INTERNE</translation>
    </message>
    <message>
        <source>BAUD RATE SELECTION</source>
        <translation>CHOIX DU DÉBIT</translation>
    </message>
    <message>
        <source> SPECIAL FUNCTION JUMPERS </source>
        <translation> CAVALIERS DE FONCTIONS SPÉCIALES </translation>
    </message>
    <message>
        <source>J20 - INSTALLED NORMAL OPERATION</source>
        <translation>J20 - EN PLACE FONCTIONNEMENT NORMAL</translation>
    </message>
    <message>
        <source>J21 - INSTALLED NO TIMEOUT ON PORT</source>
        <translation>J21 - EN PLACE PAS DE TIMEOUT DE PORT</translation>
    </message>
    <message>
        <source>J22 - INSTALLED KEEP ALIVE FUNCTION ENABLED</source>
        <translation>J22 - EN PLACE KEEP-ALIVE ACTIF</translation>
    </message>
    <message>
        <source>J23 - INSTALLED HARDWARE PORT ENABLE</source>
        <translation>J23 - EN PLACE PORT VALIDÉ PAR MATÉRIEL</translation>
    </message>
    <message>
        <source>J26 - INSTALLED FOR EXTERNAL ADDRESS J27-J34</source>
        <translation>J26 - EN PLACE : ADRESSE EXTERNE J27-J34</translation>
    </message>
    <message>
        <source>J27 - ADDRESS JUMPER INSTALLED ADDRESS +128</source>
        <translation>J27 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +128</translation>
    </message>
    <message>
        <source>J28 - ADDRESS JUMPER INSTALLED ADDRESS +64</source>
        <translation>J28 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +64</translation>
    </message>
    <message>
        <source>J29 - ADDRESS JUMPER INSTALLED ADDRESS +32</source>
        <translation>J29 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +32</translation>
    </message>
    <message>
        <source>J30 - ADDRESS JUMPER INSTALLED ADDRESS +16</source>
        <translation>J30 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +16</translation>
    </message>
    <message>
        <source>J31 - ADDRESS JUMPER INSTALLED ADDRESS +8</source>
        <translation>J31 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +8</translation>
    </message>
    <message>
        <source>J32 - ADDRESS JUMPER INSTALLED ADDRESS +4</source>
        <translation>J32 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +4</translation>
    </message>
    <message>
        <source>J33 - ADDRESS JUMPER INSTALLED ADDRESS +2</source>
        <translation>J33 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +2</translation>
    </message>
    <message>
        <source>J34 - ADDRESS JUMPER INSTALLED ADDRESS +1</source>
        <translation>J34 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +1</translation>
    </message>
    <message>
        <source>S/W ALT-MODE - TIMEOUTS BEGIN WITH 1ST DATA</source>
        <translation>MODE ALT. LOGICIEL - DÉLAI DÈS LA 1RE DONNÉE</translation>
    </message>
    <message>
        <source>VORDA ONLY CONTACT VESTRANOR IF REQUIRED ON OTHER UNITS</source>
        <translation>VORDA SEULEMENT - AUTRES UNITÉS : CONTACTER VESTRANOR</translation>
    </message>
    <message>
        <source> MERIDANT SOFTWARE JUMPERS</source>
        <translation> CAVALIERS LOGICIELS MERIDANT</translation>
    </message>
    <message>
        <source>Common RS-232 (Computer/Modem) Settings  </source>
        <translation>Réglages RS-232 communs (ordinateur/modem)  </translation>
    </message>
    <message>
        <source>Computer Mode</source>
        <translation>Mode ordinateur</translation>
    </message>
    <message>
        <source>Modem Mode</source>
        <translation>Mode modem</translation>
    </message>
    <message>
        <source>J1 - INSTALLED</source>
        <translation>J1 - EN PLACE</translation>
    </message>
    <message>
        <source>J2 - INSTALLED</source>
        <translation>J2 - EN PLACE</translation>
    </message>
    <message>
        <source>J3 - REMOVED</source>
        <translation>J3 - RETIRÉ</translation>
    </message>
    <message>
        <source>J4 - REMOVED</source>
        <translation>J4 - RETIRÉ</translation>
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
        <translation>Cavaliers modem optionnels  </translation>
    </message>
    <message>
        <source>Modem - MCU Select</source>
        <translation>Choix modem - MCU</translation>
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
        <translation>MJ1 - RETIRÉ</translation>
    </message>
    <message>
        <source>MJ2 - REMOVED</source>
        <translation>MJ2 - RETIRÉ</translation>
    </message>
    <message>
        <source>MJ3 - INSTALLED</source>
        <translation>MJ3 - EN PLACE</translation>
    </message>
    <message>
        <source>MJ4 - INSTALLED</source>
        <translation>MJ4 - EN PLACE</translation>
    </message>
    <message>
        <source>MERIDANT Special Function Jumpers  </source>
        <translation>Cavaliers de fonctions spéciales MERIDANT  </translation>
    </message>
    <message>
        <source>Checked Box Indicates Installed Jumper</source>
        <translation>Case cochée = cavalier en place</translation>
    </message>
    <message>
        <source>J10 - INSTALLED NORMAL OPERATION</source>
        <translation>J10 - EN PLACE FONCTIONNEMENT NORMAL</translation>
    </message>
    <message>
        <source>J11 - INSTALLED NO TIMEOUT ON PORT</source>
        <translation>J11 - EN PLACE PAS DE TIMEOUT DE PORT</translation>
    </message>
    <message>
        <source>J12 - INSTALLED KEEP ALIVE FUNCTION ENABLED</source>
        <translation>J12 - EN PLACE KEEP-ALIVE ACTIF</translation>
    </message>
    <message>
        <source>J13 - INSTALLED NO INITIALIZATION OF MODEM</source>
        <translation>J13 - EN PLACE PAS D&apos;INITIALISATION MODEM</translation>
    </message>
    <message>
        <source>J14 - INSTALLED BAUD RATE SET BY EEPROM </source>
        <translation>J14 - EN PLACE DÉBIT FIXÉ PAR EEPROM </translation>
    </message>
    <message>
        <source>J15 - INSTALLED BAUD RATE RESET DISABLED</source>
        <translation>J15 - EN PLACE RAZ DU DÉBIT INACTIVE</translation>
    </message>
    <message>
        <source>J16 - INSTALLED 3 CHARACTER PORT COMMAND</source>
        <translation>J16 - EN PLACE COMMANDE DE PORT 3 CARACTÈRES</translation>
    </message>
    <message>
        <source>J17 - RESERVED</source>
        <translation>J17 - RÉSERVÉ</translation>
    </message>
    <message>
        <source>J18 - INSTALLED FOR EXTERNAL ADDRESS J19-J21</source>
        <translation>J18 - EN PLACE : ADRESSE EXTERNE J19-J21</translation>
    </message>
    <message>
        <source>J19 - ADDRESS JUMPER INSTALLED ADDRESS +4</source>
        <translation>J19 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +4</translation>
    </message>
    <message>
        <source>J20 - ADDRESS JUMPER INSTALLED ADDRESS +2</source>
        <translation>J20 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +2</translation>
    </message>
    <message>
        <source>J21 - ADDRESS JUMPER INSTALLED ADDRESS +1</source>
        <translation>J21 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +1</translation>
    </message>
    <message>
        <source> BELTRO SOFTWARE JUMPERS</source>
        <translation> CAVALIERS LOGICIELS BELTRO</translation>
    </message>
    <message>
        <source>J7 - INSTALLED NORMAL OPERATION</source>
        <translation>J7 - EN PLACE FONCTIONNEMENT NORMAL</translation>
    </message>
    <message>
        <source>J8 - INSTALLED NO TIMEOUT ON PORT</source>
        <translation>J8 - EN PLACE PAS DE TIMEOUT DE PORT</translation>
    </message>
    <message>
        <source>J9 - INSTALLED KEEP ALIVE FUNCTION ENABLED</source>
        <translation>J9 - EN PLACE KEEP-ALIVE ACTIF</translation>
    </message>
    <message>
        <source>J10 - INSTALLED BAUD RATE SET BY EEPROM</source>
        <translation>J10 - EN PLACE DÉBIT FIXÉ PAR EEPROM</translation>
    </message>
    <message>
        <source>J11 - INSTALLED 3 CHARACTER PORT COMMAND</source>
        <translation>J11 - EN PLACE COMMANDE DE PORT 3 CARACTÈRES</translation>
    </message>
    <message>
        <source>J12 - INSTALLED ATTENTION CHARACTER ENABLE</source>
        <translation>J12 - EN PLACE CARACTÈRE D&apos;ATTENTION ACTIF</translation>
    </message>
    <message>
        <source>J13 - INSTALLED DISABLE BROADCAST COMMAND</source>
        <translation>J13 - EN PLACE COMMANDE BROADCAST INACTIVE</translation>
    </message>
    <message>
        <source>J14 - RESERVED</source>
        <translation>J14 - RÉSERVÉ</translation>
    </message>
    <message>
        <source>J15 - INSTALLED FOR EXTERNAL ADDRESS J17-J22</source>
        <translation>J15 - EN PLACE : ADRESSE EXTERNE J17-J22</translation>
    </message>
    <message>
        <source>J16 - RESERVED</source>
        <translation>J16 - RÉSERVÉ</translation>
    </message>
    <message>
        <source>J17 - ADDRESS JUMPER INSTALLED ADDRESS +128</source>
        <translation>J17 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +128</translation>
    </message>
    <message>
        <source>J18 - ADDRESS JUMPER INSTALLED ADDRESS +64</source>
        <translation>J18 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +64</translation>
    </message>
    <message>
        <source>J19 - ADDRESS JUMPER INSTALLED ADDRESS +32</source>
        <translation>J19 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +32</translation>
    </message>
    <message>
        <source>J20 - ADDRESS JUMPER INSTALLED ADDRESS +16</source>
        <translation>J20 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +16</translation>
    </message>
    <message>
        <source>J21 - ADDRESS JUMPER INSTALLED ADDRESS +8</source>
        <translation>J21 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +8</translation>
    </message>
    <message>
        <source>J22 - ADDRESS JUMPER INSTALLED ADDRESS +4</source>
        <translation>J22 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +4</translation>
    </message>
    <message>
        <source>J23 - RESERVED</source>
        <translation>J23 - RÉSERVÉ</translation>
    </message>
    <message>
        <source>J24 - RESERVED</source>
        <translation>J24 - RÉSERVÉ</translation>
    </message>
    <message>
        <source>J25 - INSTALLED HARDWARE ENABLE CHANNEL 1</source>
        <translation>J25 - EN PLACE CANAL 1 VALIDÉ PAR MATÉRIEL</translation>
    </message>
    <message>
        <source>J26 - INSTALLED HARDWARE ENABLE CHANNEL 2</source>
        <translation>J26 - EN PLACE CANAL 2 VALIDÉ PAR MATÉRIEL</translation>
    </message>
    <message>
        <source>J27 - INSTALLED HARDWARE ENABLE CHANNEL 3</source>
        <translation>J27 - EN PLACE CANAL 3 VALIDÉ PAR MATÉRIEL</translation>
    </message>
    <message>
        <source>J28 - RESERVED</source>
        <translation>J28 - RÉSERVÉ</translation>
    </message>
    <message>
        <source>J29 - RESERVED</source>
        <translation>J29 - RÉSERVÉ</translation>
    </message>
    <message>
        <source> QUORDA SOFTWARE JUMPERS </source>
        <translation> CAVALIERS LOGICIELS QUORDA </translation>
    </message>
    <message>
        <source>J28 - INSTALLED HARDWARE ENABLE CHANNEL 4</source>
        <translation>J28 - EN PLACE CANAL 4 VALIDÉ PAR MATÉRIEL</translation>
    </message>
</context>
<context>
    <name>PlanRowModel</name>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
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
        <translation>État</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>reading the record...</source>
        <translation>lecture du journal...</translation>
    </message>
</context>
<context>
    <name>PortMapDialog</name>
    <message>
        <source>Map Ports</source>
        <translation>Associer les ports</translation>
    </message>
    <message>
        <source>Choose the device each port name opens. Detected devices are listed; any device path may be typed, or a serial device server&apos;s port as rfc2217://HOST:PORT or tcp://HOST:PORT. A USB adapter keeps its name in another socket.</source>
        <translation>Choisissez le périphérique ouvert par chaque nom de port. Les périphériques détectés sont listés ; tout chemin de périphérique peut être saisi, ou le port d’un serveur série sous la forme rfc2217://HÔTE:PORT ou tcp://HÔTE:PORT. Un adaptateur USB garde son nom sur une autre prise.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Port&lt;/b&gt;</source>
        <translation>&lt;b&gt;Port&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Device&lt;/b&gt;</source>
        <translation>&lt;b&gt;Périphérique&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Now&lt;/b&gt;</source>
        <translation>&lt;b&gt;Maintenant&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Device path that %1 opens</source>
        <translation>Chemin du périphérique ouvert par %1</translation>
    </message>
    <message>
        <source>Whether the device %1 opens is there now</source>
        <translation>Si le périphérique ouvert par %1 est présent</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 - no port name was saved; check that the folder can be written and the disk has room</source>
        <translation>%1 - aucun nom de port n’a été enregistré ; vérifiez que le dossier est accessible en écriture et que le disque a de la place</translation>
    </message>
</context>
<context>
    <name>SendHexDialog</name>
    <message>
        <source>Send Hex</source>
        <translation>Envoyer en hexa</translation>
    </message>
    <message>
        <source>&amp;Bytes in hex (&quot;41 42 0d&quot;, &quot;41420D&quot;, &quot;0x41,0x42&quot;):</source>
        <translation>&amp;Octets en hexa (« 41 42 0d », « 41420D », « 0x41,0x42 ») :</translation>
    </message>
    <message>
        <source>Bytes in hex</source>
        <translation>Octets en hexa</translation>
    </message>
    <message>
        <source>%1 - nothing was sent; correct the text or press Cancel</source>
        <translation>%1 - rien n’a été envoyé ; corrigez le texte ou cliquez sur Annuler</translation>
    </message>
</context>
<context>
    <name>SetComPage</name>
    <message>
        <source>Communications Settings </source>
        <translation>Réglages de communication </translation>
    </message>
    <message>
        <source>Communications Port </source>
        <translation>Port série </translation>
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
        <translation>Débit</translation>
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
        <translation>Bits de données</translation>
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
        <translation>Bits d’arrêt</translation>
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
        <translation>NOTE !   POUR CONFIGURER UN MERIDANT </translation>
    </message>
    <message>
        <source>MONITOR MODE (J10 - REMOVED) THE BAUD  </source>
        <translation>EN MODE MONITEUR (J10 RETIRÉ), LE DÉBIT  </translation>
    </message>
    <message>
        <source>RATE MUST BE  SET TO THE 9600 SELECTION.   </source>
        <translation>DOIT ÊTRE RÉGLÉ SUR 9600.   </translation>
    </message>
    <message>
        <source>Local Echo</source>
        <translation>Écho local</translation>
    </message>
    <message>
        <source>TX Color</source>
        <translation>TX</translation>
    </message>
    <message>
        <source>RX Color</source>
        <translation>RX</translation>
    </message>
</context>
<context>
    <name>SitePlanDialog</name>
    <message>
        <source>Site Plan</source>
        <translation>Plan de site</translation>
    </message>
    <message>
        <source>No plan open: choose &quot;Open Plan...&quot;</source>
        <translation>Aucun plan ouvert : choisissez « Ouvrir un plan... »</translation>
    </message>
    <message>
        <source>Planned units</source>
        <translation>Unités prévues</translation>
    </message>
    <message>
        <source>Enter or a double click sets the wizard to the unit</source>
        <translation>Entrée ou un double clic règle l’assistant sur l’unité</translation>
    </message>
    <message>
        <source>&amp;Open Plan...</source>
        <translation>&amp;Ouvrir un plan...</translation>
    </message>
    <message>
        <source>&amp;Next Pending</source>
        <translation>Suivante à &amp;faire</translation>
    </message>
    <message>
        <source>&amp;Save Status As CSV...</source>
        <translation>&amp;Enregistrer l’état en CSV...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Plan: %1</source>
        <translation>Plan : %1</translation>
    </message>
    <message>
        <source>Reading the plan...</source>
        <translation>Lecture du plan...</translation>
    </message>
    <message numerus="yes">
        <source>%n unit(s) share an address with another on the same line (see Detail)</source>
        <translation>
            <numerusform>%n unité partage une adresse avec une autre sur la même ligne (voir Détail)</numerusform>
            <numerusform>%n unités partagent une adresse avec une autre sur la même ligne (voir Détail)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unit(s) planned; reading the record...</source>
        <translation>
            <numerusform>%n unité prévue ; lecture du journal...</numerusform>
            <numerusform>%n unités prévues ; lecture du journal...</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Site Plan</source>
        <translation>Ouvrir un plan de site</translation>
    </message>
    <message>
        <source>Save Status As CSV</source>
        <translation>Enregistrer l’état en CSV</translation>
    </message>
    <message>
        <source>Unable to write to %1 (%2): choose another file</source>
        <translation>Impossible d’écrire dans %1 (%2) : choisissez un autre fichier</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message numerus="yes">
        <source>Saved the status of %n unit(s) to %1</source>
        <translation>
            <numerusform>État de %n unité enregistré dans %1</numerusform>
            <numerusform>État de %n unités enregistré dans %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>%1: the window starts with default values, and a port name opens no device until the file is read again</source>
        <translation>%1 : la fenêtre démarre avec les valeurs par défaut, et un nom de port n’ouvre aucun périphérique tant que le fichier n’est pas relu</translation>
    </message>
    <message>
        <source>Talvorin 2.1 - KOV serial port switch setup - Vestranor</source>
        <translation>Talvorin 2.1 - configuration des commutateurs de ports série KOV - Vestranor</translation>
    </message>
    <message>
        <source>Configuration Wizard</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Terminal Comm. Setup</source>
        <translation>Liaison série</translation>
    </message>
    <message>
        <source>Jumper Setup</source>
        <translation>Cavaliers</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Test address (ADDR)</source>
        <translation>Adresse de test (ADDR)</translation>
    </message>
    <message>
        <source>EEPROM Address, Hex</source>
        <translation>Adresse EEPROM, hexa</translation>
    </message>
    <message>
        <source>Time Out, decimal milli-sec</source>
        <translation>Délai, en millisecondes décimales</translation>
    </message>
    <message>
        <source>Attention Character</source>
        <translation>Caractère d’attention</translation>
    </message>
    <message>
        <source>Attention Character, Hex</source>
        <translation>Caractère d’attention, hexa</translation>
    </message>
    <message>
        <source>Jumper settings and port test</source>
        <translation>Cavaliers et test de port</translation>
    </message>
    <message>
        <source>Port test</source>
        <translation>Test de port</translation>
    </message>
    <message>
        <source>Setup parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>TX Color</source>
        <translation>Couleur TX</translation>
    </message>
    <message>
        <source>RX Color</source>
        <translation>Couleur RX</translation>
    </message>
    <message>
        <source>The transmit color: press Space to change it</source>
        <translation>La couleur d’émission : Espace pour la changer</translation>
    </message>
    <message>
        <source>The receive color: press Space to change it</source>
        <translation>La couleur de réception : Espace pour la changer</translation>
    </message>
    <message>
        <source>Arrows to the color boxes: Click a color box to change its color</source>
        <translation>Flèches vers les cases de couleur : cliquez sur une case pour changer sa couleur</translation>
    </message>
    <message>
        <source>Press &quot;Send Configuration&quot; to transmit setup parameters.</source>
        <translation>« Envoyer la configuration » transmet les réglages.</translation>
    </message>
    <message>
        <source>Press Connect to Open COMx Port</source>
        <translation>« Connecter » ouvre le port COM</translation>
    </message>
    <message>
        <source>Setup Parameters Used with Terminal Tab</source>
        <translation>Réglages utilisés par l’onglet Terminal</translation>
    </message>
    <message>
        <source>Jumper Setup How-To</source>
        <translation>Guide des cavaliers</translation>
    </message>
    <message>
        <source>Upload incomplete - setup parameters were not all sent</source>
        <translation>Envoi incomplet - les paramètres n’ont pas tous été envoyés</translation>
    </message>
    <message>
        <source>Enter a two-digit hex address first</source>
        <translation>Saisissez d’abord une adresse hexa à deux chiffres</translation>
    </message>
    <message>
        <source>Not sent: enter a two-digit hex address first</source>
        <translation>Non envoyé : saisissez d’abord une adresse hexa à deux chiffres</translation>
    </message>
    <message>
        <source>Error opening communications port</source>
        <translation>Erreur à l’ouverture du port de communication</translation>
    </message>
    <message>
        <source>the port did not open (%1)</source>
        <translation>le port ne s’est pas ouvert (%1)</translation>
    </message>
    <message>
        <source>Sending Setup Parameters, Please Wait!!</source>
        <translation>Envoi des paramètres, veuillez patienter !</translation>
    </message>
    <message>
        <source>Sending to %1 since %2...</source>
        <translation>Envoi vers %1 depuis %2...</translation>
    </message>
    <message>
        <source>setup parameters were not all sent</source>
        <translation>les paramètres n’ont pas tous été envoyés</translation>
    </message>
    <message>
        <source>Upload stopped - the window was held up for %1; the unit gives up after 1 s: press &quot;Send Configuration&quot; again</source>
        <translation>Envoi arrêté - la fenêtre a été bloquée %1 ; l’unité abandonne après 1 s : cliquez à nouveau sur « Envoyer la configuration »</translation>
    </message>
    <message>
        <source>the window was held up for %1; press &quot;Send Configuration&quot; again</source>
        <translation>la fenêtre a été bloquée %1 ; cliquez à nouveau sur « Envoyer la configuration »</translation>
    </message>
    <message>
        <source>step %1 of 15 was the last written</source>
        <translation>l’étape %1 sur 15 est la dernière écrite</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>rien n’a été écrit</translation>
    </message>
    <message>
        <source>%1 at step %2 of 15; %3</source>
        <translation>%1 à l’étape %2 sur 15 ; %3</translation>
    </message>
    <message>
        <source>%1 - %2; the unit keeps its old setup</source>
        <translation>%1 - %2 ; l’unité garde son ancienne configuration</translation>
    </message>
    <message>
        <source>Port Closed - connection lost</source>
        <translation>Port fermé - connexion perdue</translation>
    </message>
    <message>
        <source>Port Closed - device lost</source>
        <translation>Port fermé - périphérique perdu</translation>
    </message>
    <message>
        <source> - waiting for the server to take it again</source>
        <translation> - en attente que le serveur l’accepte à nouveau</translation>
    </message>
    <message>
        <source> - waiting for the device to return</source>
        <translation> - en attente du retour du périphérique</translation>
    </message>
    <message>
        <source>Click a color box to change its color</source>
        <translation>Cliquez une case pour la changer</translation>
    </message>
    <message>
        <source>Close Connection</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>View saved to %1</source>
        <translation>Vue enregistrée dans %1</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Impossible d’écrire dans %1 : %2</translation>
    </message>
    <message>
        <source>Map Ports...</source>
        <translation>Associer les ports...</translation>
    </message>
    <message>
        <source>Configured Units...</source>
        <translation>Unités configurées...</translation>
    </message>
    <message>
        <source>Port menu</source>
        <translation>Menu du port</translation>
    </message>
    <message>
        <source>Baud rate menu</source>
        <translation>Menu du débit</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Hex View</source>
        <translation>Vue hexa</translation>
    </message>
    <message>
        <source>Timestamps</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>Log to File...</source>
        <translation>Journaliser dans un fichier...</translation>
    </message>
    <message>
        <source>Stop Logging</source>
        <translation>Arrêter la journalisation</translation>
    </message>
    <message>
        <source>Save View As...</source>
        <translation>Enregistrer la vue sous...</translation>
    </message>
    <message>
        <source>Send File...</source>
        <translation>Envoyer un fichier...</translation>
    </message>
    <message>
        <source>Send Hex...</source>
        <translation>Envoyer en hexa...</translation>
    </message>
    <message>
        <source>Stop Sending</source>
        <translation>Arrêter l’envoi</translation>
    </message>
    <message>
        <source>Enter Sends</source>
        <translation>Entrée envoie</translation>
    </message>
    <message>
        <source>Reconnect When the Device Returns</source>
        <translation>Reconnecter au retour du périphérique</translation>
    </message>
    <message>
        <source>Error Opening Port Check Settings</source>
        <translation>Erreur à l’ouverture du port, vérifiez les réglages</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Port Closed</source>
        <translation>Port fermé</translation>
    </message>
    <message>
        <source> - it was %1</source>
        <translation> - il était %1</translation>
    </message>
    <message>
        <source>DTR could not be changed</source>
        <translation>DTR n’a pas pu être modifié</translation>
    </message>
    <message>
        <source>RTS could not be changed</source>
        <translation>RTS n’a pas pu être modifié</translation>
    </message>
    <message>
        <source>Log to File</source>
        <translation>Journaliser dans un fichier</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2. Choose another file to log to.</source>
        <translation>Impossible d’écrire dans %1 : %2. Choisissez un autre fichier de journal.</translation>
    </message>
    <message>
        <source>Logging received bytes to %1</source>
        <translation>Octets reçus journalisés dans %1</translation>
    </message>
    <message>
        <source>Logging stopped: %1 bytes in %2</source>
        <translation>Journalisation arrêtée : %1 octets dans %2</translation>
    </message>
    <message>
        <source>Logging to %1 stopped after %2 bytes: %3. The terminal goes on; choose Log to File... to log again.</source>
        <translation>Journalisation dans %1 arrêtée après %2 octets : %3. Le terminal continue ; choisissez « Journaliser dans un fichier... » pour reprendre.</translation>
    </message>
    <message>
        <source>Save View As</source>
        <translation>Enregistrer la vue sous</translation>
    </message>
    <message>
        <source>Send File</source>
        <translation>Envoyer un fichier</translation>
    </message>
    <message>
        <source>Sending %1 - %2 was not sent; send it when this one is done</source>
        <translation>Envoi de %1 - %2 n’a pas été envoyé ; envoyez-le quand celui-ci sera terminé</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>port</source>
        <translation>port</translation>
    </message>
    <message>
        <source>baud</source>
        <translation>débit</translation>
    </message>
    <message>
        <source>Plan: %1 - %2 of %3</source>
        <translation>Plan : %1 - %2 sur %3</translation>
    </message>
    <message>
        <source>Site Plan...</source>
        <translation>Plan de site...</translation>
    </message>
</context>
<context>
    <name>TerminalPage</name>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>The terminal&apos;s tools: the menu of a right click on the view</source>
        <translation>Les outils du terminal : le menu du clic droit sur la vue</translation>
    </message>
</context>
<context>
    <name>WizardPage</name>
    <message>
        <source>Communication Port    </source>
        <translation>Port de communication    </translation>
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
        <translation>Unité / méthode</translation>
    </message>
    <message>
        <source> Programming Mode Jumper Settings  (VORDA)</source>
        <translation> Cavaliers du mode programmation  (VORDA)</translation>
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
        <translation>J5 - INDIFFÉRENT</translation>
    </message>
    <message>
        <source>J6 - DON&apos;T CARE</source>
        <translation>J6 - INDIFFÉRENT</translation>
    </message>
    <message>
        <source>J19 - DON&apos;T CARE</source>
        <translation>J19 - INDIFFÉRENT</translation>
    </message>
    <message>
        <source>J20 - REMOVED</source>
        <translation>J20 - RETIRÉ</translation>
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
        <translation>Pour tester, saisir l’adresse et</translation>
    </message>
    <message>
        <source>Click Enable Port.</source>
        <translation>cocher ACTIVER PORT.</translation>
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
        <translation>ACTIVER PORT</translation>
    </message>
    <message>
        <source> Programming Mode Jumper Settings  (MERIDANT)</source>
        <translation> Cavaliers du mode programmation  (MERIDANT)</translation>
    </message>
    <message>
        <source>To Test</source>
        <translation>Test :</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>choisir</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>l’adresse</translation>
    </message>
    <message>
        <source>and Port</source>
        <translation>et le port</translation>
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
        <translation>OFF</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source> Programming Mode Jumper Settings  (BELTRO-FIBER)</source>
        <translation> Cavaliers du mode programmation  (BELTRO-FIBER)</translation>
    </message>
    <message>
        <source>00</source>
        <translation>00</translation>
    </message>
    <message>
        <source>Note! Install J7</source>
        <translation>Mettre J7 en place !</translation>
    </message>
    <message>
        <source> Programming Mode Jumper Settings  (BELTRO-COMx)</source>
        <translation> Cavaliers du mode programmation  (BELTRO-COMx)</translation>
    </message>
    <message>
        <source> Programming Mode Jumper Settings  (QUORDA-RS485)</source>
        <translation> Cavaliers du mode programmation  (QUORDA-RS485)</translation>
    </message>
    <message>
        <source> Programming Mode Jumper Settings  (QUORDA-COMx)</source>
        <translation> Cavaliers du mode programmation  (QUORDA-COMx)</translation>
    </message>
    <message>
        <source>EEPROM Address  </source>
        <translation>Adresse EEPROM  </translation>
    </message>
    <message>
        <source>01</source>
        <translation>01</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hexa</translation>
    </message>
    <message>
        <source>MERIDANT Unit Address</source>
        <translation>Adresse de l’unité MERIDANT</translation>
    </message>
    <message>
        <source>Note: J18 must be removed</source>
        <translation>Note : retirer J18</translation>
    </message>
    <message>
        <source>to use internal unit address.</source>
        <translation>pour l’adresse interne.</translation>
    </message>
    <message>
        <source>Baud Rate  </source>
        <translation>Débit  </translation>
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
        <translation>Parité </translation>
    </message>
    <message>
        <source>NONE (8 Bit)</source>
        <translation>AUCUNE (8 bits)</translation>
    </message>
    <message>
        <source>PARITY (9 Bit)</source>
        <translation>PARITÉ (9 bits)</translation>
    </message>
    <message>
        <source> Time Out   </source>
        <translation> Délai   </translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>decimal</source>
        <translation>décimal</translation>
    </message>
    <message>
        <source>milli-sec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source> Attention Character   </source>
        <translation> Caractère d’attention   </translation>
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
        <translation>Mode alt.</translation>
    </message>
    <message>
        <source>Send Configuration</source>
        <translation>Envoyer la configuration</translation>
    </message>
    <message>
        <source>Set Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>TALVORIN 2.1 - KOV unit setup and test</source>
        <translation>TALVORIN 2.1 - configuration et test des unités KOV</translation>
    </message>
    <message>
        <source>Vestranor - serial port switch units</source>
        <translation>Vestranor - commutateurs de ports série</translation>
    </message>
</context>
<context>
    <name>addressnote</name>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 was set up today at %2</source>
        <translation>%1 configurée aujourd’hui à %2</translation>
    </message>
    <message>
        <source>%1 was set up %2 times today, last at %3</source>
        <translation>%1 configurée %2 fois aujourd’hui, dernière fois à %3</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source> (see talvorin-cli %1 --help)</source>
        <translation> (voir talvorin-cli %1 --help)</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>%1 does not apply to %2</source>
        <translation>%1 ne s’applique pas à %2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>give either --attention or --attention-hex, not both</source>
        <translation>donnez --attention ou --attention-hex, pas les deux</translation>
    </message>
    <message>
        <source>--device is needed: a COM name (COM1 to COM8), a device path or a network port (rfc2217://HOST:PORT, tcp://HOST:PORT)</source>
        <translation>--device est requis : un nom COM (COM1 à COM8), un chemin de périphérique ou un port réseau (rfc2217://HÔTE:PORT, tcp://HÔTE:PORT)</translation>
    </message>
    <message>
        <source>--addr is needed: the unit address as two hex digits</source>
        <translation>--addr est requis : l’adresse de l’unité en deux chiffres hexa</translation>
    </message>
    <message>
        <source>--model is needed: VORDA, MERIDANT, BELTRO or QUORDA</source>
        <translation>--model est requis : VORDA, MERIDANT, BELTRO ou QUORDA</translation>
    </message>
    <message>
        <source>a VORDA has no port cycling; test it with test --enable or --disable</source>
        <translation>un VORDA n’a pas de parcours des ports ; testez-le avec test --enable ou --disable</translation>
    </message>
    <message>
        <source>say what to send: --port N, --off, --enable or --disable</source>
        <translation>indiquez quoi envoyer : --port N, --off, --enable ou --disable</translation>
    </message>
    <message>
        <source>a VORDA port is tested with --enable or --disable</source>
        <translation>un port de VORDA se teste avec --enable ou --disable</translation>
    </message>
    <message>
        <source>a %1 has ports 1 to %2</source>
        <translation>un %1 a les ports 1 à %2</translation>
    </message>
    <message>
        <source>a VORDA has no all-off command; use --disable</source>
        <translation>un VORDA n’a pas de commande tout éteindre ; utilisez --disable</translation>
    </message>
    <message>
        <source>--enable and --disable are for a VORDA; a %1 takes --port N or --off</source>
        <translation>--enable et --disable sont pour un VORDA ; un %1 prend --port N ou --off</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argument inattendu %1</translation>
    </message>
    <message>
        <source>device %1: %2</source>
        <translation>périphérique %1 : %2</translation>
    </message>
    <message>
        <source>device %1 is neither COM1 to COM8, a device path nor a network port (rfc2217://HOST:PORT, tcp://HOST:PORT)</source>
        <translation>le périphérique %1 n’est ni COM1 à COM8, ni un chemin de périphérique, ni un port réseau (rfc2217://HÔTE:PORT, tcp://HÔTE:PORT)</translation>
    </message>
    <message>
        <source>unknown model %1: VORDA, MERIDANT, BELTRO or QUORDA</source>
        <translation>modèle inconnu %1 : VORDA, MERIDANT, BELTRO ou QUORDA</translation>
    </message>
    <message>
        <source>line baud rate %1 is not one the serial line offers (300 to 230400)</source>
        <translation>le débit de ligne %1 n’est pas offert par la liaison série (300 à 230400)</translation>
    </message>
    <message>
        <source>data bits %1 is not 7 or 8</source>
        <translation>les bits de données %1 ne sont pas 7 ou 8</translation>
    </message>
    <message>
        <source>stop bits %1 is not 1 or 2</source>
        <translation>les bits d’arrêt %1 ne sont pas 1 ou 2</translation>
    </message>
    <message>
        <source>give one of --port, --off, --enable and --disable</source>
        <translation>donnez un seul de --port, --off, --enable et --disable</translation>
    </message>
    <message>
        <source>port %1 is not a port number (1 to 8)</source>
        <translation>le port %1 n’est pas un numéro de port (1 à 8)</translation>
    </message>
    <message>
        <source>rounds %1 is not a number from 1 to 1000000</source>
        <translation>les tours %1 ne sont pas un nombre de 1 à 1000000</translation>
    </message>
    <message>
        <source>  --settings FILE   the window&apos;s settings file to take [PORTS] and defaults from
                    (an upload stores what it sent there)
</source>
        <translation>  --settings FILE   le fichier de réglages de la fenêtre, d’où viennent [PORTS] et
                    les valeurs par défaut (un envoi y enregistre ce qu’il a envoyé)
</translation>
    </message>
    <message>
        <source>  --data-bits 7|8, --stop-bits 1|2   line settings (default: the terminal&apos;s)
</source>
        <translation>  --data-bits 7|8, --stop-bits 1|2   réglages de ligne (par défaut : ceux du terminal)
</translation>
    </message>
    <message>
        <source>  --device DEV      COM1 to COM8 (mapped by [PORTS]), a device path, or a
                    network port rfc2217://HOST:PORT or tcp://HOST:PORT
  --model M         VORDA, MERIDANT, BELTRO or QUORDA
  --addr HH         the unit address: 00 to 07 on a MERIDANT, 00 to 3F on a BELTRO
                    or QUORDA, 00 to FF on a VORDA
</source>
        <translation>  --device DEV      COM1 à COM8 (associés par [PORTS]), un chemin de périphérique ou
                    un port réseau rfc2217://HÔTE:PORT ou tcp://HÔTE:PORT
  --model M         VORDA, MERIDANT, BELTRO ou QUORDA
  --addr HH         l’adresse de l’unité : 00 à 07 sur un MERIDANT, 00 à 3F sur un
                    BELTRO ou un QUORDA, 00 à FF sur un VORDA
</translation>
    </message>
    <message>
        <source>  --attention C     attention character, one Latin-1 character; empty for NUL
                    (default: the window&apos;s, which the last upload stored)
  --attention-hex HH   the same as a code, 00 to FF
</source>
        <translation>  --attention C     caractère d’attention, un caractère Latin-1 ; vide pour NUL
                    (par défaut : celui de la fenêtre, enregistré par le dernier envoi)
  --attention-hex HH   le même sous forme de code, 00 à FF
</translation>
    </message>
    <message>
        <source>  --baud RATE       the line rate, one of the units&apos; rates 2400 to
                    115200 (default: the wizard&apos;s, which the last
                    upload stored)
</source>
        <translation>  --baud RATE       le débit de ligne, un des débits des unités de 2400 à
                    115200 (par défaut : celui de l’assistant, enregistré par
                    le dernier envoi)
</translation>
    </message>
    <message>
        <source>Usage: talvorin-cli ports [--json] [--settings FILE]
Lists the serial devices found on this machine and what COM1 to COM8 open.
A name mapped to a network port is listed as such, not contacted.
</source>
        <translation>Usage : talvorin-cli ports [--json] [--settings FICHIER]
Liste les périphériques série de cette machine et ce qu’ouvrent COM1 à COM8.
Un nom associé à un port réseau est listé comme tel, sans contact.
</translation>
    </message>
    <message>
        <source>Usage: talvorin-cli test --device DEV --model M --addr HH
         (--port N | --off | --enable | --disable) [--baud RATE]
         [--attention C | --attention-hex HH] [--alt-mode Y|N]
Sends one port test command as the wizard&apos;s test boxes do.
</source>
        <translation>Usage : talvorin-cli test --device DEV --model M --addr HH
         (--port N | --off | --enable | --disable) [--baud RATE]
         [--attention C | --attention-hex HH] [--alt-mode Y|N]
Envoie une commande de test de port comme les cases de test de l’assistant.
</translation>
    </message>
    <message>
        <source>  --port N          switch port N on: 1 to 8 on a MERIDANT, 1 to 3 on a BELTRO,
                    1 to 4 on a QUORDA
  --off             switch all ports off (not on a VORDA)
  --enable, --disable   VORDA port enable and disable
  --alt-mode Y|N    Y: the alternate-mode disable (default N)
</source>
        <translation>  --port N          allumer le port N : 1 à 8 sur un MERIDANT, 1 à 3 sur un BELTRO,
                    1 à 4 sur un QUORDA
  --off             éteindre tous les ports (pas sur un VORDA)
  --enable, --disable   activer et désactiver le port d’un VORDA
  --alt-mode Y|N    Y : la désactivation en mode alternatif (par défaut N)
</translation>
    </message>
    <message>
        <source>Usage: talvorin-cli cycle --device DEV --model M --addr HH [--rounds N]
         [--baud RATE] [--attention C | --attention-hex HH]
Switches the unit&apos;s ports on one after another, one every 200 ms, port 1
first, as the AUTO box does; until N rounds are done or Ctrl+C.
</source>
        <translation>Usage : talvorin-cli cycle --device DEV --model M --addr HH [--rounds N]
         [--baud RATE] [--attention C | --attention-hex HH]
Allume les ports de l’unité l’un après l’autre, un toutes les 200 ms, le port 1
d’abord, comme la case AUTO ; jusqu’à N tours ou Ctrl+C.
</translation>
    </message>
    <message>
        <source>  --rounds N        stop after N rounds through all ports
</source>
        <translation>  --rounds N        s’arrêter après N tours de tous les ports
</translation>
    </message>
    <message>
        <source>settings file %1 does not exist</source>
        <translation>le fichier de réglages %1 n’existe pas</translation>
    </message>
    <message>
        <source>%1; nothing was sent: try again when it is left alone</source>
        <translation>%1 ; rien n’a été envoyé : réessayez quand il ne change plus</translation>
    </message>
    <message>
        <source>note: a MERIDANT in monitor mode listens at 9600; this line runs at %1</source>
        <translation>note : un MERIDANT en mode moniteur écoute à 9600 ; cette ligne est à %1</translation>
    </message>
    <message>
        <source>the unit took the setup, but %1 could not keep it as the stored values (%2): give test and cycle --baud and --attention until it can</source>
        <translation>l’unité a pris la configuration, mais %1 n’a pas pu la garder comme valeurs enregistrées (%2) : donnez à test et cycle --baud et --attention jusqu’à ce que ce soit possible</translation>
    </message>
    <message>
        <source>log takes one of --json and --csv</source>
        <translation>log prend un seul de --json et --csv</translation>
    </message>
    <message>
        <source>--settings needs a file</source>
        <translation>--settings demande un fichier</translation>
    </message>
    <message>
        <source>log does not take %1: it takes --json, --csv and --settings FILE</source>
        <translation>log ne prend pas %1 : il prend --json, --csv et --settings FICHIER</translation>
    </message>
    <message>
        <source>Usage: talvorin-cli log [--json | --csv] [--settings FILE]
Prints the record of units set up (units.jsonl), newest last.
  --json            one JSON object per line, as in the file
  --csv             CSV with a header row
  --settings FILE   the record beside FILE (default: the window&apos;s settings file&apos;s)
</source>
        <translation>Usage : talvorin-cli log [--json | --csv] [--settings FICHIER]
Affiche le journal des unités configurées (units.jsonl), les plus récentes en dernier.
  --json            un objet JSON par ligne, comme dans le fichier
  --csv             CSV avec une ligne d’en-tête
  --settings FICHIER le journal à côté de FICHIER (par défaut : celui du fichier de réglages de la fenêtre)
</translation>
    </message>
    <message>
        <source>No units in %1 yet: every upload adds one.</source>
        <translation>Aucune unité dans %1 pour l’instant : chaque envoi en ajoute une.</translation>
    </message>
    <message>
        <source>%1; the upload&apos;s result above stands</source>
        <translation>%1 ; le résultat de l’envoi ci-dessus reste valable</translation>
    </message>
    <message>
        <source>network port, not contacted</source>
        <translation>port réseau, non contacté</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>present</source>
        <translation>présent</translation>
    </message>
    <message>
        <source>present, no permission (%1)</source>
        <translation>présent, sans permission (%1)</translation>
    </message>
    <message>
        <source>Settings file: %1</source>
        <translation>Fichier de réglages : %1</translation>
    </message>
    <message>
        <source>Settings file: %1 (not there; built-in defaults)</source>
        <translation>Fichier de réglages : %1 (absent ; valeurs par défaut intégrées)</translation>
    </message>
    <message>
        <source>Serial devices found:</source>
        <translation>Périphériques série trouvés :</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>COM map:</source>
        <translation>Association COM :</translation>
    </message>
    <message>
        <source>give either --unit or --next, not both</source>
        <translation>indiquez --unit ou --next, pas les deux</translation>
    </message>
    <message>
        <source>--unit and --next choose a row of a site plan: give --plan FILE</source>
        <translation>--unit et --next choisissent une ligne d’un plan de site : indiquez --plan FICHIER</translation>
    </message>
    <message>
        <source>--plan needs --unit NAME or --next: which of its units to set up</source>
        <translation>--plan demande --unit NOM ou --next : laquelle de ses unités configurer</translation>
    </message>
    <message>
        <source>say what to do: ports, upload, test, cycle, log or plan (see --help)</source>
        <translation>dites quoi faire : ports, upload, test, cycle, log ou plan (voir --help)</translation>
    </message>
    <message>
        <source>unknown command %1: ports, upload, test, cycle, log or plan (see --help)</source>
        <translation>commande inconnue %1 : ports, upload, test, cycle, log ou plan (voir --help)</translation>
    </message>
    <message>
        <source>address %1 %2</source>
        <translation>l’adresse %1 %2</translation>
    </message>
    <message>
        <source>baud rate %1 %2</source>
        <translation>le débit %1 %2</translation>
    </message>
    <message>
        <source>parity %1 %2</source>
        <translation>la parité %1 %2</translation>
    </message>
    <message>
        <source>time-out %1 %2</source>
        <translation>le délai %1 %2</translation>
    </message>
    <message>
        <source>attention code %1 %2</source>
        <translation>le code d’attention %1 %2</translation>
    </message>
    <message>
        <source>attention character %1 %2 (--attention-hex takes a code)</source>
        <translation>le caractère d’attention %1 %2 (--attention-hex prend un code)</translation>
    </message>
    <message>
        <source>attention character %1 %2 (--attention-hex)</source>
        <translation>le caractère d’attention %1 %2 (--attention-hex)</translation>
    </message>
    <message>
        <source>alternate mode %1 %2</source>
        <translation>le mode alternatif %1 %2</translation>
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
        <translation>Usage : talvorin-cli COMMANDE [OPTIONS]
Configure et vérifie les commutateurs de ports série KOV depuis un script, avec les
octets et la cadence de la fenêtre Talvorin.

Commandes :
  ports    lister les périphériques série trouvés et l’association COM en vigueur
  upload   envoyer une configuration à une unité en mode programmation
  test     envoyer une commande de test de port
  cycle    allumer les ports d’une unité l’un après l’autre
  log      afficher le journal des unités configurées (--json, --csv)
  plan     afficher où en est un plan de site d’après le journal (--json, --csv)

Les options prennent leur valeur en --opt VALEUR ou --opt=VALEUR. talvorin-cli COMMANDE
--help (ou talvorin-cli help COMMANDE) en dit plus ; talvorin-cli --version
affiche la version. Code de sortie : 0 fait, 1 le port ne s’est pas ouvert, tout n’a
pas été envoyé ou enregistré, ou un signal (Ctrl+C, SIGTERM, un terminal fermé)
a arrêté l’exécution, 2 arguments incorrects ; plan : 3 quand une unité n’est pas faite.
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
        <translation>Usage : talvorin-cli upload --device DEV --addr HH [--model M] [--baud RATE]
        talvorin-cli upload --device DEV --plan FICHIER (--unit NOM | --next)
         [--parity N|Y] [--timeout MS] [--attention C | --attention-hex HH]
         [--alt-mode Y|N] [--line-baud RATE] [--settings FICHIER]
Envoie la configuration de 14 octets, une étape toutes les 100 ms, à une unité en
mode programmation. Une fois tous les octets partis, l’adresse, le débit, la parité,
le délai et le caractère d’attention envoyés sont enregistrés dans le fichier de
réglages comme valeurs de l’assistant, pour que test et cycle (et la fenêtre)
s’adressent ensuite à l’unité telle qu’elle est configurée.
  --device DEV      COM1 à COM8 (associés par [PORTS]), un chemin de périphérique ou
                    un port réseau rfc2217://HÔTE:PORT ou tcp://HÔTE:PORT
  --addr HH         adresse de l’unité à enregistrer, 00 à FF
  --model M         VORDA, MERIDANT, BELTRO ou QUORDA (avertit pour un MERIDANT
                    dont la ligne n’est pas à 9600)
  --baud RATE       débit que l’unité enregistre : 2400 4800 9600 14400 19200 28800
                    38400 57600 115200 (par défaut : celui de la fenêtre)
  --parity N|Y      8 bits ou 9 bits (par défaut : celle de la fenêtre)
  --timeout MS      délai du port, 0 à 65535 (par défaut : celui de la fenêtre)
  --alt-mode Y|N    mode de délai alternatif (par défaut N)
  --line-baud RATE  le débit propre de la ligne, 300 à 230400 (par défaut : celui du terminal)
  --plan FICHIER    envoyer une ligne du plan de site FICHIER, ses valeurs
                    remplaçant les options (une qui diffère est refusée), et
                    journaliser l’envoi comme celui de cette ligne
  --unit NOM        la ligne de l’unité NOM
  --next            la première ligne pas encore configurée (à faire ou en échec)
</translation>
    </message>
    <message>
        <source>--plan needs a file</source>
        <translation>--plan demande un fichier</translation>
    </message>
    <message>
        <source>--unit needs a unit&apos;s name</source>
        <translation>--unit demande le nom d’une unité</translation>
    </message>
    <message>
        <source>plan takes one of --json and --csv</source>
        <translation>plan prend un seul de --json et --csv</translation>
    </message>
    <message>
        <source>plan does not take %1: it takes FILE, --json, --csv and --settings FILE</source>
        <translation>plan ne prend pas %1 : il prend FICHIER, --json, --csv et --settings FICHIER</translation>
    </message>
    <message>
        <source>plan takes one plan file, not %1 and %2</source>
        <translation>plan prend un seul fichier de plan, pas %1 et %2</translation>
    </message>
    <message>
        <source>plan needs the plan file: talvorin-cli plan site.csv</source>
        <translation>plan demande le fichier du plan : talvorin-cli plan site.csv</translation>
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
        <translation>Usage : talvorin-cli plan FICHIER [--json | --csv] [--settings FICHIER]
Affiche où en est le plan de site FICHIER (CSV tel qu’un tableur l’enregistre)
d’après le journal des unités : chaque ligne à faire, faite, en échec ou faite
avec d’autres valeurs.
  --json              un objet JSON par ligne du plan, un par ligne
  --csv               CSV avec une ligne d’en-tête, le document de remise
  --settings FICHIER  le journal à côté de FICHIER (par défaut : celui du
                      fichier de réglages de la fenêtre)
Code de sortie : 0 toutes les unités faites, 3 certaines non faites, 1 le plan
ou le journal illisible, 2 arguments incorrects ou plan avec des lignes erronées.
</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>note : %1</translation>
    </message>
    <message>
        <source>no unit of %1 is pending or failed: nothing to send (talvorin-cli plan %1 shows each)</source>
        <translation>aucune unité de %1 n’est à faire ou en échec : rien à envoyer (talvorin-cli plan %1 les montre toutes)</translation>
    </message>
    <message>
        <source>no unit &quot;%1&quot; in %2</source>
        <translation>aucune unité « %1 » dans %2</translation>
    </message>
    <message>
        <source>%1 (%2 line %3)</source>
        <translation>%1 (%2 ligne %3)</translation>
    </message>
    <message>
        <source>%1 %2 contradicts the plan: %3 has %4 %5</source>
        <translation>%1 %2 contredit le plan : %3 a %4 %5</translation>
    </message>
    <message>
        <source>model</source>
        <translation>modèle</translation>
    </message>
    <message>
        <source>address</source>
        <translation>adresse</translation>
    </message>
    <message>
        <source>baud rate</source>
        <translation>débit</translation>
    </message>
    <message>
        <source>parity</source>
        <translation>parité</translation>
    </message>
    <message>
        <source>time-out</source>
        <translation>délai</translation>
    </message>
    <message>
        <source>attention code</source>
        <translation>code d’attention</translation>
    </message>
    <message>
        <source>alternate mode</source>
        <translation>mode alterné</translation>
    </message>
    <message>
        <source>%1 - %2 of %3 (line %4)</source>
        <translation>%1 - %2 sur %3 (ligne %4)</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 est %2</translation>
    </message>
    <message>
        <source>Error opening communications port: %1</source>
        <translation>Erreur à l’ouverture du port de communication : %1</translation>
    </message>
    <message>
        <source>[%1%2] %3/%4 bytes  step %5 of 15</source>
        <translation>[%1%2] %3/%4 octets  étape %5 sur 15</translation>
    </message>
    <message>
        <source>Setup sent to %1: address=%2 baud=%3 parity=%4 timeout=%5 attention=%6 alt_mode=%7 line=%8</source>
        <translation>Configuration envoyée à %1 : address=%2 baud=%3 parity=%4 timeout=%5 attention=%6 alt_mode=%7 line=%8</translation>
    </message>
    <message>
        <source>step %1 of 15, %2 of 14 bytes sent; the unit keeps its old setup</source>
        <translation>étape %1 sur 15, %2 octets sur 14 envoyés ; l’unité garde son ancienne configuration</translation>
    </message>
    <message>
        <source>port %1 on for %2 %3</source>
        <translation>port %1 allumé pour %2 %3</translation>
    </message>
    <message>
        <source>all off for %1 %2</source>
        <translation>tout éteint pour %1 %2</translation>
    </message>
    <message>
        <source>port enable for %1 %2</source>
        <translation>activation du port pour %1 %2</translation>
    </message>
    <message>
        <source>port disable for %1 %2</source>
        <translation>désactivation du port pour %1 %2</translation>
    </message>
    <message>
        <source>round %1, port %2 of %3 on</source>
        <translation>tour %1, port %2 sur %3 allumé</translation>
    </message>
    <message>
        <source>note: %1 was %2</source>
        <translation>remarque : %1 était %2</translation>
    </message>
    <message>
        <source>Sending setup to %1  %2</source>
        <translation>Envoi de la configuration à %1  %2</translation>
    </message>
    <message>
        <source>interrupted after %1; port closed</source>
        <translation>interrompu après %1 ; port fermé</translation>
    </message>
    <message>
        <source>Upload incomplete - setup parameters were not all sent: step %1 of 15 came %2 ms after the byte before, and a unit drops an upload that pauses over 1 s; port closed</source>
        <translation>Envoi incomplet - les paramètres n’ont pas tous été envoyés : l’étape %1 sur 15 est venue %2 ms après l’octet précédent, et une unité abandonne un envoi qui s’interrompt plus de 1 s ; port fermé</translation>
    </message>
    <message>
        <source>Upload incomplete - setup parameters were not all sent: %1; the last byte written was byte %2 of 14 (step %3 of 15); port closed; the unit keeps its old setup</source>
        <translation>Envoi incomplet - les paramètres n’ont pas tous été envoyés : %1 ; le dernier octet écrit était l’octet %2 sur 14 (étape %3 sur 15) ; port fermé ; l’unité garde son ancienne configuration</translation>
    </message>
    <message>
        <source>Upload incomplete - setup parameters were not all sent: byte %1 of 14 (step %2 of 15) was not written within the time-out; port closed; the unit keeps its old setup</source>
        <translation>Envoi incomplet - les paramètres n’ont pas tous été envoyés : l’octet %1 sur 14 (étape %2 sur 15) n’a pas été écrit dans le délai ; port fermé ; l’unité garde son ancienne configuration</translation>
    </message>
    <message>
        <source>test command incomplete: %1 after byte %2 of %3 went out</source>
        <translation>commande de test incomplète : %1 après l’envoi de l’octet %2 sur %3</translation>
    </message>
    <message>
        <source>test command incomplete: byte %1 of %2 was not written within the time-out</source>
        <translation>commande de test incomplète : l’octet %1 sur %2 n’a pas été écrit dans le délai</translation>
    </message>
    <message>
        <source>Sent %1 to %2 at %3: %4</source>
        <translation>Envoyé %1 à %2 en %3 : %4</translation>
    </message>
    <message>
        <source>before the first port</source>
        <translation>avant le premier port</translation>
    </message>
    <message>
        <source>in round %1 with port %2 of %3 on</source>
        <translation>au tour %1 avec le port %2 sur %3 allumé</translation>
    </message>
    <message>
        <source>interrupted: cycle stopped %1; port closed</source>
        <translation>interrompu : cycle arrêté %1 ; port fermé</translation>
    </message>
    <message>
        <source>cycle stopped %1</source>
        <translation>cycle arrêté %1</translation>
    </message>
    <message>
        <source>Cycling %1 on %2  %3</source>
        <translation>Cycle de %1 sur %2  %3</translation>
    </message>
    <message>
        <source>Cycled %1 on %2: %3 round(s) of %4 ports</source>
        <translation>Cycle de %1 sur %2 terminé : %3 tour(s) de %4 ports</translation>
    </message>
</context>
<context>
    <name>hexinput</name>
    <message>
        <source>blank</source>
        <translation>espace</translation>
    </message>
    <message>
        <source>%1 at %2: %3</source>
        <translation>%1 en position %2 : %3</translation>
    </message>
    <message>
        <source>no hex digits after 0x</source>
        <translation>aucun chiffre hexa après 0x</translation>
    </message>
    <message>
        <source>not a hex digit</source>
        <translation>pas un chiffre hexa</translation>
    </message>
    <message>
        <source>odd digit (hex digits go in pairs)</source>
        <translation>chiffre isolé (les chiffres hexa vont par paires)</translation>
    </message>
    <message>
        <source>nothing to send: type pairs of hex digits</source>
        <translation>rien à envoyer : tapez des paires de chiffres hexa</translation>
    </message>
</context>
<context>
    <name>jumperpics</name>
    <message>
        <source>INSTALLED: the cap covers both pins. REMOVED: two bare pins.</source>
        <translation>EN PLACE : le cavalier couvre les deux broches. RETIRÉ : deux broches nues.</translation>
    </message>
    <message>
        <source>Programming mode: J1, J2 and J13 installed; J3, J4 and J10 (MONITOR) removed</source>
        <translation>Mode programmation : J1, J2 et J13 en place ; J3, J4 et J10 (MONITOR) retirés</translation>
    </message>
    <message>
        <source>J11, J12 and J14 to J21: DON&apos;T CARE</source>
        <translation>J11, J12 et J14 à J21 : INDIFFÉRENT</translation>
    </message>
    <message>
        <source>REMOVE TO ISOLATE FROM FIBER OPTIC</source>
        <translation>RETIRER POUR ISOLER DE LA FIBRE</translation>
    </message>
    <message>
        <source>INSTALL TO ENABLE FIBER OPTIC CONTROL</source>
        <translation>METTRE POUR LE PILOTAGE PAR FIBRE</translation>
    </message>
    <message>
        <source>PLACE IN B POSITON TO CONNECT RX/TX TO MICRO</source>
        <translation>POSITION B : RX/TX VERS LE MICRO</translation>
    </message>
    <message>
        <source>PLACE IN A POSITON TO CONNECT FIBER RX/TX TO MICRO</source>
        <translation>POSITION A : RX/TX FIBRE VERS LE MICRO</translation>
    </message>
    <message>
        <source>SELECT INPUT PORT WITH PORT OVERRIDE JUMPERS CH1=X1 CH2=X2 CH3=X3</source>
        <translation>CHOISIR LE PORT D’ENTRÉE PAR CAVALIERS DE FORÇAGE CH1=X1 CH2=X2 CH3=X3</translation>
    </message>
    <message>
        <source>REMOVE JUMPERS</source>
        <translation>RETIRER LES CAVALIERS</translation>
    </message>
    <message>
        <source>SELECT MONITOR/PROGRAMMING MODE</source>
        <translation>CHOISIR LE MODE MONITEUR/PROGRAMMATION</translation>
    </message>
    <message>
        <source>SELECT MONITOR/PROGRAMMING MODE REMOVE JUMPER J7</source>
        <translation>MODE MONITEUR/PROGRAMMATION : RETIRER J7</translation>
    </message>
    <message>
        <source>Programming mode through a channel port: RXEN and TXEN removed, RS485 jumpers in B position, X1 installed, X2 to X4 and J7 removed</source>
        <translation>Mode programmation par un port de canal : RXEN et TXEN retirés, cavaliers RS485 en position B, X1 en place, X2 à X4 et J7 retirés</translation>
    </message>
    <message>
        <source>Programming mode through the RS-485 network: RXEN and TXEN installed, RS485 jumpers in A position, X1 to X4 and J7 removed</source>
        <translation>Mode programmation par le réseau RS-485 : RXEN et TXEN en place, cavaliers RS485 en position A, X1 à X4 et J7 retirés</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>en place</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>retiré</translation>
    </message>
    <message>
        <source>in A position</source>
        <translation>en position A</translation>
    </message>
    <message>
        <source>in B position</source>
        <translation>en position B</translation>
    </message>
    <message>
        <source>Legend: %1, the cap covers both pins; %2, two bare pins</source>
        <translation>Légende : %1, le cavalier couvre les deux broches ; %2, deux broches nues</translation>
    </message>
    <message>
        <source>Jumpers %1</source>
        <translation>Cavaliers %1</translation>
    </message>
    <message>
        <source>%1 jumpers %2</source>
        <translation>Cavaliers %1 %2</translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation>EN PLACE</translation>
    </message>
    <message>
        <source>REMOVED</source>
        <translation>RETIRÉ</translation>
    </message>
</context>
<context>
    <name>jumpers</name>
    <message>
        <source>CHx J1 - J4  (IIRR)* - COMPUTER MODE</source>
        <translation>CHx J1 - J4  (IIRR)* - MODE ORDINATEUR</translation>
    </message>
    <message>
        <source>CHx J1 - J4  (RRII)* - MODEM MODE</source>
        <translation>CHx J1 - J4  (RRII)* - MODE MODEM</translation>
    </message>
    <message>
        <source>J17 - INSTALLED</source>
        <translation>J17 - EN PLACE</translation>
    </message>
    <message>
        <source>J17 - REMOVED</source>
        <translation>J17 - RETIRÉ</translation>
    </message>
    <message>
        <source>J17 - INSTALLED </source>
        <translation>J17 - EN PLACE </translation>
    </message>
    <message>
        <source>J18 - INSTALLED</source>
        <translation>J18 - EN PLACE</translation>
    </message>
    <message>
        <source>J18 - REMOVED</source>
        <translation>J18 - RETIRÉ</translation>
    </message>
    <message>
        <source>J18 - INSTALLED </source>
        <translation>J18 - EN PLACE </translation>
    </message>
    <message>
        <source>J20 - INSTALLED NORMAL OPERATION</source>
        <translation>J20 - EN PLACE FONCTIONNEMENT NORMAL</translation>
    </message>
    <message>
        <source>J20 - REMOVED MONITOR ACTIVE</source>
        <translation>J20 - RETIRÉ MONITEUR ACTIF</translation>
    </message>
    <message>
        <source>J21 - INSTALLED NO TIMEOUT ON PORT</source>
        <translation>J21 - EN PLACE PAS DE TIMEOUT DE PORT</translation>
    </message>
    <message>
        <source>J21 - REMOVED PORT TIMEOUT ENABLED</source>
        <translation>J21 - RETIRÉ TIMEOUT DE PORT ACTIF</translation>
    </message>
    <message>
        <source>J22 - INSTALLED KEEP ALIVE FUNCTION ENABLED</source>
        <translation>J22 - EN PLACE KEEP-ALIVE ACTIF</translation>
    </message>
    <message>
        <source>J22 - REMOVED KEEP ALIVE FUNCTION DISABLE</source>
        <translation>J22 - RETIRÉ KEEP-ALIVE INACTIF</translation>
    </message>
    <message>
        <source>J23 - INSTALLED HARDWARE PORT ENABLED</source>
        <translation>J23 - EN PLACE PORT VALIDÉ PAR MATÉRIEL</translation>
    </message>
    <message>
        <source>J23 - REMOVED PORT UNDER SOFTWARE CONTROL</source>
        <translation>J23 - RETIRÉ PORT PILOTÉ PAR LOGICIEL</translation>
    </message>
    <message>
        <source>J23 - INSTALLED HARDWARE PORT ENABLE</source>
        <translation>J23 - EN PLACE PORT VALIDÉ PAR MATÉRIEL</translation>
    </message>
    <message>
        <source>J26 - INSTALLED FOR EXTERNAL ADDRESS J27-J34</source>
        <translation>J26 - EN PLACE : ADRESSE EXTERNE J27-J34</translation>
    </message>
    <message>
        <source>J26 - REMOVED FOR EEPROM ADDRESS</source>
        <translation>J26 - RETIRÉ : ADRESSE EEPROM</translation>
    </message>
    <message>
        <source>J27 - ADDRESS JUMPER INSTALLED ADDRESS +128</source>
        <translation>J27 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +128</translation>
    </message>
    <message>
        <source>J27 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J27 - CAVALIER D&apos;ADRESSE RETIRÉ ADRESSE +0</translation>
    </message>
    <message>
        <source>J28 - ADDRESS JUMPER INSTALLED ADDRESS +64</source>
        <translation>J28 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +64</translation>
    </message>
    <message>
        <source>J28 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J28 - CAVALIER D&apos;ADRESSE RETIRÉ ADRESSE +0</translation>
    </message>
    <message>
        <source>J29 - ADDRESS JUMPER INSTALLED ADDRESS +32</source>
        <translation>J29 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +32</translation>
    </message>
    <message>
        <source>J29 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J29 - CAVALIER D&apos;ADRESSE RETIRÉ ADRESSE +0</translation>
    </message>
    <message>
        <source>J30 - ADDRESS JUMPER INSTALLED ADDRESS +16</source>
        <translation>J30 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +16</translation>
    </message>
    <message>
        <source>J30 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J30 - CAVALIER D&apos;ADRESSE RETIRÉ ADRESSE +0</translation>
    </message>
    <message>
        <source>J31 - ADDRESS JUMPER INSTALLED ADDRESS +8</source>
        <translation>J31 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +8</translation>
    </message>
    <message>
        <source>J31 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J31 - CAVALIER D&apos;ADRESSE RETIRÉ ADRESSE +0</translation>
    </message>
    <message>
        <source>J32 - ADDRESS JUMPER INSTALLED ADDRESS +4</source>
        <translation>J32 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +4</translation>
    </message>
    <message>
        <source>J32 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J32 - CAVALIER D&apos;ADRESSE RETIRÉ ADRESSE +0</translation>
    </message>
    <message>
        <source>J33 - ADDRESS JUMPER INSTALLED ADDRESS +2</source>
        <translation>J33 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +2</translation>
    </message>
    <message>
        <source>J33 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J33 - CAVALIER D&apos;ADRESSE RETIRÉ ADRESSE +0</translation>
    </message>
    <message>
        <source>J34 - ADDRESS JUMPER INSTALLED ADDRESS +1</source>
        <translation>J34 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +1</translation>
    </message>
    <message>
        <source>J34 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J34 - CAVALIER D&apos;ADRESSE RETIRÉ ADRESSE +0</translation>
    </message>
    <message>
        <source>S/W ALT-MODE - TIMEOUTS BEGIN WITH 1ST DATA</source>
        <translation>MODE ALT. LOGICIEL - DÉLAI DÈS LA 1RE DONNÉE</translation>
    </message>
    <message>
        <source>S/W ALT-MODE - TIMEOUTS BEGIN WITH ATTN CHAR</source>
        <translation>MODE ALT. LOGICIEL - DÉLAI DÈS LE CAR. ATTN</translation>
    </message>
    <message>
        <source>J10 - INSTALLED NORMAL OPERATION</source>
        <translation>J10 - EN PLACE FONCTIONNEMENT NORMAL</translation>
    </message>
    <message>
        <source>J10 - REMOVED MONITOR ACTIVE</source>
        <translation>J10 - RETIRÉ MONITEUR ACTIF</translation>
    </message>
    <message>
        <source>J11 - INSTALLED NO TIMEOUT ON PORT</source>
        <translation>J11 - EN PLACE PAS DE TIMEOUT DE PORT</translation>
    </message>
    <message>
        <source>J11 - REMOVED PORT TIMEOUT ENABLED</source>
        <translation>J11 - RETIRÉ TIMEOUT DE PORT ACTIF</translation>
    </message>
    <message>
        <source>J12 - INSTALLED KEEP ALIVE FUNCTION ENABLED</source>
        <translation>J12 - EN PLACE KEEP-ALIVE ACTIF</translation>
    </message>
    <message>
        <source>J12 - REMOVED KEEP ALIVE FUNCTION DISABLE</source>
        <translation>J12 - RETIRÉ KEEP-ALIVE INACTIF</translation>
    </message>
    <message>
        <source>J13 - INSTALLED NO INITIALIZATION OF MODEM</source>
        <translation>J13 - EN PLACE PAS D&apos;INITIALISATION MODEM</translation>
    </message>
    <message>
        <source>J13 - REMOVED MODEM INITIALIZED WITH EEPROM</source>
        <translation>J13 - RETIRÉ MODEM INITIALISÉ PAR EEPROM</translation>
    </message>
    <message>
        <source>J14 - INSTALLED BAUD RATE SET BY EEPROM </source>
        <translation>J14 - EN PLACE DÉBIT FIXÉ PAR EEPROM </translation>
    </message>
    <message>
        <source>J14 - REMOVED BAUD RATE 9600 FIXED</source>
        <translation>J14 - RETIRÉ DÉBIT FIXE 9600</translation>
    </message>
    <message>
        <source>J15 - INSTALLED BAUD RATE RESET DISABLED</source>
        <translation>J15 - EN PLACE RAZ DU DÉBIT INACTIVE</translation>
    </message>
    <message>
        <source>J15 - REMOVED BAUD RATE RESET ENABLED</source>
        <translation>J15 - RETIRÉ RAZ DU DÉBIT ACTIVE</translation>
    </message>
    <message>
        <source>J16 - INSTALLED 3 CHARACTER PORT COMMAND</source>
        <translation>J16 - EN PLACE COMMANDE DE PORT 3 CARACTÈRES</translation>
    </message>
    <message>
        <source>J16 - REMOVED 4 CHARACTER PORT COMMAND</source>
        <translation>J16 - RETIRÉ COMMANDE DE PORT 4 CARACTÈRES</translation>
    </message>
    <message>
        <source>J17 - RESERVED</source>
        <translation>J17 - RÉSERVÉ</translation>
    </message>
    <message>
        <source>J18 - INSTALLED FOR EXTERNAL ADDRESS J19-J21</source>
        <translation>J18 - EN PLACE : ADRESSE EXTERNE J19-J21</translation>
    </message>
    <message>
        <source>J18 - REMOVED FOR EEPROM ADDRESS</source>
        <translation>J18 - RETIRÉ : ADRESSE EEPROM</translation>
    </message>
    <message>
        <source>J19 - ADDRESS JUMPER INSTALLED ADDRESS +4</source>
        <translation>J19 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +4</translation>
    </message>
    <message>
        <source>J19 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J19 - CAVALIER D&apos;ADRESSE RETIRÉ ADRESSE +0</translation>
    </message>
    <message>
        <source>J20 - ADDRESS JUMPER INSTALLED ADDRESS +2</source>
        <translation>J20 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +2</translation>
    </message>
    <message>
        <source>J20 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J20 - CAVALIER D&apos;ADRESSE RETIRÉ ADRESSE +0</translation>
    </message>
    <message>
        <source>J21 - ADDRESS JUMPER INSTALLED ADDRESS +1</source>
        <translation>J21 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +1</translation>
    </message>
    <message>
        <source>J21 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J21 - CAVALIER D&apos;ADRESSE RETIRÉ ADRESSE +0</translation>
    </message>
    <message>
        <source>J7 - INSTALLED NORMAL OPERATION</source>
        <translation>J7 - EN PLACE FONCTIONNEMENT NORMAL</translation>
    </message>
    <message>
        <source>J7 - REMOVED MONITOR ACTIVE</source>
        <translation>J7 - RETIRÉ MONITEUR ACTIF</translation>
    </message>
    <message>
        <source>J8 - INSTALLED NO TIMEOUT ON PORT</source>
        <translation>J8 - EN PLACE PAS DE TIMEOUT DE PORT</translation>
    </message>
    <message>
        <source>J8 - REMOVED PORT TIMEOUT ENABLED</source>
        <translation>J8 - RETIRÉ TIMEOUT DE PORT ACTIF</translation>
    </message>
    <message>
        <source>J9 - INSTALLED KEEP ALIVE FUNCTION ENABLED</source>
        <translation>J9 - EN PLACE KEEP-ALIVE ACTIF</translation>
    </message>
    <message>
        <source>J9 - REMOVED KEEP ALIVE FUNCTION DISABLE</source>
        <translation>J9 - RETIRÉ KEEP-ALIVE INACTIF</translation>
    </message>
    <message>
        <source>J10 - INSTALLED BAUD RATE SET BY EEPROM </source>
        <translation>J10 - EN PLACE DÉBIT FIXÉ PAR EEPROM </translation>
    </message>
    <message>
        <source>J10 - REMOVED BAUD RATE 9600 FIXED</source>
        <translation>J10 - RETIRÉ DÉBIT FIXE 9600</translation>
    </message>
    <message>
        <source>J10 - INSTALLED BAUD RATE SET BY EEPROM</source>
        <translation>J10 - EN PLACE DÉBIT FIXÉ PAR EEPROM</translation>
    </message>
    <message>
        <source>J11 - INSTALLED 3 CHARACTER PORT COMMAND</source>
        <translation>J11 - EN PLACE COMMANDE DE PORT 3 CARACTÈRES</translation>
    </message>
    <message>
        <source>J11 - REMOVED 4 CHARACTER PORT COMMAND</source>
        <translation>J11 - RETIRÉ COMMANDE DE PORT 4 CARACTÈRES</translation>
    </message>
    <message>
        <source>J12 - INSTALLED ATTENTION CHARACTER ENABLE</source>
        <translation>J12 - EN PLACE CARACTÈRE D&apos;ATTENTION ACTIF</translation>
    </message>
    <message>
        <source>J12 - REMOVED ATTENTION CHARACTER DISABLED</source>
        <translation>J12 - RETIRÉ CARACTÈRE D&apos;ATTENTION INACTIF</translation>
    </message>
    <message>
        <source>J13 - INSTALLED DISABLE BROADCAST COMMAND</source>
        <translation>J13 - EN PLACE COMMANDE BROADCAST INACTIVE</translation>
    </message>
    <message>
        <source>J13 - REMOVED ENABLE BROADCAST COMMAND</source>
        <translation>J13 - RETIRÉ COMMANDE BROADCAST ACTIVE</translation>
    </message>
    <message>
        <source>J14 - RESERVED</source>
        <translation>J14 - RÉSERVÉ</translation>
    </message>
    <message>
        <source>J15 - INSTALLED FOR EXTERNAL ADDRESS J17-J22</source>
        <translation>J15 - EN PLACE : ADRESSE EXTERNE J17-J22</translation>
    </message>
    <message>
        <source>J15 - REMOVED FOR EEPROM ADDRESS</source>
        <translation>J15 - RETIRÉ : ADRESSE EEPROM</translation>
    </message>
    <message>
        <source>J16 - RESERVED</source>
        <translation>J16 - RÉSERVÉ</translation>
    </message>
    <message>
        <source>J17 - ADDRESS JUMPER INSTALLED ADDRESS +128</source>
        <translation>J17 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +128</translation>
    </message>
    <message>
        <source>J17 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J17 - CAVALIER D&apos;ADRESSE RETIRÉ ADRESSE +0</translation>
    </message>
    <message>
        <source>J18 - ADDRESS JUMPER INSTALLED ADDRESS +64</source>
        <translation>J18 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +64</translation>
    </message>
    <message>
        <source>J18 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J18 - CAVALIER D&apos;ADRESSE RETIRÉ ADRESSE +0</translation>
    </message>
    <message>
        <source>J19 - ADDRESS JUMPER INSTALLED ADDRESS +32</source>
        <translation>J19 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +32</translation>
    </message>
    <message>
        <source>J20 - ADDRESS JUMPER INSTALLED ADDRESS +16</source>
        <translation>J20 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +16</translation>
    </message>
    <message>
        <source>J21 - ADDRESS JUMPER INSTALLED ADDRESS +8</source>
        <translation>J21 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +8</translation>
    </message>
    <message>
        <source>J22 - ADDRESS JUMPER INSTALLED ADDRESS +4</source>
        <translation>J22 - CAVALIER D&apos;ADRESSE EN PLACE ADRESSE +4</translation>
    </message>
    <message>
        <source>J22 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J22 - CAVALIER D&apos;ADRESSE RETIRÉ ADRESSE +0</translation>
    </message>
    <message>
        <source>J23 - RESERVED</source>
        <translation>J23 - RÉSERVÉ</translation>
    </message>
    <message>
        <source>J24 - RESERVED</source>
        <translation>J24 - RÉSERVÉ</translation>
    </message>
    <message>
        <source>J25 - INSTALLED HARDWARE ENABLE CHANNEL 1</source>
        <translation>J25 - EN PLACE CANAL 1 VALIDÉ PAR MATÉRIEL</translation>
    </message>
    <message>
        <source>J25 - REMOVED SOFTWARE CONTROL CHANNEL 1</source>
        <translation>J25 - RETIRÉ CANAL 1 PILOTÉ PAR LOGICIEL</translation>
    </message>
    <message>
        <source>J26 - INSTALLED HARDWARE ENABLE CHANNEL 2</source>
        <translation>J26 - EN PLACE CANAL 2 VALIDÉ PAR MATÉRIEL</translation>
    </message>
    <message>
        <source>J26 - REMOVED SOFTWARE CONTROL CHANNEL 2</source>
        <translation>J26 - RETIRÉ CANAL 2 PILOTÉ PAR LOGICIEL</translation>
    </message>
    <message>
        <source>J27 - INSTALLED HARDWARE ENABLE CHANNEL 3</source>
        <translation>J27 - EN PLACE CANAL 3 VALIDÉ PAR MATÉRIEL</translation>
    </message>
    <message>
        <source>J27 - REMOVED SOFTWARE CONTROL CHANNEL 3</source>
        <translation>J27 - RETIRÉ CANAL 3 PILOTÉ PAR LOGICIEL</translation>
    </message>
    <message>
        <source>J28 - INSTALLED HARDWARE ENABLE CHANNEL 4</source>
        <translation>J28 - EN PLACE CANAL 4 VALIDÉ PAR MATÉRIEL</translation>
    </message>
    <message>
        <source>J28 - REMOVED SOFTWARE CONTROL CHANNEL 4</source>
        <translation>J28 - RETIRÉ CANAL 4 PILOTÉ PAR LOGICIEL</translation>
    </message>
    <message>
        <source>J29 - RESERVED</source>
        <translation>J29 - RÉSERVÉ</translation>
    </message>
    <message>
        <source>J28 - RESERVED</source>
        <translation>J28 - RÉSERVÉ</translation>
    </message>
    <message>
        <source>J1 - Installed</source>
        <translation>J1 - En place</translation>
    </message>
    <message>
        <source>J1 - Removed</source>
        <translation>J1 - Retiré</translation>
    </message>
    <message>
        <source>J1 - INSTALLED</source>
        <translation>J1 - EN PLACE</translation>
    </message>
    <message>
        <source>J2 - Installed</source>
        <translation>J2 - En place</translation>
    </message>
    <message>
        <source>J2 - Removed</source>
        <translation>J2 - Retiré</translation>
    </message>
    <message>
        <source>J2 - INSTALLED</source>
        <translation>J2 - EN PLACE</translation>
    </message>
    <message>
        <source>J3 - Removed</source>
        <translation>J3 - Retiré</translation>
    </message>
    <message>
        <source>J3 - Installed</source>
        <translation>J3 - En place</translation>
    </message>
    <message>
        <source>J3 - REMOVED</source>
        <translation>J3 - RETIRÉ</translation>
    </message>
    <message>
        <source>J4 - Removed</source>
        <translation>J4 - Retiré</translation>
    </message>
    <message>
        <source>J4 - Installed</source>
        <translation>J4 - En place</translation>
    </message>
    <message>
        <source>J4 - REMOVED</source>
        <translation>J4 - RETIRÉ</translation>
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
        <translation>J19 - RETIRÉ</translation>
    </message>
    <message>
        <source>J19 - INSTALLED</source>
        <translation>J19 - EN PLACE</translation>
    </message>
    <message>
        <source>J20 - REMOVED</source>
        <translation>J20 - RETIRÉ</translation>
    </message>
    <message>
        <source>J20 - INSTALLED</source>
        <translation>J20 - EN PLACE</translation>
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
        <translation>MODE : 38400 - 115.2k BAUDS</translation>
    </message>
    <message>
        <source>MODE: 4800 - 19200 BAUD</source>
        <translation>MODE : 4800 - 19200 BAUDS</translation>
    </message>
    <message>
        <source>MODE: 19200 - 38400 BAUD</source>
        <translation>MODE : 19200 - 38400 BAUDS</translation>
    </message>
    <message>
        <source>MODE: 2400 - 4800 BAUD</source>
        <translation>MODE : 2400 - 4800 BAUDS</translation>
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
        <translation>Usage : kovsim [--model VORDA|MERIDANT|BELTRO|QUORDA] [--link CHEMIN] [--json]
              [--state FICHIER] | --help | --version
Joue une unité KOV sur un pseudo-terminal : affiche le périphérique à ouvrir, puis une
ligne pour chaque envoi, test de port ou séquence mal formée qui arrive, jusqu’à SIGINT
ou SIGTERM.
  --model M       le modèle de l’unité, qui décide comment les tests de port sont lus (VORDA)
  --link CHEMIN   faire de CHEMIN un lien symbolique vers le périphérique (retiré à la fin)
  --json          un objet JSON par ligne au lieu de texte simple
  --state FICHIER la mémoire de l’unité : lue au départ, réécrite après chaque envoi
  --help          afficher ceci et quitter ; --version affiche la version
Code de sortie : 0 après SIGINT ou SIGTERM, 1 quand le périphérique ou le lien ne peut
être créé, 2 pour des arguments incorrects ou un fichier d’état illisible.
</translation>
    </message>
    <message>
        <source>cannot create a pseudo-terminal: %1</source>
        <translation>impossible de créer un pseudo-terminal : %1</translation>
    </message>
    <message>
        <source>%1 exists and is not a symbolic link</source>
        <translation>%1 existe et n’est pas un lien symbolique</translation>
    </message>
    <message>
        <source>cannot make the link %1: %2</source>
        <translation>impossible de créer le lien %1 : %2</translation>
    </message>
    <message>
        <source>--model needs a model name</source>
        <translation>--model demande un nom de modèle</translation>
    </message>
    <message>
        <source>unknown model &quot;%1&quot; (VORDA, MERIDANT, BELTRO or QUORDA)</source>
        <translation>modèle inconnu « %1 » (VORDA, MERIDANT, BELTRO ou QUORDA)</translation>
    </message>
    <message>
        <source>--link needs a path</source>
        <translation>--link demande un chemin</translation>
    </message>
    <message>
        <source>--state needs a file</source>
        <translation>--state demande un fichier</translation>
    </message>
    <message>
        <source>unknown argument &quot;%1&quot; (see kovsim --help)</source>
        <translation>argument inconnu « %1 » (voir kovsim --help)</translation>
    </message>
</context>
<context>
    <name>linkrule</name>
    <message>
        <source>%1 is a symbolic link owned by %2 in a folder that other users may write, so it is not followed; remove the link</source>
        <translation>%1 est un lien symbolique appartenant à %2 dans un dossier où d’autres utilisateurs peuvent écrire, il n’est donc pas suivi ; supprimez le lien</translation>
    </message>
    <message>
        <source>%1 is a link loop</source>
        <translation>%1 est une boucle de liens</translation>
    </message>
</context>
<context>
    <name>methods</name>
    <message>
        <source>to use internal unit address.</source>
        <translation>pour l’adresse interne.</translation>
    </message>
    <message>
        <source>VORDA Unit Address</source>
        <translation>Adresse de l’unité VORDA</translation>
    </message>
    <message>
        <source>Note: J26 must be removed</source>
        <translation>Note : retirer J26</translation>
    </message>
    <message>
        <source>MERIDANT Unit Address</source>
        <translation>Adresse de l’unité MERIDANT</translation>
    </message>
    <message>
        <source>Note: J18 must be removed</source>
        <translation>Note : retirer J18</translation>
    </message>
    <message>
        <source>BELTRO Unit Address</source>
        <translation>Adresse de l’unité BELTRO</translation>
    </message>
    <message>
        <source>Note: J15 must be removed</source>
        <translation>Note : retirer J15</translation>
    </message>
    <message>
        <source>QUORDA Unit Address</source>
        <translation>Adresse de l’unité QUORDA</translation>
    </message>
    <message>
        <source>J5 - DON&apos;T CARE</source>
        <translation>J5 - INDIFFÉRENT</translation>
    </message>
    <message>
        <source>J6 - DON&apos;T CARE</source>
        <translation>J6 - INDIFFÉRENT</translation>
    </message>
    <message>
        <source>J19 - DON&apos;T CARE</source>
        <translation>J19 - INDIFFÉRENT</translation>
    </message>
    <message>
        <source>J20 - REMOVED</source>
        <translation>J20 - RETIRÉ</translation>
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
        <translation>J19 - EN PLACE</translation>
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
        <translation>J19 - RETIRÉ</translation>
    </message>
</context>
<context>
    <name>planstatus</name>
    <message>
        <source>pending</source>
        <translation>à faire</translation>
    </message>
    <message>
        <source>done</source>
        <translation>faite</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>en échec</translation>
    </message>
    <message>
        <source>done with other values</source>
        <translation>faite avec d’autres valeurs</translation>
    </message>
    <message>
        <source>%1 %2 (plan %3)</source>
        <translation>%1 %2 (plan %3)</translation>
    </message>
    <message>
        <source>model</source>
        <translation>modèle</translation>
    </message>
    <message>
        <source>method</source>
        <translation>méthode</translation>
    </message>
    <message>
        <source>address</source>
        <translation>adresse</translation>
    </message>
    <message>
        <source>baud</source>
        <translation>baud</translation>
    </message>
    <message>
        <source>parity</source>
        <translation>parité</translation>
    </message>
    <message>
        <source>time-out</source>
        <translation>délai</translation>
    </message>
    <message>
        <source>attention</source>
        <translation>attention</translation>
    </message>
    <message>
        <source>alt mode</source>
        <translation>mode alt.</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>faites : %1 sur %2</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, en échec : %1</translation>
    </message>
    <message>
        <source>, %1 with other values</source>
        <translation>, avec d’autres valeurs : %1</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
</context>
<context>
    <name>portmap</name>
    <message>
        <source>enter a device path such as /dev/ttyUSB0, a network port such as rfc2217://HOST:PORT, or pick a device</source>
        <translation>saisissez un chemin de périphérique comme /dev/ttyUSB0, un port réseau comme rfc2217://HÔTE:PORT, ou choisissez un périphérique</translation>
    </message>
    <message>
        <source>a device path has no line breaks, tabs or other control characters</source>
        <translation>un chemin de périphérique ne contient ni saut de ligne, ni tabulation, ni autre caractère de contrôle</translation>
    </message>
    <message>
        <source>present</source>
        <translation>présent</translation>
    </message>
    <message>
        <source>not present</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>network port</source>
        <translation>port réseau</translation>
    </message>
    <message>
        <source>%1 is %2 - network port</source>
        <translation>%1 est %2 - port réseau</translation>
    </message>
    <message>
        <source>%1 is %2 - %3</source>
        <translation>%1 est %2 - %3</translation>
    </message>
    <message>
        <source> is </source>
        <translation> est </translation>
    </message>
    <message>
        <source>no device</source>
        <translation>aucun périphérique</translation>
    </message>
    <message>
        <source>%1 found: give it a port name with &quot;Map Ports...&quot; (click the port panel)</source>
        <translation>%1 trouvé : donnez-lui un nom de port avec « Associer les ports... » (cliquez sur la case du port)</translation>
    </message>
    <message>
        <source>the device is back but %1; waiting until it is free</source>
        <translation>le périphérique est revenu mais %1 ; en attente qu’il soit libre</translation>
    </message>
    <message>
        <source>the device is back but does not open (%1); trying again</source>
        <translation>le périphérique est revenu mais ne s’ouvre pas (%1) ; nouvel essai</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Connexion à %1...</translation>
    </message>
    <message>
        <source>Checking that no other program holds %1 (%2)...</source>
        <translation>Vérification qu’aucun autre programme n’utilise %1 (%2)...</translation>
    </message>
    <message>
        <source> (it said %1)</source>
        <translation> (il a dit %1)</translation>
    </message>
    <message>
        <source>the server gave the line to another client%1 - press Connect to take it back</source>
        <translation>le serveur a donné la ligne à un autre client%1 - cliquez sur « Connecter » pour la reprendre</translation>
    </message>
    <message>
        <source>the server closed the connection%1 (another client may have the line now) - press Connect to open it again</source>
        <translation>le serveur a fermé la connexion%1 (un autre client a peut-être la ligne maintenant) - cliquez sur « Connecter » pour la rouvrir</translation>
    </message>
    <message>
        <source>waiting for the server to take it again</source>
        <translation>en attente que le serveur l’accepte à nouveau</translation>
    </message>
    <message>
        <source>the server is back but busy%1 - waiting for it to let go of the line</source>
        <translation>le serveur est revenu mais occupé%1 - en attente qu’il libère la ligne</translation>
    </message>
</context>
<context>
    <name>serial</name>
    <message>
        <source>no such device</source>
        <translation>périphérique introuvable</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>utilisé par un autre programme</translation>
    </message>
    <message>
        <source>not a serial port</source>
        <translation>pas un port série</translation>
    </message>
    <message>
        <source>not a network port: write it as rfc2217://HOST:PORT or tcp://HOST:PORT</source>
        <translation>pas un port réseau : écrivez-le rfc2217://HOST:PORT ou tcp://HOST:PORT</translation>
    </message>
    <message>
        <source>the IPv6 address has no closing bracket: write it as [ADDRESS]:PORT</source>
        <translation>il manque le crochet fermant de l’adresse IPv6 : écrivez-la [ADDRESS]:PORT</translation>
    </message>
    <message>
        <source>[%1] is not an IPv6 address</source>
        <translation>[%1] n’est pas une adresse IPv6</translation>
    </message>
    <message>
        <source>no interface after the % in [%1]: write it as [%2%INTERFACE], e.g. [%2%eth0]</source>
        <translation>pas d’interface après le % dans [%1] : écrivez-la [%2%INTERFACE], p. ex. [%2%eth0]</translation>
    </message>
    <message>
        <source>[%1]: only a link-local address (fe80::...) takes an interface after %</source>
        <translation>[%1] : seule une adresse lien-local (fe80::...) prend une interface après %</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not an interface name (up to 15 letters, digits, &apos;-&apos;, &apos;_&apos;, &apos;.&apos;) nor an interface number</source>
        <translation>« %1 » dans [%2] n’est ni un nom d’interface (jusqu’à 15 lettres, chiffres, &apos;-&apos;, &apos;_&apos;, &apos;.&apos;) ni un numéro d’interface</translation>
    </message>
    <message>
        <source>[%1] is a link-local address: add the interface it is reached through, e.g. [%1%eth0]</source>
        <translation>[%1] est une adresse lien-local : ajoutez l’interface par laquelle on l’atteint, p. ex. [%1%eth0]</translation>
    </message>
    <message>
        <source>no port number after the address: write it as rfc2217://HOST:PORT or tcp://HOST:PORT</source>
        <translation>pas de numéro de port après l’adresse : écrivez-le rfc2217://HOST:PORT ou tcp://HOST:PORT</translation>
    </message>
    <message>
        <source>no port number: write it as rfc2217://HOST:PORT or tcp://HOST:PORT</source>
        <translation>pas de numéro de port : écrivez-le rfc2217://HOST:PORT ou tcp://HOST:PORT</translation>
    </message>
    <message>
        <source>no host: write it as rfc2217://HOST:PORT or tcp://HOST:PORT</source>
        <translation>pas d’hôte : écrivez-le rfc2217://HOST:PORT ou tcp://HOST:PORT</translation>
    </message>
    <message>
        <source>an IPv6 address goes in brackets, e.g. tcp://[%1]:%2</source>
        <translation>une adresse IPv6 se met entre crochets, p. ex. tcp://[%1]:%2</translation>
    </message>
    <message>
        <source>%1 is not an IPv4 address</source>
        <translation>%1 n’est pas une adresse IPv4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a host name (letters, digits, &apos;-&apos; and &apos;.&apos;)</source>
        <translation>« %1 » n’est pas un nom d’hôte (lettres, chiffres, &apos;-&apos; et &apos;.&apos;)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a port number (1 to 65535; nothing after it)</source>
        <translation>« %1 » n’est pas un numéro de port (1 à 65535 ; rien après)</translation>
    </message>
    <message>
        <source>port number %1 is not 1 to 65535</source>
        <translation>le numéro de port %1 n’est pas entre 1 et 65535</translation>
    </message>
    <message>
        <source>in use by another program (pid %1)</source>
        <translation>utilisé par un autre programme (pid %1)</translation>
    </message>
    <message>
        <source>in use by %1 (pid %2)</source>
        <translation>utilisé par %1 (pid %2)</translation>
    </message>
    <message>
        <source>permission denied (%1)</source>
        <translation>permission refusée (%1)</translation>
    </message>
    <message>
        <source>log in again to use the group %1</source>
        <translation>reconnectez-vous pour utiliser le groupe %1</translation>
    </message>
    <message>
        <source>add your user to the group %1 and log in again</source>
        <translation>ajoutez votre utilisateur au groupe %1 et reconnectez-vous</translation>
    </message>
    <message>
        <source>only its owner %1 may open it: its permissions or udev rule must change</source>
        <translation>seul son propriétaire %1 peut l’ouvrir : ses permissions ou sa règle udev doivent changer</translation>
    </message>
    <message>
        <source>locked by %1 of process %2, which has ended; this user may not remove it (root may)</source>
        <translation>verrouillé par %1 du processus %2, qui s’est terminé ; cet utilisateur ne peut pas le supprimer (root le peut)</translation>
    </message>
    <message>
        <source>locked by %1 of process %2, which has ended; this user may not remove it (its owner %3 or root may)</source>
        <translation>verrouillé par %1 du processus %2, qui s’est terminé ; cet utilisateur ne peut pas le supprimer (son propriétaire %3 ou root le peut)</translation>
    </message>
    <message>
        <source>line settings refused (%1)</source>
        <translation>paramètres de ligne refusés (%1)</translation>
    </message>
    <message>
        <source>interrupted while connecting to %1</source>
        <translation>interrompu pendant la connexion à %1</translation>
    </message>
    <message>
        <source>the connection to %1 was lost</source>
        <translation>la connexion à %1 a été perdue</translation>
    </message>
    <message>
        <source>no answer within 5 s (the name %1 could not be looked up)</source>
        <translation>pas de réponse en 5 s (le nom %1 n’a pas pu être résolu)</translation>
    </message>
    <message>
        <source>no such host (%1)</source>
        <translation>hôte introuvable (%1)</translation>
    </message>
    <message>
        <source>no network interface &quot;%1&quot; on this machine (the scope in [%2])</source>
        <translation>pas d’interface réseau « %1 » sur cette machine (la portée dans [%2])</translation>
    </message>
    <message>
        <source>the server set %1: the line settings were not taken</source>
        <translation>le serveur a réglé %1 : les paramètres de ligne n’ont pas été pris</translation>
    </message>
    <message>
        <source>the server stopped reading (%1 bytes of telnet answers not taken); the connection was dropped</source>
        <translation>le serveur a cessé de lire (%1 octets de réponses telnet non pris) ; la connexion a été coupée</translation>
    </message>
    <message>
        <source>the server flooded telnet option commands (over %1 in %2 s); the connection was dropped</source>
        <translation>le serveur a envoyé un flot de commandes d’option telnet (plus de %1 en %2 s) ; la connexion a été coupée</translation>
    </message>
    <message>
        <source>%1 (it said &quot;%2&quot;)</source>
        <translation>%1 (il a dit &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>the rate %1 where %2 was asked</source>
        <translation>le débit %1 au lieu de %2 demandé</translation>
    </message>
    <message>
        <source>data bits %1 where %2 was asked</source>
        <translation>bits de données %1 au lieu de %2 demandé</translation>
    </message>
    <message>
        <source>parity %1 where %2 was asked</source>
        <translation>parité %1 au lieu de %2 demandée</translation>
    </message>
    <message>
        <source>stop bits %1 where %2 was asked</source>
        <translation>bits d’arrêt %1 au lieu de %2 demandé</translation>
    </message>
    <message>
        <source>its permissions or udev rule must change</source>
        <translation>ses permissions ou sa règle udev doivent changer</translation>
    </message>
    <message>
        <source>marked for exclusive use by a program that has ended; nobody held it, so the mark was cleared</source>
        <translation>marqué pour usage exclusif par un programme terminé ; personne ne le tenait, la marque a donc été effacée</translation>
    </message>
    <message>
        <source>marked for exclusive use by a program that has ended or by one that cannot be seen from here (restart the program at the line&apos;s other end)</source>
        <translation>marqué pour usage exclusif par un programme terminé ou invisible d’ici (redémarrez le programme à l’autre bout de la ligne)</translation>
    </message>
    <message>
        <source>marked for exclusive use by a program that has ended; nobody holds it now (only root may clear the mark: open the port as root once, or restart the program at the line&apos;s other end)</source>
        <translation>marqué pour usage exclusif par un programme terminé ; personne ne le tient maintenant (seul root peut effacer la marque : ouvrez le port une fois en root, ou redémarrez le programme à l’autre bout de la ligne)</translation>
    </message>
    <message>
        <source>marked for exclusive use by a program that has ended or by another user&apos;s program; none of this user&apos;s programs holds it (root may clear a mark nobody holds: open the port as root once, or restart the program at the line&apos;s other end)</source>
        <translation>marqué pour usage exclusif par un programme terminé ou par le programme d’un autre utilisateur ; aucun programme de cet utilisateur ne le tient (root peut effacer une marque que personne ne tient : ouvrez le port une fois en root, ou redémarrez le programme à l’autre bout de la ligne)</translation>
    </message>
    <message>
        <source>no port or baud rate chosen</source>
        <translation>aucun port ou débit choisi</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>ouverture impossible</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>connexion refusée</translation>
    </message>
    <message>
        <source>no answer within 5 s</source>
        <translation>pas de réponse en 5 s</translation>
    </message>
    <message>
        <source>no such host</source>
        <translation>hôte introuvable</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>le serveur a fermé la connexion</translation>
    </message>
    <message>
        <source>the server does not speak RFC 2217</source>
        <translation>le serveur ne parle pas RFC 2217</translation>
    </message>
    <message>
        <source>the server did not confirm the line settings</source>
        <translation>le serveur n’a pas confirmé les paramètres de ligne</translation>
    </message>
    <message>
        <source>no answer to the RFC 2217 negotiation within 5 s (the server took the connection but said nothing: busy with another client, or not an RFC 2217 port)</source>
        <translation>pas de réponse à la négociation RFC 2217 en 5 s (le serveur a accepté la connexion mais n’a rien dit : occupé avec un autre client, ou pas un port RFC 2217)</translation>
    </message>
</context>
<context>
    <name>settingswatch</name>
    <message>
        <source>address %1</source>
        <translation>adresse %1</translation>
    </message>
    <message>
        <source>baud %1</source>
        <translation>débit %1</translation>
    </message>
    <message>
        <source>parity %1</source>
        <translation>parité %1</translation>
    </message>
    <message>
        <source>time-out %1</source>
        <translation>délai %1</translation>
    </message>
    <message>
        <source>attention hex %1</source>
        <translation>attention hexa %1</translation>
    </message>
    <message>
        <source>wizard port %1</source>
        <translation>port de l’assistant %1</translation>
    </message>
    <message>
        <source>jumper setting %1</source>
        <translation>réglage des cavaliers %1</translation>
    </message>
    <message>
        <source>terminal %1 baud</source>
        <translation>terminal %1 bauds</translation>
    </message>
    <message>
        <source>terminal port %1</source>
        <translation>port du terminal %1</translation>
    </message>
    <message>
        <source>Settings stored by %1: %2</source>
        <translation>Réglages enregistrés par %1 : %2</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>un autre programme</translation>
    </message>
</context>
<context>
    <name>siteplan</name>
    <message>
        <source>Unable to read %1 (%2)</source>
        <translation>Impossible de lire %1 (%2)</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>larger than 16 MB: no plan a spreadsheet saved</source>
        <translation>plus de 16 Mo : pas un plan enregistré par un tableur</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text: save it as &quot;CSV UTF-8&quot; (Excel) or with the character set &quot;Unicode (UTF-8)&quot; (LibreOffice Calc)</source>
        <translation>%1 n’est pas du texte UTF-8 : enregistrez-le en « CSV UTF-8 » (Excel) ou avec le jeu de caractères « Unicode (UTF-8) » (LibreOffice Calc)</translation>
    </message>
    <message>
        <source>%1 line %2: a quoted cell is not closed: a &quot; is missing</source>
        <translation>%1 ligne %2 : une cellule entre guillemets n’est pas fermée : il manque un &quot;</translation>
    </message>
    <message>
        <source>%1 is empty: its first row names the columns, unit, model and address at least</source>
        <translation>%1 est vide : sa première ligne nomme les colonnes, au moins unit, model et address</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1 ligne %2</translation>
    </message>
    <message>
        <source>%1: the column &quot;%2&quot; is not one a plan has; it is left out</source>
        <translation>%1 : la colonne « %2 » n’est pas une colonne de plan ; elle est ignorée</translation>
    </message>
    <message>
        <source>%1: the column %2 is there twice</source>
        <translation>%1 : la colonne %2 figure deux fois</translation>
    </message>
    <message>
        <source>%1: no column %2; a plan needs the columns unit, model and address</source>
        <translation>%1 : pas de colonne %2 ; un plan demande les colonnes unit, model et address</translation>
    </message>
    <message>
        <source>%1: %2 cells where the header names %3</source>
        <translation>%1 : %2 cellules là où l’en-tête en nomme %3</translation>
    </message>
    <message>
        <source>%1, %2: %3 %4</source>
        <translation>%1, %2 : %3 %4</translation>
    </message>
    <message>
        <source>%1, %2: empty; every unit needs one</source>
        <translation>%1, %2 : vide ; chaque unité en demande un</translation>
    </message>
    <message>
        <source>is also on line %1; each unit is named once</source>
        <translation>figure aussi ligne %1 ; chaque unité est nommée une seule fois</translation>
    </message>
    <message>
        <source>is not VORDA, MERIDANT, BELTRO or QUORDA</source>
        <translation>n’est pas VORDA, MERIDANT, BELTRO ou QUORDA</translation>
    </message>
    <message>
        <source>is not a method of a %1: %2</source>
        <translation>n’est pas une méthode d’un %1 : %2</translation>
    </message>
    <message>
        <source>is neither one character nor two hex digits (2A)</source>
        <translation>n’est ni un caractère ni deux chiffres hexadécimaux (2A)</translation>
    </message>
    <message>
        <source>%1 names no units: each row below the header is one</source>
        <translation>%1 ne nomme aucune unité : chaque ligne sous l’en-tête en est une</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <translation>%1 (ligne %2)</translation>
    </message>
    <message>
        <source>address %1 is also given to %2, on the same line</source>
        <translation>l’adresse %1 est aussi donnée à %2, sur la même ligne</translation>
    </message>
    <message>
        <source>address %1 is also given to %2</source>
        <translation>l’adresse %1 est aussi donnée à %2</translation>
    </message>
    <message>
        <source>%1 was not opened:</source>
        <translation>%1 n’a pas été ouvert :</translation>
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
        <translation>Usage : talvorin [--help | --version]
Configurer et tester les commutateurs de ports série KOV (VORDA, MERIDANT, BELTRO,
QUORDA) dans une fenêtre : assistant de configuration, terminal série, réglages de
ligne, référence des cavaliers.

  -h, --help  afficher cette aide et quitter
  --version   afficher la version et quitter

La fenêtre demande une session de bureau (X11 ou Wayland) ; sans elle, utilisez talvorin-cli.
Les options propres à Qt, comme -platform offscreen, sont transmises à Qt.
Le fichier de réglages et les noms de ports sont décrits dans talvorin(1).
</translation>
    </message>
    <message>
        <source>talvorin: no display: run it in a desktop session, or use talvorin-cli
</source>
        <translation>talvorin : pas d’affichage : lancez-le dans une session de bureau, ou utilisez talvorin-cli
</translation>
    </message>
</context>
<context>
    <name>terminal</name>
    <message>
        <source>Sending %1: %2 of %3 bytes (%4 %)</source>
        <translation>Envoi de %1 : %2 sur %3 octets (%4 %)</translation>
    </message>
    <message>
        <source>Sending %1: %2 bytes</source>
        <translation>Envoi de %1 : %2 octets</translation>
    </message>
    <message>
        <source> - Esc stops</source>
        <translation> - Échap arrête</translation>
    </message>
    <message>
        <source>Port Open - %1</source>
        <translation>Port ouvert - %1</translation>
    </message>
    <message>
        <source>no program is reading it</source>
        <translation>aucun programme ne la lit</translation>
    </message>
    <message>
        <source>the program reading it has closed it</source>
        <translation>le programme qui la lisait l’a fermée</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>the program reading it does not keep up</source>
        <translation>le programme qui la lit ne suit pas</translation>
    </message>
    <message>
        <source> - what waited for the port was not sent</source>
        <translation> - ce qui attendait le port n’a pas été envoyé</translation>
    </message>
    <message>
        <source>Sending %1 - keys are not sent meanwhile; Esc stops it</source>
        <translation>Envoi de %1 - les touches ne sont pas envoyées pendant ce temps ; Échap l’arrête</translation>
    </message>
    <message>
        <source>Transmit time-out - character not sent</source>
        <translation>Délai d’émission dépassé - caractère non envoyé</translation>
    </message>
    <message>
        <source>Sending %1 - a paste is not sent meanwhile; Esc stops it</source>
        <translation>Envoi de %1 - un collage n’est pas envoyé pendant ce temps ; Échap l’arrête</translation>
    </message>
    <message>
        <source>Sent %1: %2 bytes</source>
        <translation>%1 envoyé : %2 octets</translation>
    </message>
    <message>
        <source>Sending %1 stopped after %2 bytes: %3</source>
        <translation>Envoi de %1 arrêté après %2 octets : %3</translation>
    </message>
    <message>
        <source> - sending %1 stopped after %2 of %3 bytes</source>
        <translation> - envoi de %1 arrêté après %2 sur %3 octets</translation>
    </message>
    <message>
        <source> - sending %1 stopped after %2 bytes</source>
        <translation> - envoi de %1 arrêté après %2 octets</translation>
    </message>
    <message>
        <source>a save to %1 is still going</source>
        <translation>un enregistrement dans %1 est encore en cours</translation>
    </message>
    <message>
        <source>%1 could not be changed - %2</source>
        <translation>%1 n’a pas pu être modifié - %2</translation>
    </message>
    <message>
        <source>the server did not switch it</source>
        <translation>le serveur ne l’a pas commuté</translation>
    </message>
    <message>
        <source>the server did not answer within %1 s</source>
        <translation>le serveur n’a pas répondu dans les %1 s</translation>
    </message>
</context>
<context>
    <name>testcmd</name>
    <message>
        <source>Test address must be 00 to 07</source>
        <translation>L’adresse de test doit aller de 00 à 07</translation>
    </message>
    <message>
        <source>VORDA ports are tested with enable and disable</source>
        <translation>Les ports VORDA se testent par activation et désactivation</translation>
    </message>
    <message>
        <source>Test address must be 00 to 3F</source>
        <translation>L’adresse de test doit aller de 00 à 3F</translation>
    </message>
</context>
<context>
    <name>unitrecord</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>another program keeps it locked; try again</source>
        <translation>un autre programme le verrouille ; réessayez</translation>
    </message>
    <message>
        <source>Unable to read %1 (%2)</source>
        <translation>Impossible de lire %1 (%2)</translation>
    </message>
    <message>
        <source>Unable to read %1 (%2): move it aside so that a new record can be kept</source>
        <translation>Impossible de lire %1 (%2) : déplacez-le pour qu’un nouveau journal puisse être tenu</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>1 line could not be read and was skipped</source>
        <translation>1 ligne illisible a été sautée</translation>
    </message>
    <message>
        <source>%1 lines could not be read and were skipped</source>
        <translation>%1 lignes illisibles ont été sautées</translation>
    </message>
    <message>
        <source>the oldest %1 MB of the file were not read</source>
        <translation>les %1 Mo les plus anciens du fichier n’ont pas été lus</translation>
    </message>
    <message>
        <source>note: address %1 was also set up at %2</source>
        <translation>note : l’adresse %1 a aussi été configurée à %2</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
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
        <translation>Parité</translation>
    </message>
    <message>
        <source>Time-out</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Attn</source>
        <translation>Attn</translation>
    </message>
    <message>
        <source>Alt Mode</source>
        <translation>Mode alt.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Périphérique</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
</context>
<context>
    <name>unitvalues</name>
    <message>
        <source>is not two hex digits (00 to FF)</source>
        <translation>n’est pas deux chiffres hexadécimaux (00 à FF)</translation>
    </message>
    <message>
        <source>is not one the units store: 2400, 4800, 9600, 14400, 19200, 28800, 38400, 57600 or 115200</source>
        <translation>n’est pas un de ceux que les unités enregistrent : 2400, 4800, 9600, 14400, 19200, 28800, 38400, 57600 ou 115200</translation>
    </message>
    <message>
        <source>is not N (8 bit) or Y (9 bit)</source>
        <translation>n’est pas N (8 bits) ou Y (9 bits)</translation>
    </message>
    <message>
        <source>is not a number of milliseconds from 0 to 65535</source>
        <translation>n’est pas un nombre de millisecondes de 0 à 65535</translation>
    </message>
    <message>
        <source>is more than one character</source>
        <translation>fait plus d’un caractère</translation>
    </message>
    <message>
        <source>is outside Latin-1; the units take one byte</source>
        <translation>est hors de Latin-1 ; les unités prennent un octet</translation>
    </message>
    <message>
        <source>is not Y or N</source>
        <translation>n’est pas Y ou N</translation>
    </message>
</context>
<context>
    <name>upload</name>
    <message>
        <source>hex %1</source>
        <translation>hexa %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Not sent to %1: %2</source>
        <translation>Non envoyé à %1 : %2</translation>
    </message>
    <message>
        <source>Sent to %1: address %2, %3 baud, parity %4, time-out %5, attention %6</source>
        <translation>Envoyé à %1 : adresse %2, %3 bauds, parité %4, délai %5, attention %6</translation>
    </message>
    <message>
        <source>%1.%2 s</source>
        <translation>%1.%2 s</translation>
    </message>
</context>
</TS>
