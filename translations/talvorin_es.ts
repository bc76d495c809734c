<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ConfiguredUnitsDialog</name>
    <message>
        <source>Address %1 was also set up earlier on %2</source>
        <translation>La dirección %1 ya se configuró el %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Set Up Earlier Today</source>
        <translation>Ya configurada hoy</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Baud</source>
        <translation>Baudios</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paridad</translation>
    </message>
    <message>
        <source>Time-out</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Alternate Mode</source>
        <translation>Modo alternativo</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Configured Units</source>
        <translation>Unidades configuradas</translation>
    </message>
    <message>
        <source>Record: %1</source>
        <translation>Registro: %1</translation>
    </message>
    <message>
        <source>Configured units</source>
        <translation>Unidades configuradas</translation>
    </message>
    <message>
        <source>Sort &amp;by:</source>
        <translation>&amp;Ordenar por:</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>Más recientes primero</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Más antiguas primero</translation>
    </message>
    <message>
        <source>&amp;Save As CSV...</source>
        <translation>&amp;Guardar como CSV...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Reading the record...</source>
        <translation>Leyendo el registro...</translation>
    </message>
    <message>
        <source>Reading the record, newest first: %1 of %2 MB, %3 units so far</source>
        <translation>Leyendo el registro, más recientes primero: %1 de %2 MB, %3 unidades hasta ahora</translation>
    </message>
    <message>
        <source>No units set up yet: every &quot;Send Configuration&quot; adds a row here.</source>
        <translation>Aún no hay unidades configuradas: cada «Enviar configuración» añade una fila aquí.</translation>
    </message>
    <message>
        <source>Unable to write to %1 (%2): choose another file</source>
        <translation>No se puede escribir en %1 (%2): elija otro archivo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>Saved %1 units to %2</source>
        <translation>%1 unidades guardadas en %2</translation>
    </message>
    <message>
        <source>Save As CSV</source>
        <translation>Guardar como CSV</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>una FIFO</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 is %2, not a settings file</source>
        <translation>%1 es %2, no un archivo de ajustes</translation>
    </message>
    <message>
        <source>%1 kept changing while it was read (another program keeps rewriting it), so its stored values could not be read</source>
        <translation>%1 cambiaba mientras se leía (otro programa lo reescribe continuamente), así que no se pudieron leer sus valores guardados</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>Unable to write to %1 (%2)</source>
        <translation>No se puede escribir en %1 (%2)</translation>
    </message>
    <message>
        <source>another program held the settings file&apos;s lock for %1 s; nothing was written</source>
        <translation>otro programa retuvo el bloqueo del archivo de ajustes durante %1 s; no se escribió nada</translation>
    </message>
</context>
<context>
    <name>JumperPage</name>
    <message>
        <source> &quot;KOV&quot; Operating Mode Jumper Setting Wizard  </source>
        <translation> Asistente de puentes del modo «KOV»  </translation>
    </message>
    <message>
        <source>SELECT UNIT</source>
        <translation>UNIDAD</translation>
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
        <translation> PUENTES DE SOFTWARE VORDA</translation>
    </message>
    <message>
        <source> RS-422/485 Operational Jumper Settings </source>
        <translation> Puentes de funcionamiento RS-422/485 </translation>
    </message>
    <message>
        <source>2 - WIRE</source>
        <translation>2 HILOS</translation>
    </message>
    <message>
        <source>4 - WIRE</source>
        <translation>4 HILOS</translation>
    </message>
    <message>
        <source>J5 - A POSITON</source>
        <translation>J5 - POSICIÓN A</translation>
    </message>
    <message>
        <source>J6 - B POSITON</source>
        <translation>J6 - POSICIÓN B</translation>
    </message>
    <message>
        <source>J19 - REMOVED</source>
        <translation>J19 - RETIRADO</translation>
    </message>
    <message>
        <source>J20 - REMOVED</source>
        <translation>J20 - RETIRADO</translation>
    </message>
    <message>
        <source>J24 - A POSITON</source>
        <translation>J24 - POSICIÓN A</translation>
    </message>
    <message>
        <source>J25 - B POSITON</source>
        <translation>J25 - POSICIÓN B</translation>
    </message>
    <message>
        <source>CHx J1 - J4  (IIRR)* - COMPUTER MODE</source>
        <translation>CHx J1 - J4  (IIRR)* - MODO ORDENADOR</translation>
    </message>
    <message>
        <source>* I = Jumper Installed ;  R = Jumper Removed</source>
        <translation>* I = puente colocado ;  R = puente retirado</translation>
    </message>
    <message>
        <source>RS-485 NETWORK OPERATING SPEED</source>
        <translation>VELOCIDAD DE LA RED RS-485</translation>
    </message>
    <message>
        <source>J17 - INSTALLED </source>
        <translation>J17 - COLOCADO </translation>
    </message>
    <message>
        <source>J18 - INSTALLED </source>
        <translation>J18 - COLOCADO </translation>
    </message>
    <message>
        <source>MODE: 38400 - 115.2k BAUD</source>
        <translation>MODO: 38400 - 115.2k BAUDIOS</translation>
    </message>
    <message>
        <source>NOTE! SET TO MATCH INTERNAL EEPROM</source>
        <translation>¡NOTA! AJUSTAR IGUAL QUE LA EEPROM INTERNA</translation>
    </message>
    <message>
        <source>BAUD RATE SELECTION</source>
        <translation>SELECCIÓN DE VELOCIDAD</translation>
    </message>
    <message>
        <source> SPECIAL FUNCTION JUMPERS </source>
        <translation> PUENTES DE FUNCIONES ESPECIALES </translation>
    </message>
    <message>
        <source>J20 - INSTALLED NORMAL OPERATION</source>
        <translation>J20 - COLOCADO FUNCIONAMIENTO NORMAL</translation>
    </message>
    <message>
        <source>J21 - INSTALLED NO TIMEOUT ON PORT</source>
        <translation>J21 - COLOCADO SIN TIMEOUT DE PUERTO</translation>
    </message>
    <message>
        <source>J22 - INSTALLED KEEP ALIVE FUNCTION ENABLED</source>
        <translation>J22 - COLOCADO KEEP-ALIVE ACTIVO</translation>
    </message>
    <message>
        <source>J23 - INSTALLED HARDWARE PORT ENABLE</source>
        <translation>J23 - COLOCADO PUERTO ACTIVO POR HARDWARE</translation>
    </message>
    <message>
        <source>J26 - INSTALLED FOR EXTERNAL ADDRESS J27-J34</source>
        <translation>J26 - COLOCADO: DIRECCIÓN EXTERNA J27-J34</translation>
    </message>
    <message>
        <source>J27 - ADDRESS JUMPER INSTALLED ADDRESS +128</source>
        <translation>J27 - PUENTE DE DIRECCIÓN COLOCADO +128</translation>
    </message>
    <message>
        <source>J28 - ADDRESS JUMPER INSTALLED ADDRESS +64</source>
        <translation>J28 - PUENTE DE DIRECCIÓN COLOCADO +64</translation>
    </message>
    <message>
        <source>J29 - ADDRESS JUMPER INSTALLED ADDRESS +32</source>
        <translation>J29 - PUENTE DE DIRECCIÓN COLOCADO +32</translation>
    </message>
    <message>
        <source>J30 - ADDRESS JUMPER INSTALLED ADDRESS +16</source>
        <translation>J30 - PUENTE DE DIRECCIÓN COLOCADO +16</translation>
    </message>
    <message>
        <source>J31 - ADDRESS JUMPER INSTALLED ADDRESS +8</source>
        <translation>J31 - PUENTE DE DIRECCIÓN COLOCADO +8</translation>
    </message>
    <message>
        <source>J32 - ADDRESS JUMPER INSTALLED ADDRESS +4</source>
        <translation>J32 - PUENTE DE DIRECCIÓN COLOCADO +4</translation>
    </message>
    <message>
        <source>J33 - ADDRESS JUMPER INSTALLED ADDRESS +2</source>
        <translation>J33 - PUENTE DE DIRECCIÓN COLOCADO +2</translation>
    </message>
    <message>
        <source>J34 - ADDRESS JUMPER INSTALLED ADDRESS +1</source>
        <translation>J34 - PUENTE DE DIRECCIÓN COLOCADO +1</translation>
    </message>
    <message>
        <source>S/W ALT-MODE - TIMEOUTS BEGIN WITH 1ST DATA</source>
        <translation>MODO ALT. S/W - TIMEOUT DESDE EL 1.er DATO</translation>
    </message>
    <message>
        <source>VORDA ONLY CONTACT VESTRANOR IF REQUIRED ON OTHER UNITS</source>
        <translation>SOLO VORDA - PARA OTRAS UNIDADES CONSULTE A VESTRANOR</translation>
    </message>
    <message>
        <source> MERIDANT SOFTWARE JUMPERS</source>
        <translation> PUENTES DE SOFTWARE MERIDANT</translation>
    </message>
    <message>
        <source>Common RS-232 (Computer/Modem) Settings  </source>
        <translation>Ajustes RS-232 comunes (ordenador/módem)  </translation>
    </message>
    <message>
        <source>Computer Mode</source>
        <translation>Modo ordenador</translation>
    </message>
    <message>
        <source>Modem Mode</source>
        <translation>Modo módem</translation>
    </message>
    <message>
        <source>J1 - INSTALLED</source>
        <translation>J1 - COLOCADO</translation>
    </message>
    <message>
        <source>J2 - INSTALLED</source>
        <translation>J2 - COLOCADO</translation>
    </message>
    <message>
        <source>J3 - REMOVED</source>
        <translation>J3 - RETIRADO</translation>
    </message>
    <message>
        <source>J4 - REMOVED</source>
        <translation>J4 - RETIRADO</translation>
    </message>
    <message>
        <source>J6 - B POSITION</source>
        <translation>J6 - POSICIÓN B</translation>
    </message>
    <message>
        <source>J7 - B POSITION</source>
        <translation>J7 - POSICIÓN B</translation>
    </message>
    <message>
        <source>Optional Modem Jumper Configuration  </source>
        <translation>Puentes opcionales del módem  </translation>
    </message>
    <message>
        <source>Modem - MCU Select</source>
        <translation>Selección módem - MCU</translation>
    </message>
    <message>
        <source>J6 - A POSITION</source>
        <translation>J6 - POSICIÓN A</translation>
    </message>
    <message>
        <source>J7 - A POSITION</source>
        <translation>J7 - POSICIÓN A</translation>
    </message>
    <message>
        <source>MODEM J1 - J4 </source>
        <translation>MÓDEM J1 - J4 </translation>
    </message>
    <message>
        <source>MJ1 - REMOVED</source>
        <translation>MJ1 - RETIRADO</translation>
    </message>
    <message>
        <source>MJ2 - REMOVED</source>
        <translation>MJ2 - RETIRADO</translation>
    </message>
    <message>
        <source>MJ3 - INSTALLED</source>
        <translation>MJ3 - COLOCADO</translation>
    </message>
    <message>
        <source>MJ4 - INSTALLED</source>
        <translation>MJ4 - COLOCADO</translation>
    </message>
    <message>
        <source>MERIDANT Special Function Jumpers  </source>
        <translation>Puentes de funciones especiales MERIDANT  </translation>
    </message>
    <message>
        <source>Checked Box Indicates Installed Jumper</source>
        <translation>Casilla marcada = puente colocado</translation>
    </message>
    <message>
        <source>J10 - INSTALLED NORMAL OPERATION</source>
        <translation>J10 - COLOCADO FUNCIONAMIENTO NORMAL</translation>
    </message>
    <message>
        <source>J11 - INSTALLED NO TIMEOUT ON PORT</source>
        <translation>J11 - COLOCADO SIN TIMEOUT DE PUERTO</translation>
    </message>
    <message>
        <source>J12 - INSTALLED KEEP ALIVE FUNCTION ENABLED</source>
        <translation>J12 - COLOCADO KEEP-ALIVE ACTIVO</translation>
    </message>
    <message>
        <source>J13 - INSTALLED NO INITIALIZATION OF MODEM</source>
        <translation>J13 - COLOCADO SIN INICIALIZAR EL MÓDEM</translation>
    </message>
    <message>
        <source>J14 - INSTALLED BAUD RATE SET BY EEPROM </source>
        <translation>J14 - COLOCADO VELOCIDAD SEGÚN EEPROM </translation>
    </message>
    <message>
        <source>J15 - INSTALLED BAUD RATE RESET DISABLED</source>
        <translation>J15 - COLOCADO RESET DE VELOCIDAD INACTIVO</translation>
    </message>
    <message>
        <source>J16 - INSTALLED 3 CHARACTER PORT COMMAND</source>
        <translation>J16 - COLOCADO COMANDO PUERTO 3 CARACT.</translation>
    </message>
    <message>
        <source>J17 - RESERVED</source>
        <translation>J17 - RESERVADO</translation>
    </message>
    <message>
        <source>J18 - INSTALLED FOR EXTERNAL ADDRESS J19-J21</source>
        <translation>J18 - COLOCADO: DIRECCIÓN EXTERNA J19-J21</translation>
    </message>
    <message>
        <source>J19 - ADDRESS JUMPER INSTALLED ADDRESS +4</source>
        <translation>J19 - PUENTE DE DIRECCIÓN COLOCADO +4</translation>
    </message>
    <message>
        <source>J20 - ADDRESS JUMPER INSTALLED ADDRESS +2</source>
        <translation>J20 - PUENTE DE DIRECCIÓN COLOCADO +2</translation>
    </message>
    <message>
        <source>J21 - ADDRESS JUMPER INSTALLED ADDRESS +1</source>
        <translation>J21 - PUENTE DE DIRECCIÓN COLOCADO +1</translation>
    </message>
    <message>
        <source> BELTRO SOFTWARE JUMPERS</source>
        <translation> PUENTES DE SOFTWARE BELTRO</translation>
    </message>
    <message>
        <source>J7 - INSTALLED NORMAL OPERATION</source>
        <translation>J7 - COLOCADO FUNCIONAMIENTO NORMAL</translation>
    </message>
    <message>
        <source>J8 - INSTALLED NO TIMEOUT ON PORT</source>
        <translation>J8 - COLOCADO SIN TIMEOUT DE PUERTO</translation>
    </message>
    <message>
        <source>J9 - INSTALLED KEEP ALIVE FUNCTION ENABLED</source>
        <translation>J9 - COLOCADO KEEP-ALIVE ACTIVO</translation>
    </message>
    <message>
        <source>J10 - INSTALLED BAUD RATE SET BY EEPROM</source>
        <translation>J10 - COLOCADO VELOCIDAD SEGÚN EEPROM</translation>
    </message>
    <message>
        <source>J11 - INSTALLED 3 CHARACTER PORT COMMAND</source>
        <translation>J11 - COLOCADO COMANDO PUERTO 3 CARACT.</translation>
    </message>
    <message>
        <source>J12 - INSTALLED ATTENTION CHARACTER ENABLE</source>
        <translation>J12 - COLOCADO CARÁCTER DE ATENCIÓN ACTIVO</translation>
    </message>
    <message>
        <source>J13 - INSTALLED DISABLE BROADCAST COMMAND</source>
        <translation>J13 - COLOCADO COMANDO BROADCAST INACTIVO</translation>
    </message>
    <message>
        <source>J14 - RESERVED</source>
        <translation>J14 - RESERVADO</translation>
    </message>
    <message>
        <source>J15 - INSTALLED FOR EXTERNAL ADDRESS J17-J22</source>
        <translation>J15 - COLOCADO: DIRECCIÓN EXTERNA J17-J22</translation>
    </message>
    <message>
        <source>J16 - RESERVED</source>
        <translation>J16 - RESERVADO</translation>
    </message>
    <message>
        <source>J17 - ADDRESS JUMPER INSTALLED ADDRESS +128</source>
        <translation>J17 - PUENTE DE DIRECCIÓN COLOCADO +128</translation>
    </message>
    <message>
        <source>J18 - ADDRESS JUMPER INSTALLED ADDRESS +64</source>
        <translation>J18 - PUENTE DE DIRECCIÓN COLOCADO +64</translation>
    </message>
    <message>
        <source>J19 - ADDRESS JUMPER INSTALLED ADDRESS +32</source>
        <translation>J19 - PUENTE DE DIRECCIÓN COLOCADO +32</translation>
    </message>
    <message>
        <source>J20 - ADDRESS JUMPER INSTALLED ADDRESS +16</source>
        <translation>J20 - PUENTE DE DIRECCIÓN COLOCADO +16</translation>
    </message>
    <message>
        <source>J21 - ADDRESS JUMPER INSTALLED ADDRESS +8</source>
        <translation>J21 - PUENTE DE DIRECCIÓN COLOCADO +8</translation>
    </message>
    <message>
        <source>J22 - ADDRESS JUMPER INSTALLED ADDRESS +4</source>
        <translation>J22 - PUENTE DE DIRECCIÓN COLOCADO +4</translation>
    </message>
    <message>
        <source>J23 - RESERVED</source>
        <translation>J23 - RESERVADO</translation>
    </message>
    <message>
        <source>J24 - RESERVED</source>
        <translation>J24 - RESERVADO</translation>
    </message>
    <message>
        <source>J25 - INSTALLED HARDWARE ENABLE CHANNEL 1</source>
        <translation>J25 - COLOCADO CANAL 1 ACTIVO POR HARDWARE</translation>
    </message>
    <message>
        <source>J26 - INSTALLED HARDWARE ENABLE CHANNEL 2</source>
        <translation>J26 - COLOCADO CANAL 2 ACTIVO POR HARDWARE</translation>
    </message>
    <message>
        <source>J27 - INSTALLED HARDWARE ENABLE CHANNEL 3</source>
        <translation>J27 - COLOCADO CANAL 3 ACTIVO POR HARDWARE</translation>
    </message>
    <message>
        <source>J28 - RESERVED</source>
        <translation>J28 - RESERVADO</translation>
    </message>
    <message>
        <source>J29 - RESERVED</source>
        <translation>J29 - RESERVADO</translation>
    </message>
    <message>
        <source> QUORDA SOFTWARE JUMPERS </source>
        <translation> PUENTES DE SOFTWARE QUORDA </translation>
    </message>
    <message>
        <source>J28 - INSTALLED HARDWARE ENABLE CHANNEL 4</source>
        <translation>J28 - COLOCADO CANAL 4 ACTIVO POR HARDWARE</translation>
    </message>
