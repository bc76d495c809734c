#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes resources/jumpers.ui, the "Jumper Setup" page, with absolute geometry.

The design captions of the jumper boxes must match the installed captions of the tables in
jumpers/jumpertables.cpp (tests/test_jumpers.cpp checks this).
Run from the repository root: scripts/gen_jumpers_ui.py
"""
from xml.sax.saxutils import escape


class W:
    def __init__(self, cls, name, geom, children=(), items=(), **props):
        self.cls, self.name, self.geom = cls, name, geom
        self.children, self.items, self.props = list(children), list(items), props

    def xml(self, ind):
        p = '  ' * ind
        x, y, w, h = self.geom
        out = [f'{p}<widget class="{self.cls}" name="{self.name}">',
               f'{p}  <property name="geometry"><rect><x>{x}</x><y>{y}</y>'
               f'<width>{w}</width><height>{h}</height></rect></property>']
        for k, v in self.props.items():
            if isinstance(v, bool):
                out.append(f'{p}  <property name="{k}"><bool>{str(v).lower()}</bool></property>')
            else:
                out.append(f'{p}  <property name="{k}"><string>{escape(v)}</string></property>')
        for it in self.items:
            out.append(f'{p}  <item><property name="text"><string>{escape(it)}</string>'
                       '</property></item>')
        out += [c.xml(ind + 1) for c in self.children]
        out.append(f'{p}</widget>')
        return '\n'.join(out)


def label(name, text, x, y, w, h=16):
    return W('QLabel', name, (x, y, w, h), text=text)


def radio(name, text, x, y, w, checked=False):
    return W('QRadioButton', name, (x, y, w, 17), text=text, checked=checked)


def check(name, text, x, y, w, enabled=True):
    props = dict(text=text, checked=True)
    if not enabled:
        props['enabled'] = False
    return W('QCheckBox', name, (x, y, w, 17), **props)


def group(name, title, x, y, w, h, children):
    return W('QGroupBox', name, (x, y, w, h), children, title=title)


LEGEND = '* I = Jumper Installed ;  R = Jumper Removed'
MODEL_GEOM = (8, 46, 366, 511)
INNER_W = 354   # inner groups of a model group box
BOX_W = 338     # check boxes inside an inner group

# ---- VORDA ---------------------------------------------------------------------------------
vorda_special = [  # GroupBox10, top to bottom
    ('CheckBox42', 'J20 - INSTALLED NORMAL OPERATION'),
    ('CheckBox43', 'J21 - INSTALLED NO TIMEOUT ON PORT'),
    ('CheckBox44', 'J22 - INSTALLED KEEP ALIVE FUNCTION ENABLED'),
    ('VORDAJ23', 'J23 - INSTALLED HARDWARE PORT ENABLE'),
    ('VORDAJ26', 'J26 - INSTALLED FOR EXTERNAL ADDRESS J27-J34'),
    ('VORDAJ27', 'J27 - ADDRESS JUMPER INSTALLED ADDRESS +128'),
    ('VORDAJ28', 'J28 - ADDRESS JUMPER INSTALLED ADDRESS +64'),
    ('VORDAJ29', 'J29 - ADDRESS JUMPER INSTALLED ADDRESS +32'),
    ('VORDAJ30', 'J30 - ADDRESS JUMPER INSTALLED ADDRESS +16'),
    ('VORDAJ31', 'J31 - ADDRESS JUMPER INSTALLED ADDRESS +8'),
    ('VORDAJ32', 'J32 - ADDRESS JUMPER INSTALLED ADDRESS +4'),
    ('VORDAJ33', 'J33 - ADDRESS JUMPER INSTALLED ADDRESS +2'),
    ('VORDAJ34', 'J34 - ADDRESS JUMPER INSTALLED ADDRESS +1'),
]
altmode = check('VORDAALTMODE', 'S/W ALT-MODE - TIMEOUTS BEGIN WITH 1ST DATA', 8,
                19 + 18 * len(vorda_special), BOX_W)
altmode.props['toolTip'] = 'VORDA ONLY CONTACT VESTRANOR IF REQUIRED ON OTHER UNITS'

vorda = group('VORDAUnitType', ' VORDA SOFTWARE JUMPERS', *MODEL_GEOM, [
    group('GroupBox8', ' RS-422/485 Operational Jumper Settings ', 6, 16, INNER_W, 122, [
        radio('RadioButton14', '2 - WIRE', 10, 19, 110, checked=True),
        radio('RadioButton13', '4 - WIRE', 180, 19, 110),
        # The page opens with "2 - WIRE" selected: its captions.
        label('VORDAJ5', 'J5 - A POSITON', 14, 38, 150),
        label('VORDAJ6', 'J6 - B POSITON', 14, 54, 150),
        label('VORDAJ19', 'J19 - REMOVED', 14, 70, 150),
        label('VORDAJ20', 'J20 - REMOVED', 180, 38, 160),
        label('VORDAJ24', 'J24 - A POSITON', 180, 54, 160),
        label('VORDAJ25', 'J25 - B POSITON', 180, 70, 160),
        check('CheckBox41', 'CHx J1 - J4  (IIRR)* - COMPUTER MODE', 8, 87, BOX_W),
        label('Label93', LEGEND, 14, 104, 330),
    ]),
    group('GroupBox9', 'RS-485 NETWORK OPERATING SPEED', 6, 140, INNER_W, 88, [
        check('VORDAJ17', 'J17 - INSTALLED ', 8, 19, 160),
        check('VORDAJ18', 'J18 - INSTALLED ', 180, 19, 160),
        label('VORDAMODE', 'MODE: 38400 - 115.2k BAUD', 14, 38, 330),
        label('Label94', 'NOTE! SET TO MATCH INTERNAL EEPROM', 14, 54, 330),
        label('Label95', 'BAUD RATE SELECTION', 14, 70, 330),
    ]),
    group('GroupBox10', ' SPECIAL FUNCTION JUMPERS ', 6, 230, INNER_W, 23 + 18 * 14 + 2,
          [check(n, t, 8, 19 + 18 * i, BOX_W) for i, (n, t) in enumerate(vorda_special)]
          + [altmode]),
])

# ---- MERIDANT ------------------------------------------------------------------------------
meridant_special = [  # GroupBox19, top to bottom
    ('CheckBox1', 'J10 - INSTALLED NORMAL OPERATION', True),
    ('CheckBox3', 'J11 - INSTALLED NO TIMEOUT ON PORT', True),
    ('CheckBox4', 'J12 - INSTALLED KEEP ALIVE FUNCTION ENABLED', True),
    ('CheckBox5', 'J13 - INSTALLED NO INITIALIZATION OF MODEM', True),
    ('CheckBox6', 'J14 - INSTALLED BAUD RATE SET BY EEPROM ', True),
    ('CheckBox8', 'J15 - INSTALLED BAUD RATE RESET DISABLED', True),
    ('CheckBox7', 'J16 - INSTALLED 3 CHARACTER PORT COMMAND', True),
    ('CheckBox9', 'J17 - RESERVED', True),  # reserved, yet its check mark toggles
    ('CheckBox10', 'J18 - INSTALLED FOR EXTERNAL ADDRESS J19-J21', True),
    ('CheckBox11', 'J19 - ADDRESS JUMPER INSTALLED ADDRESS +4', True),
    ('CheckBox12', 'J20 - ADDRESS JUMPER INSTALLED ADDRESS +2', True),
    ('CheckBox13', 'J21 - ADDRESS JUMPER INSTALLED ADDRESS +1', True),
]
meridant = group('MERIDANTUnitType', ' MERIDANT SOFTWARE JUMPERS', *MODEL_GEOM, [
    group('GroupBox18', 'Common RS-232 (Computer/Modem) Settings  ', 6, 16, INNER_W, 80, [
        radio('RadioButton5', 'Computer Mode', 10, 19, 130, checked=True),
        radio('RadioButton6', 'Modem Mode', 180, 19, 130),
        label('J1O', 'J1 - INSTALLED', 14, 39, 110),
        label('J2O', 'J2 - INSTALLED', 14, 57, 110),
        label('J3O', 'J3 - REMOVED', 130, 39, 100),
        label('J4O', 'J4 - REMOVED', 130, 57, 100),
        label('MERIDANTJ6B', 'J6 - B POSITION', 236, 39, 110),
        label('MERIDANTJ7B', 'J7 - B POSITION', 236, 57, 110),
    ]),
    group('GroupBox17', 'Optional Modem Jumper Configuration  ', 6, 100, INNER_W, 114, [
        label('MERIDANTMCUSelect', 'Modem - MCU Select', 14, 20, 150),
        label('MERIDANTJ6A', 'J6 - A POSITION', 14, 38, 150),
        label('MERIDANTJ7A', 'J7 - A POSITION', 14, 56, 150),
        label('MERIDANTModemJ1_4', 'MODEM J1 - J4 ', 180, 20, 160),
        label('MERIDANTMJ1', 'MJ1 - REMOVED', 180, 38, 160),
        label('MERIDANTMJ2', 'MJ2 - REMOVED', 180, 56, 160),
        label('MERIDANTMJ3', 'MJ3 - INSTALLED', 180, 74, 160),
        label('MERIDANTMJ4', 'MJ4 - INSTALLED', 180, 92, 160),
    ]),
    group('GroupBox19', 'MERIDANT Special Function Jumpers  ', 6, 218, INNER_W, 40 + 20 * 12,
          [label('Label7', 'Checked Box Indicates Installed Jumper', 14, 20, 330)]
          + [check(n, t, 8, 38 + 20 * i, BOX_W, e)
             for i, (n, t, e) in enumerate(meridant_special)]),
])

# ---- BELTRO and QUORDA ---------------------------------------------------------------------
shared = [  # BELTRO box, QUORDA box, design caption (BELTRO, QUORDA when they differ)
    ('CheckBox15', 'QUORDAJ1_4', 'CHx J1 - J4  (IIRR)* - COMPUTER MODE'),
    ('CheckBox18', 'QUORDAJ7', 'J7 - INSTALLED NORMAL OPERATION'),
    ('CheckBox19', 'QUORDAJ8', 'J8 - INSTALLED NO TIMEOUT ON PORT'),
    ('CheckBox20', 'QUORDAJ9', 'J9 - INSTALLED KEEP ALIVE FUNCTION ENABLED'),
    ('CheckBox21', 'QUORDAJ10', 'J10 - INSTALLED BAUD RATE SET BY EEPROM'),
    ('CheckBox22', 'QUORDAJ11', 'J11 - INSTALLED 3 CHARACTER PORT COMMAND'),
    ('CheckBox23', 'QUORDAJ12', 'J12 - INSTALLED ATTENTION CHARACTER ENABLE'),
    ('CheckBox24', 'QUORDAJ13', 'J13 - INSTALLED DISABLE BROADCAST COMMAND'),
    ('CheckBox25', 'QUORDAJ14', 'J14 - RESERVED'),
    ('CheckBox26', 'QUORDAJ15', 'J15 - INSTALLED FOR EXTERNAL ADDRESS J17-J22'),
    ('CheckBox27', 'QUORDAJ16', 'J16 - RESERVED'),
    ('CheckBox28', 'QUORDAJ17', 'J17 - ADDRESS JUMPER INSTALLED ADDRESS +128'),
    ('CheckBox29', 'QUORDAJ18', 'J18 - ADDRESS JUMPER INSTALLED ADDRESS +64'),
    ('CheckBox30', 'QUORDAJ19', 'J19 - ADDRESS JUMPER INSTALLED ADDRESS +32'),
    ('CheckBox31', 'QUORDAJ20', 'J20 - ADDRESS JUMPER INSTALLED ADDRESS +16'),
    ('CheckBox32', 'QUORDAJ21', 'J21 - ADDRESS JUMPER INSTALLED ADDRESS +8'),
    ('CheckBox33', 'QUORDAJ22', 'J22 - ADDRESS JUMPER INSTALLED ADDRESS +4'),
    ('CheckBox34', 'CheckBox16', 'J23 - RESERVED'),
    ('CheckBox35', 'CheckBox17', 'J24 - RESERVED'),
    ('CheckBox36', 'QUORDAJ25', 'J25 - INSTALLED HARDWARE ENABLE CHANNEL 1'),
    ('CheckBox37', 'QUORDAJ26', 'J26 - INSTALLED HARDWARE ENABLE CHANNEL 2'),
    ('CheckBox38', 'QUORDAJ27', 'J27 - INSTALLED HARDWARE ENABLE CHANNEL 3'),
    ('CheckBox39', 'QUORDAJ28', ('J28 - RESERVED', 'J28 - INSTALLED HARDWARE ENABLE CHANNEL 4')),
    ('CheckBox40', 'QUORDAJ29', 'J29 - RESERVED'),
]


def column_model(name, title, which, legend_name):
    boxes = []
    for i, row in enumerate(shared):
        caption = row[2] if isinstance(row[2], str) else row[2][which]
        boxes.append(check(row[which], caption, 8, 19 + 19 * i, INNER_W,
                           enabled=not caption.endswith('RESERVED')))
    return group(name, title, *MODEL_GEOM,
                 boxes + [label(legend_name, LEGEND, 14, 19 + 19 * len(shared) + 5, 340)])


beltro = column_model('BELTROUnitType', ' BELTRO SOFTWARE JUMPERS', 0, 'BELTROLegend')
quorda = column_model('QUORDAUnitType', ' QUORDA SOFTWARE JUMPERS ', 1, 'QUORDALegend')

page = W('QWidget', 'POper', (0, 0, 413, 587), [
    group('GroupBox15', ' "KOV" Operating Mode Jumper Setting Wizard  ', 11, 4, 382, 565, [
        label('Label22', 'SELECT UNIT', 12, 22, 80, 13),
        W('QComboBox', 'UnitType', (96, 18, 150, 21),
          items=['VORDA', 'MERIDANT', 'BELTRO ', 'QUORDA ']),
        vorda, meridant, beltro, quorda,
    ]),
])

with open('resources/jumpers.ui', 'w') as f:
    f.write('<?xml version="1.0" encoding="UTF-8"?>\n<ui version="4.0">\n'
            ' <class>JumperPage</class>\n' + page.xml(1) + '\n <resources/>\n <connections/>\n</ui>\n')
