#include "app/inifile.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>

namespace {
bool load(const QString& path, CSimpleIniCaseA& ini) {
    ini.SetUnicode(false);
    ini.SetMultiKey(false);
    return ini.LoadFile(path.toLocal8Bit().constData()) >= 0;
}
} // namespace

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const {
    CSimpleIniCaseA ini;
    if (!load(path_, ini)) return def;
    const char* v = ini.GetValue(section.toLatin1().constData(), key.toLatin1().constData());
    return v ? QString::fromLocal8Bit(v) : def;
}

int IniFile::readInteger(const QString& section, const QString& key, int def) const {
    QString s = readString(section, key, QString()).trimmed();
    if (s.isEmpty()) return def;
    bool ok = false;
    int v;
    if (s.startsWith("0x", Qt::CaseInsensitive))
        v = static_cast<int>(s.mid(2).toUInt(&ok, 16));
    else if (s.startsWith('$'))
        v = static_cast<int>(s.mid(1).toUInt(&ok, 16));
    else
        v = s.toInt(&ok, 10);
    return ok ? v : def;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    CSimpleIniCaseA ini;
    load(path_, ini);
    ini.SetValue(section.toLatin1().constData(), key.toLatin1().constData(),
                 value.toLocal8Bit().constData());
    if (ini.SaveFile(path_.toLocal8Bit().constData()) < 0)
        throw IniWriteError(QString("Unable to write to %1").arg(path_).toStdString());
}

void IniFile::writeInteger(const QString& section, const QString& key, int value) {
    writeString(section, key, QString::number(value));
}

std::map<std::string, std::string> IniFile::readSection(const QString& section) const {
    std::map<std::string, std::string> out;
    CSimpleIniCaseA ini;
    if (!load(path_, ini)) return out;
    CSimpleIniCaseA::TNamesDepend keys;
    ini.GetAllKeys(section.toLatin1().constData(), keys);
    for (const auto& k : keys) {
        const char* v = ini.GetValue(section.toLatin1().constData(), k.pItem);
        if (v) out[k.pItem] = v;
    }
    return out;
}