</context>
<context>
    <name>PlanRowModel</name>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Baud</source>
        <translation>Baud</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detalle</translation>
    </message>
    <message>
        <source>reading the record...</source>
        <translation>leyendo el registro...</translation>
    </message>
</context>
<context>
    <name>PortMapDialog</name>
    <message>
        <source>Map Ports</source>
        <translation>Asignar puertos</translation>
    </message>
    <message>
        <source>Choose the device each port name opens. Detected devices are listed; any device path may be typed, or a serial device server&apos;s port as rfc2217://HOST:PORT or tcp://HOST:PORT. A USB adapter keeps its name in another socket.</source>
        <translation>Elija el dispositivo que abre cada nombre de puerto. Se listan los dispositivos detectados; puede escribirse cualquier ruta de dispositivo, o el puerto de un servidor serie como rfc2217://HOST:PUERTO o tcp://HOST:PUERTO. Un adaptador USB conserva su nombre en otra toma.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Port&lt;/b&gt;</source>
        <translation>&lt;b&gt;Puerto&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Device&lt;/b&gt;</source>
        <translation>&lt;b&gt;Dispositivo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Now&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ahora&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Device path that %1 opens</source>
        <translation>Ruta del dispositivo que abre %1</translation>
    </message>
    <message>
        <source>Whether the device %1 opens is there now</source>
        <translation>Si el dispositivo que abre %1 está presente ahora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 - no port name was saved; check that the folder can be written and the disk has room</source>
        <translation>%1 - no se guardó ningún nombre de puerto; compruebe que la carpeta admite escritura y que el disco tiene espacio</translation>
    </message>
</context>
<context>
    <name>SendHexDialog</name>
    <message>
        <source>Send Hex</source>
        <translation>Enviar hex</translation>
    </message>
    <message>
        <source>&amp;Bytes in hex (&quot;41 42 0d&quot;, &quot;41420D&quot;, &quot;0x41,0x42&quot;):</source>
        <translation>&amp;Bytes en hex («41 42 0d», «41420D», «0x41,0x42»):</translation>
    </message>
    <message>
        <source>Bytes in hex</source>
        <translation>Bytes en hex</translation>
    </message>
    <message>
        <source>%1 - nothing was sent; correct the text or press Cancel</source>
        <translation>%1 - no se envió nada; corrija el texto o pulse Cancelar</translation>
    </message>
</context>
<context>
    <name>SetComPage</name>
    <message>
        <source>Communications Settings </source>
        <translation>Ajustes de comunicación </translation>
    </message>
    <message>
        <source>Communications Port </source>
        <translation>Puerto serie </translation>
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
        <translation>Velocidad</translation>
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
        <translation>Bits de datos</translation>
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
        <translation>Bits de parada</translation>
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
        <translation>¡NOTA!   AL CONFIGURAR UN MERIDANT </translation>
    </message>
    <message>
        <source>MONITOR MODE (J10 - REMOVED) THE BAUD  </source>
        <translation>EN MODO MONITOR (J10 RETIRADO) LA VELOCIDAD  </translation>
    </message>
    <message>
        <source>RATE MUST BE  SET TO THE 9600 SELECTION.   </source>
        <translation>DEBE ESTAR EN 9600.   </translation>
    </message>
    <message>
        <source>Local Echo</source>
        <translation>Eco local</translation>
    </message>
    <message>
        <source>TX Color</source>
        <translation>Color TX</translation>
    </message>
    <message>
        <source>RX Color</source>
        <translation>Color RX</translation>
    </message>
</context>
<context>
    <name>SitePlanDialog</name>
    <message>
        <source>Site Plan</source>
        <translation>Plan de instalación</translation>
    </message>
    <message>
        <source>No plan open: choose &quot;Open Plan...&quot;</source>
        <translation>Ningún plan abierto: elija &quot;Abrir plan...&quot;</translation>
    </message>
    <message>
        <source>Planned units</source>
        <translation>Unidades previstas</translation>
    </message>
    <message>
        <source>Enter or a double click sets the wizard to the unit</source>
        <translation>Intro o un doble clic pasa la unidad al asistente</translation>
    </message>
    <message>
        <source>&amp;Open Plan...</source>
        <translation>&amp;Abrir plan...</translation>
    </message>
    <message>
        <source>&amp;Next Pending</source>
        <translation>&amp;Siguiente pendiente</translation>
    </message>
    <message>
        <source>&amp;Save Status As CSV...</source>
        <translation>&amp;Guardar estado como CSV...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Plan: %1</source>
        <translation>Plan: %1</translation>
    </message>
    <message>
        <source>Reading the plan...</source>
        <translation>Leyendo el plan...</translation>
    </message>
    <message numerus="yes">
        <source>%n unit(s) share an address with another on the same line (see Detail)</source>
        <translation>
            <numerusform>%n unidad comparte dirección con otra en la misma línea (vea Detalle)</numerusform>
            <numerusform>%n unidades comparten dirección con otra en la misma línea (vea Detalle)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unit(s) planned; reading the record...</source>
        <translation>
            <numerusform>%n unidad prevista; leyendo el registro...</numerusform>
            <numerusform>%n unidades previstas; leyendo el registro...</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Site Plan</source>
        <translation>Abrir plan de instalación</translation>
    </message>
    <message>
        <source>Save Status As CSV</source>
        <translation>Guardar estado como CSV</translation>
    </message>
    <message>
        <source>Unable to write to %1 (%2): choose another file</source>
        <translation>No se puede escribir en %1 (%2): elija otro archivo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message numerus="yes">
        <source>Saved the status of %n unit(s) to %1</source>
        <translation>
            <numerusform>Estado de %n unidad guardado en %1</numerusform>
            <numerusform>Estado de %n unidades guardado en %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unexpected error</source>
        <translation>Error inesperado</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>%1: the window starts with default values, and a port name opens no device until the file is read again</source>
        <translation>%1: la ventana arranca con valores predeterminados, y un nombre de puerto no abre ningún dispositivo hasta que se vuelva a leer el archivo</translation>
    </message>
    <message>
        <source>Talvorin 2.1 - KOV serial port switch setup - Vestranor</source>
        <translation>Talvorin 2.1 - configuración de conmutadores de puertos serie KOV - Vestranor</translation>
    </message>
    <message>
        <source>Configuration Wizard</source>
        <translation>Asistente</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Terminal Comm. Setup</source>
        <translation>Puerto serie</translation>
    </message>
    <message>
        <source>Jumper Setup</source>
        <translation>Puentes</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Test address (ADDR)</source>
        <translation>Dirección de prueba (ADDR)</translation>
    </message>
    <message>
        <source>EEPROM Address, Hex</source>
        <translation>Dirección EEPROM, hex</translation>
    </message>
    <message>
        <source>Time Out, decimal milli-sec</source>
        <translation>Timeout, milisegundos en decimal</translation>
    </message>
    <message>
        <source>Attention Character</source>
        <translation>Carácter de atención</translation>
    </message>
    <message>
        <source>Attention Character, Hex</source>
        <translation>Carácter de atención, hex</translation>
    </message>
    <message>
        <source>Jumper settings and port test</source>
        <translation>Puentes y prueba de puerto</translation>
    </message>
    <message>
        <source>Port test</source>
        <translation>Prueba de puerto</translation>
    </message>
    <message>
        <source>Setup parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>TX Color</source>
        <translation>Color TX</translation>
    </message>
    <message>
        <source>RX Color</source>
        <translation>Color RX</translation>
    </message>
    <message>
        <source>The transmit color: press Space to change it</source>
        <translation>El color de transmisión: pulse Espacio para cambiarlo</translation>
    </message>
    <message>
        <source>The receive color: press Space to change it</source>
        <translation>El color de recepción: pulse Espacio para cambiarlo</translation>
    </message>
    <message>
        <source>Arrows to the color boxes: Click a color box to change its color</source>
        <translation>Flechas hacia las casillas de color: haga clic en una casilla para cambiar su color</translation>
    </message>
    <message>
        <source>Press &quot;Send Configuration&quot; to transmit setup parameters.</source>
        <translation>«Enviar configuración» transmite los parámetros.</translation>
    </message>
    <message>
        <source>Press Connect to Open COMx Port</source>
        <translation>«Conectar» abre el puerto COM</translation>
    </message>
    <message>
        <source>Setup Parameters Used with Terminal Tab</source>
        <translation>Ajustes usados en la pestaña Terminal</translation>
    </message>
    <message>
        <source>Jumper Setup How-To</source>
        <translation>Guía de los puentes</translation>
    </message>
    <message>
        <source>Upload incomplete - setup parameters were not all sent</source>
        <translation>Envío incompleto - no se enviaron todos los parámetros</translation>
    </message>
    <message>
        <source>Enter a two-digit hex address first</source>
        <translation>Escriba primero una dirección hex de dos dígitos</translation>
    </message>
    <message>
        <source>Not sent: enter a two-digit hex address first</source>
        <translation>No enviado: escriba primero una dirección hex de dos dígitos</translation>
    </message>
    <message>
        <source>Error opening communications port</source>
        <translation>Error al abrir el puerto de comunicación</translation>
    </message>
    <message>
        <source>the port did not open (%1)</source>
        <translation>el puerto no se abrió (%1)</translation>
    </message>
    <message>
        <source>Sending Setup Parameters, Please Wait!!</source>
        <translation>Enviando parámetros, ¡espere por favor!</translation>
    </message>
    <message>
        <source>Sending to %1 since %2...</source>
        <translation>Enviando a %1 desde las %2...</translation>
    </message>
    <message>
        <source>setup parameters were not all sent</source>
        <translation>no se enviaron todos los parámetros</translation>
    </message>
    <message>
        <source>Upload stopped - the window was held up for %1; the unit gives up after 1 s: press &quot;Send Configuration&quot; again</source>
        <translation>Envío detenido - la ventana estuvo bloqueada %1; la unidad desiste tras 1 s: pulse de nuevo «Enviar configuración»</translation>
    </message>
    <message>
        <source>the window was held up for %1; press &quot;Send Configuration&quot; again</source>
        <translation>la ventana estuvo bloqueada %1; pulse de nuevo «Enviar configuración»</translation>
    </message>
    <message>
        <source>step %1 of 15 was the last written</source>
        <translation>el paso %1 de 15 fue el último escrito</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>no se escribió nada</translation>
    </message>
    <message>
        <source>%1 at step %2 of 15; %3</source>
        <translation>%1 en el paso %2 de 15; %3</translation>
    </message>
    <message>
        <source>%1 - %2; the unit keeps its old setup</source>
        <translation>%1 - %2; la unidad conserva su configuración anterior</translation>
    </message>
    <message>
        <source>Port Closed - connection lost</source>
        <translation>Puerto cerrado - conexión perdida</translation>
    </message>
    <message>
        <source>Port Closed - device lost</source>
        <translation>Puerto cerrado - dispositivo perdido</translation>
    </message>
    <message>
        <source> - waiting for the server to take it again</source>
        <translation> - esperando a que el servidor la acepte de nuevo</translation>
    </message>
    <message>
        <source> - waiting for the device to return</source>
        <translation> - esperando a que vuelva el dispositivo</translation>
    </message>
    <message>
        <source>Click a color box to change its color</source>
        <translation>Clic en una casilla para cambiarla</translation>
    </message>
    <message>
        <source>Close Connection</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>View saved to %1</source>
        <translation>Vista guardada en %1</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>No se puede escribir en %1: %2</translation>
    </message>
    <message>
        <source>Map Ports...</source>
        <translation>Asignar puertos...</translation>
    </message>
    <message>
        <source>Configured Units...</source>
        <translation>Unidades configuradas...</translation>
    </message>
    <message>
        <source>Port menu</source>
        <translation>Menú del puerto</translation>
    </message>
    <message>
        <source>Baud rate menu</source>
        <translation>Menú de velocidad</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Hex View</source>
        <translation>Vista hex</translation>
    </message>
    <message>
        <source>Timestamps</source>
        <translation>Marcas de tiempo</translation>
    </message>
    <message>
        <source>Log to File...</source>
        <translation>Registrar en archivo...</translation>
    </message>
    <message>
        <source>Stop Logging</source>
        <translation>Dejar de registrar</translation>
    </message>
    <message>
        <source>Save View As...</source>
        <translation>Guardar vista como...</translation>
    </message>
    <message>
        <source>Send File...</source>
        <translation>Enviar archivo...</translation>
    </message>
    <message>
        <source>Send Hex...</source>
        <translation>Enviar hex...</translation>
    </message>
    <message>
        <source>Stop Sending</source>
        <translation>Detener envío</translation>
    </message>
    <message>
        <source>Enter Sends</source>
        <translation>Intro envía</translation>
    </message>
    <message>
        <source>Reconnect When the Device Returns</source>
        <translation>Reconectar cuando vuelva el dispositivo</translation>
    </message>
    <message>
        <source>Error Opening Port Check Settings</source>
        <translation>Error al abrir el puerto, revise los ajustes</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Port Closed</source>
        <translation>Puerto cerrado</translation>
    </message>
    <message>
        <source> - it was %1</source>
        <translation> - estaba %1</translation>
    </message>
    <message>
        <source>DTR could not be changed</source>
        <translation>No se pudo cambiar DTR</translation>
    </message>
    <message>
        <source>RTS could not be changed</source>
        <translation>No se pudo cambiar RTS</translation>
    </message>
    <message>
        <source>Log to File</source>
        <translation>Registrar en archivo</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2. Choose another file to log to.</source>
        <translation>No se puede escribir en %1: %2. Elija otro archivo de registro.</translation>
    </message>
    <message>
        <source>Logging received bytes to %1</source>
        <translation>Registrando los bytes recibidos en %1</translation>
    </message>
    <message>
        <source>Logging stopped: %1 bytes in %2</source>
        <translation>Registro detenido: %1 bytes en %2</translation>
    </message>
    <message>
        <source>Logging to %1 stopped after %2 bytes: %3. The terminal goes on; choose Log to File... to log again.</source>
        <translation>El registro en %1 se detuvo tras %2 bytes: %3. El terminal sigue; elija «Registrar en archivo...» para registrar de nuevo.</translation>
    </message>
    <message>
        <source>Save View As</source>
        <translation>Guardar vista como</translation>
    </message>
    <message>
        <source>Send File</source>
        <translation>Enviar archivo</translation>
    </message>
    <message>
        <source>Sending %1 - %2 was not sent; send it when this one is done</source>
        <translation>Enviando %1 - %2 no se envió; envíelo cuando termine este</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>port</source>
        <translation>puerto</translation>
    </message>
    <message>
        <source>baud</source>
        <translation>velocidad</translation>
    </message>
    <message>
        <source>Plan: %1 - %2 of %3</source>
        <translation>Plan: %1 - %2 de %3</translation>
    </message>
    <message>
        <source>Site Plan...</source>
        <translation>Plan de instalación...</translation>
    </message>
</context>
<context>
    <name>TerminalPage</name>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Set Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Menú</translation>
    </message>
    <message>
        <source>The terminal&apos;s tools: the menu of a right click on the view</source>
        <translation>Las herramientas del terminal: el menú del clic derecho en la vista</translation>
    </message>
</context>
<context>
    <name>WizardPage</name>
    <message>
        <source>Communication Port    </source>
        <translation>Puerto de comunicación    </translation>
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
        <translation>Unidad / método</translation>
    </message>
    <message>
        <source> Programming Mode Jumper Settings  (VORDA)</source>
        <translation> Puentes del modo de programación  (VORDA)</translation>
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
        <translation>J5 - INDIFERENTE</translation>
    </message>
    <message>
        <source>J6 - DON&apos;T CARE</source>
        <translation>J6 - INDIFERENTE</translation>
    </message>
    <message>
        <source>J19 - DON&apos;T CARE</source>
        <translation>J19 - INDIFERENTE</translation>
    </message>
    <message>
        <source>J20 - REMOVED</source>
        <translation>J20 - RETIRADO</translation>
    </message>
    <message>
        <source>J24 - B POSITION</source>
        <translation>J24 - POSICIÓN B</translation>
    </message>
    <message>
        <source>J25 - A POSITION</source>
        <translation>J25 - POSICIÓN A</translation>
    </message>
    <message>
        <source>To Test Enter Address and</source>
        <translation>Prueba: escriba la dirección</translation>
    </message>
    <message>
        <source>Click Enable Port.</source>
        <translation>y marque ACTIVAR.</translation>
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
        <translation>ACTIVAR</translation>
    </message>
    <message>
        <source> Programming Mode Jumper Settings  (MERIDANT)</source>
        <translation> Puentes del modo de programación  (MERIDANT)</translation>
    </message>
    <message>
        <source>To Test</source>
        <translation>Prueba:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>elija</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>dirección</translation>
    </message>
    <message>
        <source>and Port</source>
        <translation>y puerto</translation>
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
        <translation> Puentes del modo de programación  (BELTRO-FIBER)</translation>
    </message>
    <message>
        <source>00</source>
        <translation>00</translation>
    </message>
    <message>
        <source>Note! Install J7</source>
        <translation>¡Coloque J7!</translation>
    </message>
    <message>
        <source> Programming Mode Jumper Settings  (BELTRO-COMx)</source>
        <translation> Puentes del modo de programación  (BELTRO-COMx)</translation>
    </message>
    <message>
        <source> Programming Mode Jumper Settings  (QUORDA-RS485)</source>
        <translation> Puentes del modo de programación  (QUORDA-RS485)</translation>
    </message>
    <message>
        <source> Programming Mode Jumper Settings  (QUORDA-COMx)</source>
        <translation> Puentes del modo de programación  (QUORDA-COMx)</translation>
    </message>
    <message>
        <source>EEPROM Address  </source>
        <translation>Dirección EEPROM  </translation>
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
        <translation>Dirección del MERIDANT</translation>
    </message>
    <message>
        <source>Note: J18 must be removed</source>
        <translation>Nota: J18 debe estar retirado</translation>
    </message>
    <message>
        <source>to use internal unit address.</source>
        <translation>para usar la dirección interna.</translation>
    </message>
    <message>
        <source>Baud Rate  </source>
        <translation>Velocidad  </translation>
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
        <translation>Paridad </translation>
    </message>
    <message>
        <source>NONE (8 Bit)</source>
        <translation>NINGUNA (8 bits)</translation>
    </message>
    <message>
        <source>PARITY (9 Bit)</source>
        <translation>PARIDAD (9 bits)</translation>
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
        <translation>decimal</translation>
    </message>
    <message>
        <source>milli-sec</source>
        <translation>ms</translation>
    </message>
    <message>
        <source> Attention Character   </source>
        <translation> Carácter de atención   </translation>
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
        <translation>Modo alt.</translation>
    </message>
    <message>
        <source>Send Configuration</source>
        <translation>Enviar configuración</translation>
    </message>
    <message>
        <source>Set Defaults</source>
        <translation>Predeterminados</translation>
    </message>
    <message>
        <source>TALVORIN 2.1 - KOV unit setup and test</source>
        <translation>TALVORIN 2.1 - configuración y prueba de unidades KOV</translation>
    </message>
    <message>
        <source>Vestranor - serial port switch units</source>
        <translation>Vestranor - conmutadores de puertos serie</translation>
    </message>
</context>
<context>
    <name>addressnote</name>
    <message>
        <source>%1 on %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 was set up today at %2</source>
        <translation>%1 se configuró hoy a las %2</translation>
    </message>
    <message>
        <source>%1 was set up %2 times today, last at %3</source>
        <translation>%1 se configuró %2 veces hoy, la última a las %3</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source> (see talvorin-cli %1 --help)</source>
        <translation> (vea talvorin-cli %1 --help)</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>%1 does not apply to %2</source>
        <translation>%1 no se aplica a %2</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no lleva valor</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>give either --attention or --attention-hex, not both</source>
        <translation>indique --attention o --attention-hex, no ambos</translation>
    </message>
    <message>
        <source>--device is needed: a COM name (COM1 to COM8), a device path or a network port (rfc2217://HOST:PORT, tcp://HOST:PORT)</source>
        <translation>falta --device: un nombre COM (COM1 a COM8), una ruta de dispositivo o un puerto de red (rfc2217://HOST:PUERTO, tcp://HOST:PUERTO)</translation>
    </message>
    <message>
        <source>--addr is needed: the unit address as two hex digits</source>
        <translation>falta --addr: la dirección de la unidad en dos dígitos hex</translation>
    </message>
    <message>
        <source>--model is needed: VORDA, MERIDANT, BELTRO or QUORDA</source>
        <translation>falta --model: VORDA, MERIDANT, BELTRO o QUORDA</translation>
    </message>
    <message>
        <source>a VORDA has no port cycling; test it with test --enable or --disable</source>
        <translation>un VORDA no recorre puertos; pruébelo con test --enable o --disable</translation>
    </message>
    <message>
        <source>say what to send: --port N, --off, --enable or --disable</source>
        <translation>indique qué enviar: --port N, --off, --enable o --disable</translation>
    </message>
    <message>
        <source>a VORDA port is tested with --enable or --disable</source>
        <translation>un puerto de VORDA se prueba con --enable o --disable</translation>
    </message>
    <message>
        <source>a %1 has ports 1 to %2</source>
        <translation>un %1 tiene los puertos 1 a %2</translation>
    </message>
    <message>
        <source>a VORDA has no all-off command; use --disable</source>
        <translation>un VORDA no tiene comando de apagar todo; use --disable</translation>
    </message>
    <message>
        <source>--enable and --disable are for a VORDA; a %1 takes --port N or --off</source>
        <translation>--enable y --disable son para un VORDA; un %1 usa --port N o --off</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>device %1: %2</source>
        <translation>dispositivo %1: %2</translation>
    </message>
    <message>
        <source>device %1 is neither COM1 to COM8, a device path nor a network port (rfc2217://HOST:PORT, tcp://HOST:PORT)</source>
        <translation>el dispositivo %1 no es COM1 a COM8, ni una ruta de dispositivo, ni un puerto de red (rfc2217://HOST:PUERTO, tcp://HOST:PUERTO)</translation>
    </message>
    <message>
        <source>unknown model %1: VORDA, MERIDANT, BELTRO or QUORDA</source>
        <translation>modelo desconocido %1: VORDA, MERIDANT, BELTRO o QUORDA</translation>
    </message>
    <message>
        <source>line baud rate %1 is not one the serial line offers (300 to 230400)</source>
        <translation>la velocidad de línea %1 no la ofrece la línea serie (300 a 230400)</translation>
    </message>
    <message>
        <source>data bits %1 is not 7 or 8</source>
        <translation>los bits de datos %1 no son 7 ni 8</translation>
    </message>
    <message>
        <source>stop bits %1 is not 1 or 2</source>
        <translation>los bits de parada %1 no son 1 ni 2</translation>
    </message>
    <message>
        <source>give one of --port, --off, --enable and --disable</source>
        <translation>indique solo uno de --port, --off, --enable y --disable</translation>
    </message>
    <message>
        <source>port %1 is not a port number (1 to 8)</source>
        <translation>el puerto %1 no es un número de puerto (1 a 8)</translation>
    </message>
    <message>
        <source>rounds %1 is not a number from 1 to 1000000</source>
        <translation>las vueltas %1 no son un número de 1 a 1000000</translation>
    </message>
    <message>
        <source>  --settings FILE   the window&apos;s settings file to take [PORTS] and defaults from
                    (an upload stores what it sent there)
</source>
        <translation>  --settings FILE   el archivo de ajustes de la ventana, de donde salen [PORTS] y
                    los valores por defecto (un envío guarda allí lo que envió)
</translation>
    </message>
    <message>
        <source>  --data-bits 7|8, --stop-bits 1|2   line settings (default: the terminal&apos;s)
</source>
        <translation>  --data-bits 7|8, --stop-bits 1|2   ajustes de línea (por defecto: los del terminal)
</translation>
    </message>
    <message>
        <source>  --device DEV      COM1 to COM8 (mapped by [PORTS]), a device path, or a
                    network port rfc2217://HOST:PORT or tcp://HOST:PORT
  --model M         VORDA, MERIDANT, BELTRO or QUORDA
  --addr HH         the unit address: 00 to 07 on a MERIDANT, 00 to 3F on a BELTRO
                    or QUORDA, 00 to FF on a VORDA
</source>
        <translation>  --device DEV      COM1 a COM8 (asignados en [PORTS]), una ruta de dispositivo o
                    un puerto de red rfc2217://HOST:PUERTO o tcp://HOST:PUERTO
  --model M         VORDA, MERIDANT, BELTRO o QUORDA
  --addr HH         la dirección de la unidad: 00 a 07 en un MERIDANT, 00 a 3F en un
                    BELTRO o QUORDA, 00 a FF en un VORDA
</translation>
    </message>
    <message>
        <source>  --attention C     attention character, one Latin-1 character; empty for NUL
                    (default: the window&apos;s, which the last upload stored)
  --attention-hex HH   the same as a code, 00 to FF
</source>
        <translation>  --attention C     carácter de atención, un carácter Latin-1; vacío para NUL
                    (por defecto: el de la ventana, guardado por el último envío)
  --attention-hex HH   lo mismo como código, 00 a FF
</translation>
    </message>
    <message>
        <source>  --baud RATE       the line rate, one of the units&apos; rates 2400 to
                    115200 (default: the wizard&apos;s, which the last
                    upload stored)
</source>
        <translation>  --baud RATE       la velocidad de la línea, una de las de las unidades de 2400
                    a 115200 (por defecto: la del asistente, guardada por el
                    último envío)
</translation>
    </message>
    <message>
        <source>Usage: talvorin-cli ports [--json] [--settings FILE]
Lists the serial devices found on this machine and what COM1 to COM8 open.
A name mapped to a network port is listed as such, not contacted.
</source>
        <translation>Uso: talvorin-cli ports [--json] [--settings ARCHIVO]
Lista los dispositivos serie de esta máquina y lo que abren COM1 a COM8.
Un nombre asignado a un puerto de red se lista como tal, sin contactarlo.
</translation>
    </message>
    <message>
        <source>Usage: talvorin-cli test --device DEV --model M --addr HH
         (--port N | --off | --enable | --disable) [--baud RATE]
         [--attention C | --attention-hex HH] [--alt-mode Y|N]
Sends one port test command as the wizard&apos;s test boxes do.
</source>
        <translation>Uso: talvorin-cli test --device DEV --model M --addr HH
         (--port N | --off | --enable | --disable) [--baud RATE]
         [--attention C | --attention-hex HH] [--alt-mode Y|N]
Envía un comando de prueba de puerto como las casillas de prueba del asistente.
</translation>
    </message>
    <message>
        <source>  --port N          switch port N on: 1 to 8 on a MERIDANT, 1 to 3 on a BELTRO,
                    1 to 4 on a QUORDA
  --off             switch all ports off (not on a VORDA)
  --enable, --disable   VORDA port enable and disable
  --alt-mode Y|N    Y: the alternate-mode disable (default N)
</source>
        <translation>  --port N          encender el puerto N: 1 a 8 en un MERIDANT, 1 a 3 en un BELTRO,
                    1 a 4 en un QUORDA
  --off             apagar todos los puertos (no en un VORDA)
  --enable, --disable   activar y desactivar el puerto de un VORDA
  --alt-mode Y|N    Y: la desactivación en modo alternativo (por defecto N)
</translation>
    </message>
    <message>
        <source>Usage: talvorin-cli cycle --device DEV --model M --addr HH [--rounds N]
         [--baud RATE] [--attention C | --attention-hex HH]
Switches the unit&apos;s ports on one after another, one every 200 ms, port 1
first, as the AUTO box does; until N rounds are done or Ctrl+C.
</source>
        <translation>Uso: talvorin-cli cycle --device DEV --model M --addr HH [--rounds N]
         [--baud RATE] [--attention C | --attention-hex HH]
Enciende los puertos de la unidad uno tras otro, uno cada 200 ms, primero el
puerto 1, como la casilla AUTO; hasta completar N vueltas o Ctrl+C.
</translation>
    </message>
    <message>
        <source>  --rounds N        stop after N rounds through all ports
</source>
        <translation>  --rounds N        parar tras N vueltas por todos los puertos
</translation>
    </message>
    <message>
        <source>settings file %1 does not exist</source>
        <translation>el archivo de ajustes %1 no existe</translation>
    </message>
    <message>
        <source>%1; nothing was sent: try again when it is left alone</source>
        <translation>%1; no se envió nada: vuelva a intentarlo cuando deje de cambiar</translation>
    </message>
    <message>
        <source>note: a MERIDANT in monitor mode listens at 9600; this line runs at %1</source>
        <translation>nota: un MERIDANT en modo monitor escucha a 9600; esta línea va a %1</translation>
    </message>
    <message>
        <source>the unit took the setup, but %1 could not keep it as the stored values (%2): give test and cycle --baud and --attention until it can</source>
        <translation>la unidad aceptó la configuración, pero %1 no pudo guardarla como valores almacenados (%2): pase a test y cycle --baud y --attention hasta que pueda</translation>
    </message>
    <message>
        <source>log takes one of --json and --csv</source>
        <translation>log admite solo uno de --json y --csv</translation>
    </message>
    <message>
        <source>--settings needs a file</source>
        <translation>--settings necesita un archivo</translation>
    </message>
    <message>
        <source>log does not take %1: it takes --json, --csv and --settings FILE</source>
        <translation>log no admite %1: admite --json, --csv y --settings ARCHIVO</translation>
    </message>
    <message>
        <source>Usage: talvorin-cli log [--json | --csv] [--settings FILE]
Prints the record of units set up (units.jsonl), newest last.
  --json            one JSON object per line, as in the file
  --csv             CSV with a header row
  --settings FILE   the record beside FILE (default: the window&apos;s settings file&apos;s)
</source>
        <translation>Uso: talvorin-cli log [--json | --csv] [--settings ARCHIVO]
Muestra el registro de las unidades configuradas (units.jsonl), las más recientes al final.
  --json            un objeto JSON por línea, como en el archivo
  --csv             CSV con una fila de cabecera
  --settings ARCHIVO el registro junto a ARCHIVO (por defecto: el del archivo de ajustes de la ventana)
</translation>
    </message>
    <message>
        <source>No units in %1 yet: every upload adds one.</source>
        <translation>Aún no hay unidades en %1: cada envío añade una.</translation>
    </message>
    <message>
        <source>%1; the upload&apos;s result above stands</source>
        <translation>%1; el resultado del envío de arriba sigue valiendo</translation>
    </message>
    <message>
        <source>network port, not contacted</source>
        <translation>puerto de red, sin contactar</translation>
    </message>
    <message>
        <source>absent</source>
        <translation>ausente</translation>
    </message>
    <message>
        <source>present</source>
        <translation>presente</translation>
    </message>
    <message>
        <source>present, no permission (%1)</source>
        <translation>presente, sin permiso (%1)</translation>
    </message>
    <message>
        <source>Settings file: %1</source>
        <translation>Archivo de ajustes: %1</translation>
    </message>
    <message>
        <source>Settings file: %1 (not there; built-in defaults)</source>
        <translation>Archivo de ajustes: %1 (no existe; valores predeterminados)</translation>
    </message>
    <message>
        <source>Serial devices found:</source>
        <translation>Dispositivos serie encontrados:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>COM map:</source>
        <translation>Asignación COM:</translation>
    </message>
    <message>
        <source>give either --unit or --next, not both</source>
        <translation>indique --unit o --next, no ambos</translation>
    </message>
    <message>
        <source>--unit and --next choose a row of a site plan: give --plan FILE</source>
        <translation>--unit y --next eligen una fila de un plan de instalación: indique --plan ARCHIVO</translation>
    </message>
    <message>
        <source>--plan needs --unit NAME or --next: which of its units to set up</source>
        <translation>--plan necesita --unit NOMBRE o --next: cuál de sus unidades configurar</translation>
    </message>
    <message>
        <source>say what to do: ports, upload, test, cycle, log or plan (see --help)</source>
        <translation>indique qué hacer: ports, upload, test, cycle, log o plan (vea --help)</translation>
    </message>
    <message>
        <source>unknown command %1: ports, upload, test, cycle, log or plan (see --help)</source>
        <translation>comando desconocido %1: ports, upload, test, cycle, log o plan (vea --help)</translation>
    </message>
    <message>
        <source>address %1 %2</source>
        <translation>la dirección %1 %2</translation>
    </message>
    <message>
        <source>baud rate %1 %2</source>
        <translation>la velocidad %1 %2</translation>
    </message>
    <message>
        <source>parity %1 %2</source>
        <translation>la paridad %1 %2</translation>
    </message>
    <message>
        <source>time-out %1 %2</source>
        <translation>el timeout %1 %2</translation>
    </message>
    <message>
        <source>attention code %1 %2</source>
        <translation>el código de atención %1 %2</translation>
    </message>
    <message>
        <source>attention character %1 %2 (--attention-hex takes a code)</source>
        <translation>el carácter de atención %1 %2 (--attention-hex admite un código)</translation>
    </message>
    <message>
        <source>attention character %1 %2 (--attention-hex)</source>
        <translation>el carácter de atención %1 %2 (--attention-hex)</translation>
    </message>
    <message>
        <source>alternate mode %1 %2</source>
        <translation>el modo alternativo %1 %2</translation>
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
        <translation>Uso: talvorin-cli COMANDO [OPCIONES]
Configura y comprueba conmutadores de puertos serie KOV desde un script, con los
bytes y los tiempos de la ventana de Talvorin.

Comandos:
  ports    listar los dispositivos serie encontrados y la asignación COM en uso
  upload   enviar una configuración a una unidad en modo de programación
  test     enviar un comando de prueba de puerto
  cycle    encender los puertos de una unidad uno tras otro
  log      mostrar el registro de las unidades configuradas (--json, --csv)
  plan     mostrar cómo va un plan de instalación según el registro (--json, --csv)

Las opciones llevan su valor como --opt VALOR o --opt=VALOR. talvorin-cli COMANDO
--help (o talvorin-cli help COMANDO) dice más; talvorin-cli --version
muestra la versión. Estado de salida: 0 hecho, 1 el puerto no se abrió, no todo
se envió o guardó, o una señal (Ctrl+C, SIGTERM, un terminal cerrado) terminó
la ejecución, 2 argumentos incorrectos; plan: 3 si una unidad no está hecha.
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
        <translation>Uso: talvorin-cli upload --device DEV --addr HH [--model M] [--baud RATE]
     talvorin-cli upload --device DEV --plan ARCHIVO (--unit NOMBRE | --next)
         [--parity N|Y] [--timeout MS] [--attention C | --attention-hex HH]
         [--alt-mode Y|N] [--line-baud RATE] [--settings ARCHIVO]
Envía la configuración de 14 bytes, un paso cada 100 ms, a una unidad en modo de
programación. Enviados todos los bytes, la dirección, la velocidad, la paridad, el
timeout y el carácter de atención enviados se guardan en el archivo de ajustes
como valores del asistente, para que test y cycle (y la ventana) hablen después
con la unidad tal como quedó configurada.
  --device DEV      COM1 a COM8 (asignados en [PORTS]), una ruta de dispositivo o
                    un puerto de red rfc2217://HOST:PUERTO o tcp://HOST:PUERTO
  --addr HH         dirección de la unidad a guardar, 00 a FF
  --model M         VORDA, MERIDANT, BELTRO o QUORDA (avisa si la línea de un
                    MERIDANT no está a 9600)
  --baud RATE       velocidad que guarda la unidad: 2400 4800 9600 14400 19200 28800
                    38400 57600 115200 (por defecto: la de la ventana)
  --parity N|Y      8 bits o 9 bits (por defecto: la de la ventana)
  --timeout MS      timeout del puerto, 0 a 65535 (por defecto: el de la ventana)
  --alt-mode Y|N    modo de timeout alternativo (por defecto N)
  --line-baud RATE  la velocidad propia de la línea, 300 a 230400 (por defecto: la del terminal)
  --plan ARCHIVO    enviar una fila del plan de instalación ARCHIVO, cuyos valores
                    sustituyen a las opciones (una que difiera se rechaza), y
                    registrar el envío como el de esa fila
  --unit NOMBRE     la fila de la unidad NOMBRE
  --next            la primera fila aún sin configurar (pendiente o fallida)
</translation>
    </message>
    <message>
        <source>--plan needs a file</source>
        <translation>--plan necesita un archivo</translation>
    </message>
    <message>
        <source>--unit needs a unit&apos;s name</source>
        <translation>--unit necesita el nombre de una unidad</translation>
    </message>
    <message>
        <source>plan takes one of --json and --csv</source>
        <translation>plan admite solo uno de --json y --csv</translation>
    </message>
    <message>
        <source>plan does not take %1: it takes FILE, --json, --csv and --settings FILE</source>
        <translation>plan no admite %1: admite ARCHIVO, --json, --csv y --settings ARCHIVO</translation>
    </message>
    <message>
        <source>plan takes one plan file, not %1 and %2</source>
        <translation>plan admite un solo archivo de plan, no %1 y %2</translation>
    </message>
    <message>
        <source>plan needs the plan file: talvorin-cli plan site.csv</source>
        <translation>plan necesita el archivo del plan: talvorin-cli plan site.csv</translation>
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
        <translation>Uso: talvorin-cli plan ARCHIVO [--json | --csv] [--settings ARCHIVO]
Muestra cómo va el plan de instalación ARCHIVO (CSV tal como lo guarda una hoja
de cálculo) según el registro de unidades: cada fila pendiente, hecha, fallida o
hecha con otros valores.
  --json              un objeto JSON por fila, uno por línea
  --csv               CSV con una fila de cabecera, el documento de entrega
  --settings ARCHIVO  el registro junto a ARCHIVO (por defecto: el del archivo
                      de ajustes de la ventana)
Estado de salida: 0 todas las unidades hechas, 3 alguna sin hacer, 1 no se pudo
leer el plan o el registro, 2 argumentos incorrectos o un plan con filas erróneas.
</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>nota: %1</translation>
    </message>
    <message>
        <source>no unit of %1 is pending or failed: nothing to send (talvorin-cli plan %1 shows each)</source>
        <translation>ninguna unidad de %1 está pendiente o fallida: nada que enviar (talvorin-cli plan %1 las muestra todas)</translation>
    </message>
    <message>
        <source>no unit &quot;%1&quot; in %2</source>
        <translation>ninguna unidad «%1» en %2</translation>
    </message>
    <message>
        <source>%1 (%2 line %3)</source>
        <translation>%1 (%2 línea %3)</translation>
    </message>
    <message>
        <source>%1 %2 contradicts the plan: %3 has %4 %5</source>
        <translation>%1 %2 contradice el plan: %3 tiene %4 %5</translation>
    </message>
    <message>
        <source>model</source>
        <translation>modelo</translation>
    </message>
    <message>
        <source>address</source>
        <translation>dirección</translation>
    </message>
    <message>
        <source>baud rate</source>
        <translation>velocidad</translation>
    </message>
    <message>
        <source>parity</source>
        <translation>paridad</translation>
    </message>
    <message>
        <source>time-out</source>
        <translation>tiempo de espera</translation>
    </message>
    <message>
        <source>attention code</source>
        <translation>código de atención</translation>
    </message>
    <message>
        <source>alternate mode</source>
        <translation>modo alternativo</translation>
    </message>
    <message>
        <source>%1 - %2 of %3 (line %4)</source>
        <translation>%1 - %2 de %3 (línea %4)</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 es %2</translation>
    </message>
    <message>
        <source>Error opening communications port: %1</source>
        <translation>Error al abrir el puerto de comunicación: %1</translation>
    </message>
    <message>
        <source>[%1%2] %3/%4 bytes  step %5 of 15</source>
        <translation>[%1%2] %3/%4 bytes  paso %5 de 15</translation>
    </message>
    <message>
        <source>Setup sent to %1: address=%2 baud=%3 parity=%4 timeout=%5 attention=%6 alt_mode=%7 line=%8</source>
        <translation>Configuración enviada a %1: address=%2 baud=%3 parity=%4 timeout=%5 attention=%6 alt_mode=%7 line=%8</translation>
    </message>
    <message>
        <source>step %1 of 15, %2 of 14 bytes sent; the unit keeps its old setup</source>
        <translation>paso %1 de 15, %2 de 14 bytes enviados; la unidad conserva su configuración anterior</translation>
    </message>
    <message>
        <source>port %1 on for %2 %3</source>
        <translation>puerto %1 encendido para %2 %3</translation>
    </message>
    <message>
        <source>all off for %1 %2</source>
        <translation>todo apagado para %1 %2</translation>
    </message>
    <message>
        <source>port enable for %1 %2</source>
        <translation>habilitación del puerto para %1 %2</translation>
    </message>
    <message>
        <source>port disable for %1 %2</source>
        <translation>inhabilitación del puerto para %1 %2</translation>
    </message>
    <message>
        <source>round %1, port %2 of %3 on</source>
        <translation>vuelta %1, puerto %2 de %3 encendido</translation>
    </message>
    <message>
        <source>note: %1 was %2</source>
        <translation>nota: %1 estaba %2</translation>
    </message>
    <message>
        <source>Sending setup to %1  %2</source>
        <translation>Enviando configuración a %1  %2</translation>
    </message>
    <message>
        <source>interrupted after %1; port closed</source>
        <translation>interrumpido tras %1; puerto cerrado</translation>
    </message>
    <message>
        <source>Upload incomplete - setup parameters were not all sent: step %1 of 15 came %2 ms after the byte before, and a unit drops an upload that pauses over 1 s; port closed</source>
        <translation>Envío incompleto - no se enviaron todos los parámetros: el paso %1 de 15 llegó %2 ms después del byte anterior, y una unidad descarta un envío con una pausa de más de 1 s; puerto cerrado</translation>
    </message>
    <message>
        <source>Upload incomplete - setup parameters were not all sent: %1; the last byte written was byte %2 of 14 (step %3 of 15); port closed; the unit keeps its old setup</source>
        <translation>Envío incompleto - no se enviaron todos los parámetros: %1; el último byte escrito fue el byte %2 de 14 (paso %3 de 15); puerto cerrado; la unidad conserva su configuración anterior</translation>
    </message>
    <message>
        <source>Upload incomplete - setup parameters were not all sent: byte %1 of 14 (step %2 of 15) was not written within the time-out; port closed; the unit keeps its old setup</source>
        <translation>Envío incompleto - no se enviaron todos los parámetros: el byte %1 de 14 (paso %2 de 15) no se escribió dentro del tiempo de espera; puerto cerrado; la unidad conserva su configuración anterior</translation>
    </message>
    <message>
        <source>test command incomplete: %1 after byte %2 of %3 went out</source>
        <translation>orden de prueba incompleta: %1 tras salir el byte %2 de %3</translation>
    </message>
    <message>
        <source>test command incomplete: byte %1 of %2 was not written within the time-out</source>
        <translation>orden de prueba incompleta: el byte %1 de %2 no se escribió dentro del tiempo de espera</translation>
    </message>
    <message>
        <source>Sent %1 to %2 at %3: %4</source>
        <translation>Enviado %1 a %2 a %3: %4</translation>
    </message>
    <message>
        <source>before the first port</source>
        <translation>antes del primer puerto</translation>
    </message>
    <message>
        <source>in round %1 with port %2 of %3 on</source>
        <translation>en la vuelta %1 con el puerto %2 de %3 encendido</translation>
    </message>
    <message>
        <source>interrupted: cycle stopped %1; port closed</source>
        <translation>interrumpido: ciclo detenido %1; puerto cerrado</translation>
    </message>
    <message>
        <source>cycle stopped %1</source>
        <translation>ciclo detenido %1</translation>
    </message>
    <message>
        <source>Cycling %1 on %2  %3</source>
        <translation>Ciclo de %1 en %2  %3</translation>
    </message>
    <message>
        <source>Cycled %1 on %2: %3 round(s) of %4 ports</source>
        <translation>Ciclo de %1 en %2 terminado: %3 vuelta(s) de %4 puertos</translation>
    </message>
</context>
<context>
    <name>hexinput</name>
    <message>
        <source>blank</source>
        <translation>espacio</translation>
    </message>
    <message>
        <source>%1 at %2: %3</source>
        <translation>%1 en la posición %2: %3</translation>
    </message>
    <message>
        <source>no hex digits after 0x</source>
        <translation>no hay dígitos hex tras 0x</translation>
    </message>
    <message>
        <source>not a hex digit</source>
        <translation>no es un dígito hex</translation>
    </message>
    <message>
        <source>odd digit (hex digits go in pairs)</source>
        <translation>dígito suelto (los dígitos hex van por pares)</translation>
    </message>
    <message>
        <source>nothing to send: type pairs of hex digits</source>
        <translation>nada que enviar: escriba pares de dígitos hex</translation>
    </message>
</context>
<context>
    <name>jumperpics</name>
    <message>
        <source>INSTALLED: the cap covers both pins. REMOVED: two bare pins.</source>
        <translation>COLOCADO: el puente cubre ambos pines. RETIRADO: dos pines al aire.</translation>
    </message>
    <message>
        <source>Programming mode: J1, J2 and J13 installed; J3, J4 and J10 (MONITOR) removed</source>
        <translation>Modo de programación: J1, J2 y J13 colocados; J3, J4 y J10 (MONITOR) retirados</translation>
    </message>
    <message>
        <source>J11, J12 and J14 to J21: DON&apos;T CARE</source>
        <translation>J11, J12 y J14 a J21: INDIFERENTE</translation>
    </message>
    <message>
        <source>REMOVE TO ISOLATE FROM FIBER OPTIC</source>
        <translation>RETIRAR PARA AISLAR DE LA FIBRA</translation>
    </message>
    <message>
        <source>INSTALL TO ENABLE FIBER OPTIC CONTROL</source>
        <translation>COLOCAR PARA CONTROL POR FIBRA</translation>
    </message>
    <message>
        <source>PLACE IN B POSITON TO CONNECT RX/TX TO MICRO</source>
        <translation>POSICIÓN B: RX/TX AL MICRO</translation>
    </message>
    <message>
        <source>PLACE IN A POSITON TO CONNECT FIBER RX/TX TO MICRO</source>
        <translation>POSICIÓN A: RX/TX DE FIBRA AL MICRO</translation>
    </message>
    <message>
        <source>SELECT INPUT PORT WITH PORT OVERRIDE JUMPERS CH1=X1 CH2=X2 CH3=X3</source>
        <translation>ELIJA EL PUERTO DE ENTRADA CON LOS PUENTES DE FORZADO CH1=X1 CH2=X2 CH3=X3</translation>
    </message>
    <message>
        <source>REMOVE JUMPERS</source>
        <translation>RETIRAR LOS PUENTES</translation>
    </message>
    <message>
        <source>SELECT MONITOR/PROGRAMMING MODE</source>
        <translation>ELIJA EL MODO MONITOR/PROGRAMACIÓN</translation>
    </message>
    <message>
        <source>SELECT MONITOR/PROGRAMMING MODE REMOVE JUMPER J7</source>
        <translation>MODO MONITOR/PROGRAMACIÓN: RETIRAR J7</translation>
    </message>
    <message>
        <source>Programming mode through a channel port: RXEN and TXEN removed, RS485 jumpers in B position, X1 installed, X2 to X4 and J7 removed</source>
        <translation>Modo de programación por un puerto de canal: RXEN y TXEN retirados, puentes RS485 en posición B, X1 colocado, X2 a X4 y J7 retirados</translation>
    </message>
    <message>
        <source>Programming mode through the RS-485 network: RXEN and TXEN installed, RS485 jumpers in A position, X1 to X4 and J7 removed</source>
        <translation>Modo de programación por la red RS-485: RXEN y TXEN colocados, puentes RS485 en posición A, X1 a X4 y J7 retirados</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>colocado</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>retirado</translation>
    </message>
    <message>
        <source>in A position</source>
        <translation>en posición A</translation>
    </message>
    <message>
        <source>in B position</source>
        <translation>en posición B</translation>
    </message>
    <message>
        <source>Legend: %1, the cap covers both pins; %2, two bare pins</source>
        <translation>Leyenda: %1, el puente cubre ambos pines; %2, dos pines al aire</translation>
    </message>
    <message>
        <source>Jumpers %1</source>
        <translation>Puentes %1</translation>
    </message>
    <message>
        <source>%1 jumpers %2</source>
        <translation>Puentes %1 %2</translation>
    </message>
    <message>
        <source>INSTALLED</source>
        <translation>COLOCADO</translation>
    </message>
    <message>
        <source>REMOVED</source>
        <translation>RETIRADO</translation>
    </message>
</context>
<context>
    <name>jumpers</name>
    <message>
        <source>CHx J1 - J4  (IIRR)* - COMPUTER MODE</source>
        <translation>CHx J1 - J4  (IIRR)* - MODO ORDENADOR</translation>
    </message>
    <message>
        <source>CHx J1 - J4  (RRII)* - MODEM MODE</source>
        <translation>CHx J1 - J4  (RRII)* - MODO MÓDEM</translation>
    </message>
    <message>
        <source>J17 - INSTALLED</source>
        <translation>J17 - COLOCADO</translation>
    </message>
    <message>
        <source>J17 - REMOVED</source>
        <translation>J17 - RETIRADO</translation>
    </message>
    <message>
        <source>J17 - INSTALLED </source>
        <translation>J17 - COLOCADO </translation>
    </message>
    <message>
        <source>J18 - INSTALLED</source>
        <translation>J18 - COLOCADO</translation>
    </message>
    <message>
        <source>J18 - REMOVED</source>
        <translation>J18 - RETIRADO</translation>
    </message>
    <message>
        <source>J18 - INSTALLED </source>
        <translation>J18 - COLOCADO </translation>
    </message>
    <message>
        <source>J20 - INSTALLED NORMAL OPERATION</source>
        <translation>J20 - COLOCADO FUNCIONAMIENTO NORMAL</translation>
    </message>
    <message>
        <source>J20 - REMOVED MONITOR ACTIVE</source>
        <translation>J20 - RETIRADO MONITOR ACTIVO</translation>
    </message>
    <message>
        <source>J21 - INSTALLED NO TIMEOUT ON PORT</source>
        <translation>J21 - COLOCADO SIN TIMEOUT DE PUERTO</translation>
    </message>
    <message>
        <source>J21 - REMOVED PORT TIMEOUT ENABLED</source>
        <translation>J21 - RETIRADO TIMEOUT DE PUERTO ACTIVO</translation>
    </message>
    <message>
        <source>J22 - INSTALLED KEEP ALIVE FUNCTION ENABLED</source>
        <translation>J22 - COLOCADO KEEP-ALIVE ACTIVO</translation>
    </message>
    <message>
        <source>J22 - REMOVED KEEP ALIVE FUNCTION DISABLE</source>
        <translation>J22 - RETIRADO KEEP-ALIVE INACTIVO</translation>
    </message>
    <message>
        <source>J23 - INSTALLED HARDWARE PORT ENABLED</source>
        <translation>J23 - COLOCADO PUERTO ACTIVO POR HARDWARE</translation>
    </message>
    <message>
        <source>J23 - REMOVED PORT UNDER SOFTWARE CONTROL</source>
        <translation>J23 - RETIRADO PUERTO POR SOFTWARE</translation>
    </message>
    <message>
        <source>J23 - INSTALLED HARDWARE PORT ENABLE</source>
        <translation>J23 - COLOCADO PUERTO ACTIVO POR HARDWARE</translation>
    </message>
    <message>
        <source>J26 - INSTALLED FOR EXTERNAL ADDRESS J27-J34</source>
        <translation>J26 - COLOCADO: DIRECCIÓN EXTERNA J27-J34</translation>
    </message>
    <message>
        <source>J26 - REMOVED FOR EEPROM ADDRESS</source>
        <translation>J26 - RETIRADO: DIRECCIÓN DE EEPROM</translation>
    </message>
    <message>
        <source>J27 - ADDRESS JUMPER INSTALLED ADDRESS +128</source>
        <translation>J27 - PUENTE DE DIRECCIÓN COLOCADO +128</translation>
    </message>
    <message>
        <source>J27 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J27 - PUENTE DE DIRECCIÓN RETIRADO +0</translation>
    </message>
    <message>
        <source>J28 - ADDRESS JUMPER INSTALLED ADDRESS +64</source>
        <translation>J28 - PUENTE DE DIRECCIÓN COLOCADO +64</translation>
    </message>
    <message>
        <source>J28 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J28 - PUENTE DE DIRECCIÓN RETIRADO +0</translation>
    </message>
    <message>
        <source>J29 - ADDRESS JUMPER INSTALLED ADDRESS +32</source>
        <translation>J29 - PUENTE DE DIRECCIÓN COLOCADO +32</translation>
    </message>
    <message>
        <source>J29 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J29 - PUENTE DE DIRECCIÓN RETIRADO +0</translation>
    </message>
    <message>
        <source>J30 - ADDRESS JUMPER INSTALLED ADDRESS +16</source>
        <translation>J30 - PUENTE DE DIRECCIÓN COLOCADO +16</translation>
    </message>
    <message>
        <source>J30 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J30 - PUENTE DE DIRECCIÓN RETIRADO +0</translation>
    </message>
    <message>
        <source>J31 - ADDRESS JUMPER INSTALLED ADDRESS +8</source>
        <translation>J31 - PUENTE DE DIRECCIÓN COLOCADO +8</translation>
    </message>
    <message>
        <source>J31 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J31 - PUENTE DE DIRECCIÓN RETIRADO +0</translation>
    </message>
    <message>
        <source>J32 - ADDRESS JUMPER INSTALLED ADDRESS +4</source>
        <translation>J32 - PUENTE DE DIRECCIÓN COLOCADO +4</translation>
    </message>
    <message>
        <source>J32 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J32 - PUENTE DE DIRECCIÓN RETIRADO +0</translation>
    </message>
    <message>
        <source>J33 - ADDRESS JUMPER INSTALLED ADDRESS +2</source>
        <translation>J33 - PUENTE DE DIRECCIÓN COLOCADO +2</translation>
    </message>
    <message>
        <source>J33 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J33 - PUENTE DE DIRECCIÓN RETIRADO +0</translation>
    </message>
    <message>
        <source>J34 - ADDRESS JUMPER INSTALLED ADDRESS +1</source>
        <translation>J34 - PUENTE DE DIRECCIÓN COLOCADO +1</translation>
    </message>
    <message>
        <source>J34 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J34 - PUENTE DE DIRECCIÓN RETIRADO +0</translation>
    </message>
    <message>
        <source>S/W ALT-MODE - TIMEOUTS BEGIN WITH 1ST DATA</source>
        <translation>MODO ALT. S/W - TIMEOUT DESDE EL 1.er DATO</translation>
    </message>
    <message>
        <source>S/W ALT-MODE - TIMEOUTS BEGIN WITH ATTN CHAR</source>
        <translation>MODO ALT. S/W - TIMEOUT DESDE CAR. ATTN</translation>
    </message>
    <message>
        <source>J10 - INSTALLED NORMAL OPERATION</source>
        <translation>J10 - COLOCADO FUNCIONAMIENTO NORMAL</translation>
    </message>
    <message>
        <source>J10 - REMOVED MONITOR ACTIVE</source>
        <translation>J10 - RETIRADO MONITOR ACTIVO</translation>
    </message>
    <message>
        <source>J11 - INSTALLED NO TIMEOUT ON PORT</source>
        <translation>J11 - COLOCADO SIN TIMEOUT DE PUERTO</translation>
    </message>
    <message>
        <source>J11 - REMOVED PORT TIMEOUT ENABLED</source>
        <translation>J11 - RETIRADO TIMEOUT DE PUERTO ACTIVO</translation>
    </message>
    <message>
        <source>J12 - INSTALLED KEEP ALIVE FUNCTION ENABLED</source>
        <translation>J12 - COLOCADO KEEP-ALIVE ACTIVO</translation>
    </message>
    <message>
        <source>J12 - REMOVED KEEP ALIVE FUNCTION DISABLE</source>
        <translation>J12 - RETIRADO KEEP-ALIVE INACTIVO</translation>
    </message>
    <message>
        <source>J13 - INSTALLED NO INITIALIZATION OF MODEM</source>
        <translation>J13 - COLOCADO SIN INICIALIZAR EL MÓDEM</translation>
    </message>
    <message>
        <source>J13 - REMOVED MODEM INITIALIZED WITH EEPROM</source>
        <translation>J13 - RETIRADO MÓDEM INICIALIZADO POR EEPROM</translation>
    </message>
    <message>
        <source>J14 - INSTALLED BAUD RATE SET BY EEPROM </source>
        <translation>J14 - COLOCADO VELOCIDAD SEGÚN EEPROM </translation>
    </message>
    <message>
        <source>J14 - REMOVED BAUD RATE 9600 FIXED</source>
        <translation>J14 - RETIRADO VELOCIDAD FIJA 9600</translation>
    </message>
    <message>
        <source>J15 - INSTALLED BAUD RATE RESET DISABLED</source>
        <translation>J15 - COLOCADO RESET DE VELOCIDAD INACTIVO</translation>
    </message>
    <message>
        <source>J15 - REMOVED BAUD RATE RESET ENABLED</source>
        <translation>J15 - RETIRADO RESET DE VELOCIDAD ACTIVO</translation>
    </message>
    <message>
        <source>J16 - INSTALLED 3 CHARACTER PORT COMMAND</source>
        <translation>J16 - COLOCADO COMANDO PUERTO 3 CARACT.</translation>
    </message>
    <message>
        <source>J16 - REMOVED 4 CHARACTER PORT COMMAND</source>
        <translation>J16 - RETIRADO COMANDO PUERTO 4 CARACT.</translation>
    </message>
    <message>
        <source>J17 - RESERVED</source>
        <translation>J17 - RESERVADO</translation>
    </message>
    <message>
        <source>J18 - INSTALLED FOR EXTERNAL ADDRESS J19-J21</source>
        <translation>J18 - COLOCADO: DIRECCIÓN EXTERNA J19-J21</translation>
    </message>
    <message>
        <source>J18 - REMOVED FOR EEPROM ADDRESS</source>
        <translation>J18 - RETIRADO: DIRECCIÓN DE EEPROM</translation>
    </message>
    <message>
        <source>J19 - ADDRESS JUMPER INSTALLED ADDRESS +4</source>
        <translation>J19 - PUENTE DE DIRECCIÓN COLOCADO +4</translation>
    </message>
    <message>
        <source>J19 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J19 - PUENTE DE DIRECCIÓN RETIRADO +0</translation>
    </message>
    <message>
        <source>J20 - ADDRESS JUMPER INSTALLED ADDRESS +2</source>
        <translation>J20 - PUENTE DE DIRECCIÓN COLOCADO +2</translation>
    </message>
    <message>
        <source>J20 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J20 - PUENTE DE DIRECCIÓN RETIRADO +0</translation>
    </message>
    <message>
        <source>J21 - ADDRESS JUMPER INSTALLED ADDRESS +1</source>
        <translation>J21 - PUENTE DE DIRECCIÓN COLOCADO +1</translation>
    </message>
    <message>
        <source>J21 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J21 - PUENTE DE DIRECCIÓN RETIRADO +0</translation>
    </message>
    <message>
        <source>J7 - INSTALLED NORMAL OPERATION</source>
        <translation>J7 - COLOCADO FUNCIONAMIENTO NORMAL</translation>
    </message>
    <message>
        <source>J7 - REMOVED MONITOR ACTIVE</source>
        <translation>J7 - RETIRADO MONITOR ACTIVO</translation>
    </message>
    <message>
        <source>J8 - INSTALLED NO TIMEOUT ON PORT</source>
        <translation>J8 - COLOCADO SIN TIMEOUT DE PUERTO</translation>
    </message>
    <message>
        <source>J8 - REMOVED PORT TIMEOUT ENABLED</source>
        <translation>J8 - RETIRADO TIMEOUT DE PUERTO ACTIVO</translation>
    </message>
    <message>
        <source>J9 - INSTALLED KEEP ALIVE FUNCTION ENABLED</source>
        <translation>J9 - COLOCADO KEEP-ALIVE ACTIVO</translation>
    </message>
    <message>
        <source>J9 - REMOVED KEEP ALIVE FUNCTION DISABLE</source>
        <translation>J9 - RETIRADO KEEP-ALIVE INACTIVO</translation>
    </message>
    <message>
        <source>J10 - INSTALLED BAUD RATE SET BY EEPROM </source>
        <translation>J10 - COLOCADO VELOCIDAD SEGÚN EEPROM </translation>
    </message>
    <message>
        <source>J10 - REMOVED BAUD RATE 9600 FIXED</source>
        <translation>J10 - RETIRADO VELOCIDAD FIJA 9600</translation>
    </message>
    <message>
        <source>J10 - INSTALLED BAUD RATE SET BY EEPROM</source>
        <translation>J10 - COLOCADO VELOCIDAD SEGÚN EEPROM</translation>
    </message>
    <message>
        <source>J11 - INSTALLED 3 CHARACTER PORT COMMAND</source>
        <translation>J11 - COLOCADO COMANDO PUERTO 3 CARACT.</translation>
    </message>
    <message>
        <source>J11 - REMOVED 4 CHARACTER PORT COMMAND</source>
        <translation>J11 - RETIRADO COMANDO PUERTO 4 CARACT.</translation>
    </message>
    <message>
        <source>J12 - INSTALLED ATTENTION CHARACTER ENABLE</source>
        <translation>J12 - COLOCADO CARÁCTER DE ATENCIÓN ACTIVO</translation>
    </message>
    <message>
        <source>J12 - REMOVED ATTENTION CHARACTER DISABLED</source>
        <translation>J12 - RETIRADO CARÁCTER DE ATENCIÓN INACTIVO</translation>
    </message>
    <message>
        <source>J13 - INSTALLED DISABLE BROADCAST COMMAND</source>
        <translation>J13 - COLOCADO COMANDO BROADCAST INACTIVO</translation>
    </message>
    <message>
        <source>J13 - REMOVED ENABLE BROADCAST COMMAND</source>
        <translation>J13 - RETIRADO COMANDO BROADCAST ACTIVO</translation>
    </message>
    <message>
        <source>J14 - RESERVED</source>
        <translation>J14 - RESERVADO</translation>
    </message>
    <message>
        <source>J15 - INSTALLED FOR EXTERNAL ADDRESS J17-J22</source>
        <translation>J15 - COLOCADO: DIRECCIÓN EXTERNA J17-J22</translation>
    </message>
    <message>
        <source>J15 - REMOVED FOR EEPROM ADDRESS</source>
        <translation>J15 - RETIRADO: DIRECCIÓN DE EEPROM</translation>
    </message>
    <message>
        <source>J16 - RESERVED</source>
        <translation>J16 - RESERVADO</translation>
    </message>
    <message>
        <source>J17 - ADDRESS JUMPER INSTALLED ADDRESS +128</source>
        <translation>J17 - PUENTE DE DIRECCIÓN COLOCADO +128</translation>
    </message>
    <message>
        <source>J17 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J17 - PUENTE DE DIRECCIÓN RETIRADO +0</translation>
    </message>
    <message>
        <source>J18 - ADDRESS JUMPER INSTALLED ADDRESS +64</source>
        <translation>J18 - PUENTE DE DIRECCIÓN COLOCADO +64</translation>
    </message>
    <message>
        <source>J18 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J18 - PUENTE DE DIRECCIÓN RETIRADO +0</translation>
    </message>
    <message>
        <source>J19 - ADDRESS JUMPER INSTALLED ADDRESS +32</source>
        <translation>J19 - PUENTE DE DIRECCIÓN COLOCADO +32</translation>
    </message>
    <message>
        <source>J20 - ADDRESS JUMPER INSTALLED ADDRESS +16</source>
        <translation>J20 - PUENTE DE DIRECCIÓN COLOCADO +16</translation>
    </message>
    <message>
        <source>J21 - ADDRESS JUMPER INSTALLED ADDRESS +8</source>
        <translation>J21 - PUENTE DE DIRECCIÓN COLOCADO +8</translation>
    </message>
    <message>
        <source>J22 - ADDRESS JUMPER INSTALLED ADDRESS +4</source>
        <translation>J22 - PUENTE DE DIRECCIÓN COLOCADO +4</translation>
    </message>
    <message>
        <source>J22 - ADDRESS JUMPER REMOVED ADDRESS +0</source>
        <translation>J22 - PUENTE DE DIRECCIÓN RETIRADO +0</translation>
    </message>
    <message>
        <source>J23 - RESERVED</source>
        <translation>J23 - RESERVADO</translation>
    </message>
    <message>
        <source>J24 - RESERVED</source>
        <translation>J24 - RESERVADO</translation>
    </message>
    <message>
        <source>J25 - INSTALLED HARDWARE ENABLE CHANNEL 1</source>
        <translation>J25 - COLOCADO CANAL 1 ACTIVO POR HARDWARE</translation>
    </message>
    <message>
        <source>J25 - REMOVED SOFTWARE CONTROL CHANNEL 1</source>
        <translation>J25 - RETIRADO CANAL 1 POR SOFTWARE</translation>
    </message>
    <message>
        <source>J26 - INSTALLED HARDWARE ENABLE CHANNEL 2</source>
        <translation>J26 - COLOCADO CANAL 2 ACTIVO POR HARDWARE</translation>
    </message>
    <message>
        <source>J26 - REMOVED SOFTWARE CONTROL CHANNEL 2</source>
        <translation>J26 - RETIRADO CANAL 2 POR SOFTWARE</translation>
    </message>
    <message>
        <source>J27 - INSTALLED HARDWARE ENABLE CHANNEL 3</source>
        <translation>J27 - COLOCADO CANAL 3 ACTIVO POR HARDWARE</translation>
    </message>
    <message>
        <source>J27 - REMOVED SOFTWARE CONTROL CHANNEL 3</source>
        <translation>J27 - RETIRADO CANAL 3 POR SOFTWARE</translation>
    </message>
    <message>
        <source>J28 - INSTALLED HARDWARE ENABLE CHANNEL 4</source>
        <translation>J28 - COLOCADO CANAL 4 ACTIVO POR HARDWARE</translation>
    </message>
    <message>
        <source>J28 - REMOVED SOFTWARE CONTROL CHANNEL 4</source>
        <translation>J28 - RETIRADO CANAL 4 POR SOFTWARE</translation>
    </message>
    <message>
        <source>J29 - RESERVED</source>
        <translation>J29 - RESERVADO</translation>
    </message>
    <message>
        <source>J28 - RESERVED</source>
        <translation>J28 - RESERVADO</translation>
    </message>
    <message>
        <source>J1 - Installed</source>
        <translation>J1 - Colocado</translation>
    </message>
    <message>
        <source>J1 - Removed</source>
        <translation>J1 - Retirado</translation>
    </message>
    <message>
        <source>J1 - INSTALLED</source>
        <translation>J1 - COLOCADO</translation>
    </message>
    <message>
        <source>J2 - Installed</source>
        <translation>J2 - Colocado</translation>
    </message>
    <message>
        <source>J2 - Removed</source>
        <translation>J2 - Retirado</translation>
    </message>
    <message>
        <source>J2 - INSTALLED</source>
        <translation>J2 - COLOCADO</translation>
    </message>
    <message>
        <source>J3 - Removed</source>
        <translation>J3 - Retirado</translation>
    </message>
    <message>
        <source>J3 - Installed</source>
        <translation>J3 - Colocado</translation>
    </message>
    <message>
        <source>J3 - REMOVED</source>
        <translation>J3 - RETIRADO</translation>
    </message>
    <message>
        <source>J4 - Removed</source>
        <translation>J4 - Retirado</translation>
    </message>
    <message>
        <source>J4 - Installed</source>
        <translation>J4 - Colocado</translation>
    </message>
    <message>
        <source>J4 - REMOVED</source>
        <translation>J4 - RETIRADO</translation>
    </message>
    <message>
        <source>J5 - A POSITON</source>
        <translation>J5 - POSICIÓN A</translation>
    </message>
    <message>
        <source>J5 - B POSITON</source>
        <translation>J5 - POSICIÓN B</translation>
    </message>
    <message>
        <source>J6 - B POSITON</source>
        <translation>J6 - POSICIÓN B</translation>
    </message>
    <message>
        <source>J19 - REMOVED</source>
        <translation>J19 - RETIRADO</translation>
    </message>
    <message>
        <source>J19 - INSTALLED</source>
        <translation>J19 - COLOCADO</translation>
    </message>
    <message>
        <source>J20 - REMOVED</source>
        <translation>J20 - RETIRADO</translation>
    </message>
    <message>
        <source>J20 - INSTALLED</source>
        <translation>J20 - COLOCADO</translation>
    </message>
    <message>
        <source>J24 - A POSITON</source>
        <translation>J24 - POSICIÓN A</translation>
    </message>
    <message>
        <source>J25 - B POSITON</source>
        <translation>J25 - POSICIÓN B</translation>
    </message>
    <message>
        <source>MODE: 38400 - 115.2k BAUD</source>
        <translation>MODO: 38400 - 115.2k BAUDIOS</translation>
    </message>
    <message>
        <source>MODE: 4800 - 19200 BAUD</source>
        <translation>MODO: 4800 - 19200 BAUDIOS</translation>
    </message>
    <message>
        <source>MODE: 19200 - 38400 BAUD</source>
        <translation>MODO: 19200 - 38400 BAUDIOS</translation>
    </message>
    <message>
        <source>MODE: 2400 - 4800 BAUD</source>
        <translation>MODO: 2400 - 4800 BAUDIOS</translation>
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
        <translation>Uso: kovsim [--model VORDA|MERIDANT|BELTRO|QUORDA] [--link RUTA] [--json]
              [--state ARCHIVO] | --help | --version
Simula una unidad KOV en un pseudoterminal: muestra el dispositivo que hay que abrir y
luego una línea por cada envío, prueba de puerto o secuencia mal formada que llega,
hasta SIGINT o SIGTERM.
  --model M       el modelo de la unidad, que decide cómo se leen las pruebas (VORDA)
  --link RUTA     hacer de RUTA un enlace simbólico al dispositivo (se quita al final)
  --json          un objeto JSON por línea en vez de texto
  --state ARCHIVO la memoria de la unidad: se lee al inicio y se reescribe tras cada envío
  --help          mostrar esto y salir; --version muestra la versión
Estado de salida: 0 tras SIGINT o SIGTERM, 1 si no se puede crear el dispositivo o el
enlace, 2 con argumentos incorrectos o un archivo de estado ilegible.
</translation>
    </message>
    <message>
        <source>cannot create a pseudo-terminal: %1</source>
        <translation>no se puede crear un pseudoterminal: %1</translation>
    </message>
    <message>
        <source>%1 exists and is not a symbolic link</source>
        <translation>%1 existe y no es un enlace simbólico</translation>
    </message>
    <message>
        <source>cannot make the link %1: %2</source>
        <translation>no se puede crear el enlace %1: %2</translation>
    </message>
    <message>
        <source>--model needs a model name</source>
        <translation>--model necesita un nombre de modelo</translation>
    </message>
    <message>
        <source>unknown model &quot;%1&quot; (VORDA, MERIDANT, BELTRO or QUORDA)</source>
        <translation>modelo desconocido «%1» (VORDA, MERIDANT, BELTRO o QUORDA)</translation>
    </message>
    <message>
        <source>--link needs a path</source>
        <translation>--link necesita una ruta</translation>
    </message>
    <message>
        <source>--state needs a file</source>
        <translation>--state necesita un archivo</translation>
    </message>
    <message>
        <source>unknown argument &quot;%1&quot; (see kovsim --help)</source>
        <translation>argumento desconocido «%1» (véase kovsim --help)</translation>
    </message>
</context>
<context>
    <name>linkrule</name>
    <message>
        <source>%1 is a symbolic link owned by %2 in a folder that other users may write, so it is not followed; remove the link</source>
        <translation>%1 es un enlace simbólico de %2 en una carpeta en la que otros usuarios pueden escribir, así que no se sigue; elimine el enlace</translation>
    </message>
    <message>
        <source>%1 is a link loop</source>
        <translation>%1 es un bucle de enlaces</translation>
    </message>
</context>
<context>
    <name>methods</name>
    <message>
        <source>to use internal unit address.</source>
        <translation>para usar la dirección interna.</translation>
    </message>
    <message>
        <source>VORDA Unit Address</source>
        <translation>Dirección del VORDA</translation>
    </message>
    <message>
        <source>Note: J26 must be removed</source>
        <translation>Nota: J26 debe estar retirado</translation>
    </message>
    <message>
        <source>MERIDANT Unit Address</source>
        <translation>Dirección del MERIDANT</translation>
    </message>
    <message>
        <source>Note: J18 must be removed</source>
        <translation>Nota: J18 debe estar retirado</translation>
    </message>
    <message>
        <source>BELTRO Unit Address</source>
        <translation>Dirección del BELTRO</translation>
    </message>
    <message>
        <source>Note: J15 must be removed</source>
        <translation>Nota: J15 debe estar retirado</translation>
    </message>
    <message>
        <source>QUORDA Unit Address</source>
        <translation>Dirección del QUORDA</translation>
    </message>
    <message>
        <source>J5 - DON&apos;T CARE</source>
        <translation>J5 - INDIFERENTE</translation>
    </message>
    <message>
        <source>J6 - DON&apos;T CARE</source>
        <translation>J6 - INDIFERENTE</translation>
    </message>
    <message>
        <source>J19 - DON&apos;T CARE</source>
        <translation>J19 - INDIFERENTE</translation>
    </message>
    <message>
        <source>J20 - REMOVED</source>
        <translation>J20 - RETIRADO</translation>
    </message>
    <message>
        <source>J24 - B POSITION</source>
        <translation>J24 - POSICIÓN B</translation>
    </message>
    <message>
        <source>J25 - A POSITION</source>
        <translation>J25 - POSICIÓN A</translation>
    </message>
    <message>
        <source>J5 - B POSITION</source>
        <translation>J5 - POSICIÓN B</translation>
    </message>
    <message>
        <source>J6 - B POSITION</source>
        <translation>J6 - POSICIÓN B</translation>
    </message>
    <message>
        <source>J19 - INSTALLED</source>
        <translation>J19 - COLOCADO</translation>
    </message>
    <message>
        <source>J24 - A POSITION</source>
        <translation>J24 - POSICIÓN A</translation>
    </message>
    <message>
        <source>J25 - B POSITION</source>
        <translation>J25 - POSICIÓN B</translation>
    </message>
    <message>
        <source>J5 - A POSITION</source>
        <translation>J5 - POSICIÓN A</translation>
    </message>
    <message>
        <source>J19 - REMOVED</source>
        <translation>J19 - RETIRADO</translation>
    </message>
</context>
<context>
    <name>planstatus</name>
    <message>
        <source>pending</source>
        <translation>pendiente</translation>
    </message>
    <message>
        <source>done</source>
        <translation>hecha</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fallida</translation>
    </message>
    <message>
        <source>done with other values</source>
        <translation>hecha con otros valores</translation>
    </message>
    <message>
        <source>%1 %2 (plan %3)</source>
        <translation>%1 %2 (plan %3)</translation>
    </message>
    <message>
        <source>model</source>
        <translation>modelo</translation>
    </message>
    <message>
        <source>method</source>
        <translation>método</translation>
    </message>
    <message>
        <source>address</source>
        <translation>dirección</translation>
    </message>
    <message>
        <source>baud</source>
        <translation>baud</translation>
    </message>
    <message>
        <source>parity</source>
        <translation>paridad</translation>
    </message>
    <message>
        <source>time-out</source>
        <translation>tiempo de espera</translation>
    </message>
    <message>
        <source>attention</source>
        <translation>atención</translation>
    </message>
    <message>
        <source>alt mode</source>
        <translation>modo alt.</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>hechas: %1 de %2</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, fallidas: %1</translation>
    </message>
    <message>
        <source>, %1 with other values</source>
        <translation>, con otros valores: %1</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detalle</translation>
    </message>
</context>
<context>
    <name>portmap</name>
    <message>
        <source>enter a device path such as /dev/ttyUSB0, a network port such as rfc2217://HOST:PORT, or pick a device</source>
        <translation>escriba una ruta de dispositivo como /dev/ttyUSB0, un puerto de red como rfc2217://HOST:PUERTO, o elija un dispositivo</translation>
    </message>
    <message>
        <source>a device path has no line breaks, tabs or other control characters</source>
        <translation>una ruta de dispositivo no tiene saltos de línea, tabuladores ni otros caracteres de control</translation>
    </message>
    <message>
        <source>present</source>
        <translation>presente</translation>
    </message>
    <message>
        <source>not present</source>
        <translation>ausente</translation>
    </message>
    <message>
        <source>network port</source>
        <translation>puerto de red</translation>
    </message>
    <message>
        <source>%1 is %2 - network port</source>
        <translation>%1 es %2 - puerto de red</translation>
    </message>
    <message>
        <source>%1 is %2 - %3</source>
        <translation>%1 es %2 - %3</translation>
    </message>
    <message>
        <source> is </source>
        <translation> es </translation>
    </message>
    <message>
        <source>no device</source>
        <translation>ningún dispositivo</translation>
    </message>
    <message>
        <source>%1 found: give it a port name with &quot;Map Ports...&quot; (click the port panel)</source>
        <translation>%1 encontrado: dele un nombre de puerto con «Asignar puertos...» (haga clic en el panel del puerto)</translation>
    </message>
    <message>
        <source>the device is back but %1; waiting until it is free</source>
        <translation>el dispositivo ha vuelto pero %1; esperando a que quede libre</translation>
    </message>
    <message>
        <source>the device is back but does not open (%1); trying again</source>
        <translation>el dispositivo ha vuelto pero no se abre (%1); reintentando</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Conectando con %1...</translation>
    </message>
    <message>
        <source>Checking that no other program holds %1 (%2)...</source>
        <translation>Comprobando que ningún otro programa usa %1 (%2)...</translation>
    </message>
    <message>
        <source> (it said %1)</source>
        <translation> (dijo %1)</translation>
    </message>
    <message>
        <source>the server gave the line to another client%1 - press Connect to take it back</source>
        <translation>el servidor dio la línea a otro cliente%1 - pulse «Conectar» para recuperarla</translation>
    </message>
    <message>
        <source>the server closed the connection%1 (another client may have the line now) - press Connect to open it again</source>
        <translation>el servidor cerró la conexión%1 (quizá otro cliente tenga ahora la línea) - pulse «Conectar» para abrirla de nuevo</translation>
    </message>
    <message>
        <source>waiting for the server to take it again</source>
        <translation>esperando a que el servidor la acepte de nuevo</translation>
    </message>
    <message>
        <source>the server is back but busy%1 - waiting for it to let go of the line</source>
        <translation>el servidor ha vuelto pero está ocupado%1 - esperando a que libere la línea</translation>
    </message>
</context>
<context>
    <name>serial</name>
    <message>
        <source>no such device</source>
        <translation>no existe el dispositivo</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>in use by another program</source>
        <translation>en uso por otro programa</translation>
    </message>
    <message>
        <source>not a serial port</source>
        <translation>no es un puerto serie</translation>
    </message>
    <message>
        <source>not a network port: write it as rfc2217://HOST:PORT or tcp://HOST:PORT</source>
        <translation>no es un puerto de red: escríbalo como rfc2217://HOST:PORT o tcp://HOST:PORT</translation>
    </message>
    <message>
        <source>the IPv6 address has no closing bracket: write it as [ADDRESS]:PORT</source>
        <translation>a la dirección IPv6 le falta el corchete de cierre: escríbala como [ADDRESS]:PORT</translation>
    </message>
    <message>
        <source>[%1] is not an IPv6 address</source>
        <translation>[%1] no es una dirección IPv6</translation>
    </message>
    <message>
        <source>no interface after the % in [%1]: write it as [%2%INTERFACE], e.g. [%2%eth0]</source>
        <translation>no hay interfaz tras el % en [%1]: escríbala como [%2%INTERFACE], p. ej. [%2%eth0]</translation>
    </message>
    <message>
        <source>[%1]: only a link-local address (fe80::...) takes an interface after %</source>
        <translation>[%1]: solo una dirección de enlace local (fe80::...) lleva una interfaz tras %</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in [%2] is not an interface name (up to 15 letters, digits, &apos;-&apos;, &apos;_&apos;, &apos;.&apos;) nor an interface number</source>
        <translation>«%1» en [%2] no es un nombre de interfaz (hasta 15 letras, dígitos, &apos;-&apos;, &apos;_&apos;, &apos;.&apos;) ni un número de interfaz</translation>
    </message>
    <message>
        <source>[%1] is a link-local address: add the interface it is reached through, e.g. [%1%eth0]</source>
        <translation>[%1] es una dirección de enlace local: añada la interfaz por la que se llega, p. ej. [%1%eth0]</translation>
    </message>
    <message>
        <source>no port number after the address: write it as rfc2217://HOST:PORT or tcp://HOST:PORT</source>
        <translation>no hay número de puerto tras la dirección: escríbalo como rfc2217://HOST:PORT o tcp://HOST:PORT</translation>
    </message>
    <message>
        <source>no port number: write it as rfc2217://HOST:PORT or tcp://HOST:PORT</source>
        <translation>no hay número de puerto: escríbalo como rfc2217://HOST:PORT o tcp://HOST:PORT</translation>
    </message>
    <message>
        <source>no host: write it as rfc2217://HOST:PORT or tcp://HOST:PORT</source>
        <translation>no hay host: escríbalo como rfc2217://HOST:PORT o tcp://HOST:PORT</translation>
    </message>
    <message>
        <source>an IPv6 address goes in brackets, e.g. tcp://[%1]:%2</source>
        <translation>una dirección IPv6 va entre corchetes, p. ej. tcp://[%1]:%2</translation>
    </message>
    <message>
        <source>%1 is not an IPv4 address</source>
        <translation>%1 no es una dirección IPv4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a host name (letters, digits, &apos;-&apos; and &apos;.&apos;)</source>
        <translation>«%1» no es un nombre de host (letras, dígitos, &apos;-&apos; y &apos;.&apos;)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a port number (1 to 65535; nothing after it)</source>
        <translation>«%1» no es un número de puerto (1 a 65535; nada detrás)</translation>
    </message>
    <message>
        <source>port number %1 is not 1 to 65535</source>
        <translation>el número de puerto %1 no está entre 1 y 65535</translation>
    </message>
    <message>
        <source>in use by another program (pid %1)</source>
        <translation>en uso por otro programa (pid %1)</translation>
    </message>
    <message>
        <source>in use by %1 (pid %2)</source>
        <translation>en uso por %1 (pid %2)</translation>
    </message>
    <message>
        <source>permission denied (%1)</source>
        <translation>permiso denegado (%1)</translation>
    </message>
    <message>
        <source>log in again to use the group %1</source>
        <translation>vuelva a iniciar sesión para usar el grupo %1</translation>
    </message>
    <message>
        <source>add your user to the group %1 and log in again</source>
        <translation>añada su usuario al grupo %1 y vuelva a iniciar sesión</translation>
    </message>
    <message>
        <source>only its owner %1 may open it: its permissions or udev rule must change</source>
        <translation>solo su propietario %1 puede abrirlo: hay que cambiar sus permisos o su regla udev</translation>
    </message>
    <message>
        <source>locked by %1 of process %2, which has ended; this user may not remove it (root may)</source>
        <translation>bloqueado por %1 del proceso %2, que ha terminado; este usuario no puede quitarlo (root sí puede)</translation>
    </message>
    <message>
        <source>locked by %1 of process %2, which has ended; this user may not remove it (its owner %3 or root may)</source>
        <translation>bloqueado por %1 del proceso %2, que ha terminado; este usuario no puede quitarlo (su propietario %3 o root sí pueden)</translation>
    </message>
    <message>
        <source>line settings refused (%1)</source>
        <translation>ajustes de línea rechazados (%1)</translation>
    </message>
    <message>
        <source>interrupted while connecting to %1</source>
        <translation>interrumpido al conectar con %1</translation>
    </message>
    <message>
        <source>the connection to %1 was lost</source>
        <translation>se perdió la conexión con %1</translation>
    </message>
    <message>
        <source>no answer within 5 s (the name %1 could not be looked up)</source>
        <translation>sin respuesta en 5 s (no se pudo resolver el nombre %1)</translation>
    </message>
    <message>
        <source>no such host (%1)</source>
        <translation>no existe el host (%1)</translation>
    </message>
    <message>
        <source>no network interface &quot;%1&quot; on this machine (the scope in [%2])</source>
        <translation>no hay interfaz de red «%1» en esta máquina (el ámbito en [%2])</translation>
    </message>
    <message>
        <source>the server set %1: the line settings were not taken</source>
        <translation>el servidor puso %1: no se aplicaron los ajustes de línea</translation>
    </message>
    <message>
        <source>the server stopped reading (%1 bytes of telnet answers not taken); the connection was dropped</source>
        <translation>el servidor dejó de leer (%1 bytes de respuestas telnet sin recoger); se cortó la conexión</translation>
    </message>
    <message>
        <source>the server flooded telnet option commands (over %1 in %2 s); the connection was dropped</source>
        <translation>el servidor envió una avalancha de órdenes de opción telnet (más de %1 en %2 s); se cortó la conexión</translation>
    </message>
    <message>
        <source>%1 (it said &quot;%2&quot;)</source>
        <translation>%1 (dijo &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>the rate %1 where %2 was asked</source>
        <translation>la velocidad %1 cuando se pidió %2</translation>
    </message>
    <message>
        <source>data bits %1 where %2 was asked</source>
        <translation>bits de datos %1 cuando se pidió %2</translation>
    </message>
    <message>
        <source>parity %1 where %2 was asked</source>
        <translation>paridad %1 cuando se pidió %2</translation>
    </message>
    <message>
        <source>stop bits %1 where %2 was asked</source>
        <translation>bits de parada %1 cuando se pidió %2</translation>
    </message>
    <message>
        <source>its permissions or udev rule must change</source>
        <translation>hay que cambiar sus permisos o su regla udev</translation>
    </message>
    <message>
        <source>marked for exclusive use by a program that has ended; nobody held it, so the mark was cleared</source>
        <translation>marcado para uso exclusivo por un programa que ha terminado; nadie lo tenía, así que se quitó la marca</translation>
    </message>
    <message>
        <source>marked for exclusive use by a program that has ended or by one that cannot be seen from here (restart the program at the line&apos;s other end)</source>
        <translation>marcado para uso exclusivo por un programa que ha terminado o que no se ve desde aquí (reinicie el programa del otro extremo de la línea)</translation>
    </message>
    <message>
        <source>marked for exclusive use by a program that has ended; nobody holds it now (only root may clear the mark: open the port as root once, or restart the program at the line&apos;s other end)</source>
        <translation>marcado para uso exclusivo por un programa que ha terminado; nadie lo tiene ahora (solo root puede quitar la marca: abra el puerto una vez como root o reinicie el programa del otro extremo de la línea)</translation>
    </message>
    <message>
        <source>marked for exclusive use by a program that has ended or by another user&apos;s program; none of this user&apos;s programs holds it (root may clear a mark nobody holds: open the port as root once, or restart the program at the line&apos;s other end)</source>
        <translation>marcado para uso exclusivo por un programa que ha terminado o por el programa de otro usuario; ningún programa de este usuario lo tiene (root puede quitar una marca que nadie tiene: abra el puerto una vez como root o reinicie el programa del otro extremo de la línea)</translation>
    </message>
    <message>
        <source>no port or baud rate chosen</source>
        <translation>no se eligió puerto o velocidad</translation>
    </message>
    <message>
        <source>cannot open</source>
        <translation>no se puede abrir</translation>
    </message>
    <message>
        <source>connection refused</source>
        <translation>conexión rechazada</translation>
    </message>
    <message>
        <source>no answer within 5 s</source>
        <translation>sin respuesta en 5 s</translation>
    </message>
    <message>
        <source>no such host</source>
        <translation>no existe el host</translation>
    </message>
    <message>
        <source>the server closed the connection</source>
        <translation>el servidor cerró la conexión</translation>
    </message>
    <message>
        <source>the server does not speak RFC 2217</source>
        <translation>el servidor no habla RFC 2217</translation>
    </message>
    <message>
        <source>the server did not confirm the line settings</source>
        <translation>el servidor no confirmó los ajustes de línea</translation>
    </message>
    <message>
        <source>no answer to the RFC 2217 negotiation within 5 s (the server took the connection but said nothing: busy with another client, or not an RFC 2217 port)</source>
        <translation>sin respuesta a la negociación RFC 2217 en 5 s (el servidor aceptó la conexión pero no dijo nada: ocupado con otro cliente, o no es un puerto RFC 2217)</translation>
    </message>
</context>
<context>
    <name>settingswatch</name>
    <message>
        <source>address %1</source>
        <translation>dirección %1</translation>
    </message>
    <message>
        <source>baud %1</source>
        <translation>velocidad %1</translation>
    </message>
    <message>
        <source>parity %1</source>
        <translation>paridad %1</translation>
    </message>
    <message>
        <source>time-out %1</source>
        <translation>timeout %1</translation>
    </message>
    <message>
        <source>attention hex %1</source>
        <translation>atención hex %1</translation>
    </message>
    <message>
        <source>wizard port %1</source>
        <translation>puerto del asistente %1</translation>
    </message>
    <message>
        <source>jumper setting %1</source>
        <translation>ajuste de puentes %1</translation>
    </message>
    <message>
        <source>terminal %1 baud</source>
        <translation>terminal %1 baudios</translation>
    </message>
    <message>
        <source>terminal port %1</source>
        <translation>puerto del terminal %1</translation>
    </message>
    <message>
        <source>Settings stored by %1: %2</source>
        <translation>Ajustes guardados por %1: %2</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>otro programa</translation>
    </message>
</context>
<context>
    <name>siteplan</name>
    <message>
        <source>Unable to read %1 (%2)</source>
        <translation>No se puede leer %1 (%2)</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <source>larger than 16 MB: no plan a spreadsheet saved</source>
        <translation>más de 16 MB: no es un plan guardado por una hoja de cálculo</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text: save it as &quot;CSV UTF-8&quot; (Excel) or with the character set &quot;Unicode (UTF-8)&quot; (LibreOffice Calc)</source>
        <translation>%1 no es texto UTF-8: guárdelo como «CSV UTF-8» (Excel) o con el juego de caracteres «Unicode (UTF-8)» (LibreOffice Calc)</translation>
    </message>
    <message>
        <source>%1 line %2: a quoted cell is not closed: a &quot; is missing</source>
        <translation>%1 línea %2: una celda entre comillas no está cerrada: falta un &quot;</translation>
    </message>
    <message>
        <source>%1 is empty: its first row names the columns, unit, model and address at least</source>
        <translation>%1 está vacío: su primera fila nombra las columnas, al menos unit, model y address</translation>
    </message>
    <message>
        <source>%1 line %2</source>
        <translation>%1 línea %2</translation>
    </message>
    <message>
        <source>%1: the column &quot;%2&quot; is not one a plan has; it is left out</source>
        <translation>%1: la columna «%2» no es de un plan; se omite</translation>
    </message>
    <message>
        <source>%1: the column %2 is there twice</source>
        <translation>%1: la columna %2 aparece dos veces</translation>
    </message>
    <message>
        <source>%1: no column %2; a plan needs the columns unit, model and address</source>
        <translation>%1: no hay columna %2; un plan necesita las columnas unit, model y address</translation>
    </message>
    <message>
        <source>%1: %2 cells where the header names %3</source>
        <translation>%1: %2 celdas donde la cabecera nombra %3</translation>
    </message>
    <message>
        <source>%1, %2: %3 %4</source>
        <translation>%1, %2: %3 %4</translation>
    </message>
    <message>
        <source>%1, %2: empty; every unit needs one</source>
        <translation>%1, %2: vacío; cada unidad necesita uno</translation>
    </message>
    <message>
        <source>is also on line %1; each unit is named once</source>
        <translation>también está en la línea %1; cada unidad se nombra una vez</translation>
    </message>
    <message>
        <source>is not VORDA, MERIDANT, BELTRO or QUORDA</source>
        <translation>no es VORDA, MERIDANT, BELTRO ni QUORDA</translation>
    </message>
    <message>
        <source>is not a method of a %1: %2</source>
        <translation>no es un método de un %1: %2</translation>
    </message>
    <message>
        <source>is neither one character nor two hex digits (2A)</source>
        <translation>no es ni un carácter ni dos dígitos hexadecimales (2A)</translation>
    </message>
    <message>
        <source>%1 names no units: each row below the header is one</source>
        <translation>%1 no nombra ninguna unidad: cada fila bajo la cabecera es una</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <translation>%1 (línea %2)</translation>
    </message>
    <message>
        <source>address %1 is also given to %2, on the same line</source>
        <translation>la dirección %1 también se da a %2, en la misma línea</translation>
    </message>
    <message>
        <source>address %1 is also given to %2</source>
        <translation>la dirección %1 también se da a %2</translation>
    </message>
    <message>
        <source>%1 was not opened:</source>
        <translation>%1 no se abrió:</translation>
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
        <translation>Uso: talvorin [--help | --version]
Configurar y probar conmutadores de puertos serie KOV (VORDA, MERIDANT, BELTRO, QUORDA)
en una ventana: asistente de configuración, terminal serie, ajustes de línea, referencia de puentes.

  -h, --help  mostrar esta ayuda y salir
  --version   mostrar la versión y salir

La ventana necesita una sesión de escritorio (X11 o Wayland); sin ella, use talvorin-cli.
Las opciones propias de Qt, como -platform offscreen, se pasan a Qt.
El archivo de ajustes y los nombres de puerto se describen en talvorin(1).
</translation>
    </message>
    <message>
        <source>talvorin: no display: run it in a desktop session, or use talvorin-cli
</source>
        <translation>talvorin: no hay pantalla: ejecútelo en una sesión de escritorio, o use talvorin-cli
</translation>
    </message>
</context>
<context>
    <name>terminal</name>
    <message>
        <source>Sending %1: %2 of %3 bytes (%4 %)</source>
        <translation>Enviando %1: %2 de %3 bytes (%4 %)</translation>
    </message>
    <message>
        <source>Sending %1: %2 bytes</source>
        <translation>Enviando %1: %2 bytes</translation>
    </message>
    <message>
        <source> - Esc stops</source>
        <translation> - Esc detiene</translation>
    </message>
    <message>
        <source>Port Open - %1</source>
        <translation>Puerto abierto - %1</translation>
    </message>
    <message>
        <source>no program is reading it</source>
        <translation>ningún programa la lee</translation>
    </message>
    <message>
        <source>the program reading it has closed it</source>
        <translation>el programa que la leía la ha cerrado</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>the program reading it does not keep up</source>
        <translation>el programa que la lee no da abasto</translation>
    </message>
    <message>
        <source> - what waited for the port was not sent</source>
        <translation> - lo que esperaba al puerto no se envió</translation>
    </message>
    <message>
        <source>Sending %1 - keys are not sent meanwhile; Esc stops it</source>
        <translation>Enviando %1 - mientras tanto no se envían las teclas; Esc lo detiene</translation>
    </message>
    <message>
        <source>Transmit time-out - character not sent</source>
        <translation>Timeout de transmisión - carácter no enviado</translation>
    </message>
    <message>
        <source>Sending %1 - a paste is not sent meanwhile; Esc stops it</source>
        <translation>Enviando %1 - mientras tanto no se envía lo pegado; Esc lo detiene</translation>
    </message>
    <message>
        <source>Sent %1: %2 bytes</source>
        <translation>%1 enviado: %2 bytes</translation>
    </message>
    <message>
        <source>Sending %1 stopped after %2 bytes: %3</source>
        <translation>Envío de %1 detenido tras %2 bytes: %3</translation>
    </message>
    <message>
        <source> - sending %1 stopped after %2 of %3 bytes</source>
        <translation> - envío de %1 detenido tras %2 de %3 bytes</translation>
    </message>
    <message>
        <source> - sending %1 stopped after %2 bytes</source>
        <translation> - envío de %1 detenido tras %2 bytes</translation>
    </message>
    <message>
        <source>a save to %1 is still going</source>
        <translation>todavía se está guardando en %1</translation>
    </message>
    <message>
        <source>%1 could not be changed - %2</source>
        <translation>No se pudo cambiar %1 - %2</translation>
    </message>
    <message>
        <source>the server did not switch it</source>
        <translation>el servidor no la conmutó</translation>
    </message>
    <message>
        <source>the server did not answer within %1 s</source>
        <translation>el servidor no respondió en %1 s</translation>
    </message>
</context>
<context>
    <name>testcmd</name>
    <message>
        <source>Test address must be 00 to 07</source>
        <translation>La dirección de prueba debe ser de 00 a 07</translation>
    </message>
    <message>
        <source>VORDA ports are tested with enable and disable</source>
        <translation>Los puertos VORDA se prueban activando y desactivando</translation>
    </message>
    <message>
        <source>Test address must be 00 to 3F</source>
        <translation>La dirección de prueba debe ser de 00 a 3F</translation>
    </message>
</context>
<context>
    <name>unitrecord</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>another program keeps it locked; try again</source>
        <translation>otro programa lo mantiene bloqueado; vuelva a intentarlo</translation>
    </message>
    <message>
        <source>Unable to read %1 (%2)</source>
        <translation>No se puede leer %1 (%2)</translation>
    </message>
    <message>
        <source>Unable to read %1 (%2): move it aside so that a new record can be kept</source>
        <translation>No se puede leer %1 (%2): muévalo a otro sitio para poder llevar un registro nuevo</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>1 line could not be read and was skipped</source>
        <translation>1 línea no se pudo leer y se omitió</translation>
    </message>
    <message>
        <source>%1 lines could not be read and were skipped</source>
        <translation>%1 líneas no se pudieron leer y se omitieron</translation>
    </message>
    <message>
        <source>the oldest %1 MB of the file were not read</source>
        <translation>no se leyeron los %1 MB más antiguos del archivo</translation>
    </message>
    <message>
        <source>note: address %1 was also set up at %2</source>
        <translation>nota: la dirección %1 también se configuró a las %2</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Baud</source>
        <translation>Baud</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paridad</translation>
    </message>
    <message>
        <source>Time-out</source>
        <translation>Espera</translation>
    </message>
    <message>
        <source>Attn</source>
        <translation>Aten.</translation>
    </message>
    <message>
        <source>Alt Mode</source>
        <translation>Modo alt.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detalle</translation>
    </message>
</context>
<context>
    <name>unitvalues</name>
    <message>
        <source>is not two hex digits (00 to FF)</source>
        <translation>no son dos dígitos hexadecimales (00 a FF)</translation>
    </message>
    <message>
        <source>is not one the units store: 2400, 4800, 9600, 14400, 19200, 28800, 38400, 57600 or 115200</source>
        <translation>no es una de las que guardan las unidades: 2400, 4800, 9600, 14400, 19200, 28800, 38400, 57600 o 115200</translation>
    </message>
    <message>
        <source>is not N (8 bit) or Y (9 bit)</source>
        <translation>no es N (8 bits) ni Y (9 bits)</translation>
    </message>
    <message>
        <source>is not a number of milliseconds from 0 to 65535</source>
        <translation>no es un número de milisegundos de 0 a 65535</translation>
    </message>
    <message>
        <source>is more than one character</source>
        <translation>tiene más de un carácter</translation>
    </message>
    <message>
        <source>is outside Latin-1; the units take one byte</source>
        <translation>está fuera de Latin-1; las unidades admiten un byte</translation>
    </message>
    <message>
        <source>is not Y or N</source>
        <translation>no es Y ni N</translation>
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
        <translation>%1 a las %2</translation>
    </message>
    <message>
        <source>Not sent to %1: %2</source>
        <translation>No enviado a %1: %2</translation>
    </message>
    <message>
        <source>Sent to %1: address %2, %3 baud, parity %4, time-out %5, attention %6</source>
        <translation>Enviado a %1: dirección %2, %3 baudios, paridad %4, timeout %5, atención %6</translation>
    </message>
    <message>
        <source>%1.%2 s</source>
        <translation>%1.%2 s</translation>
    </message>
</context>
</TS>
