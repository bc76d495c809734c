#pragma once
// The settings file: an INI file read and written one key at a time. Every operation names
// the file afresh; nothing is cached. A failed write throws IniWriteError.
#include <QString>
#include <map>
#include <stdexcept>
#include <string>

class IniWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IniFile {
public:
    explicit IniFile(QString path = QString()) : path_(std::move(path)) {}
    void setPath(const QString& p) { path_ = p; }
    const QString& path() const { return path_; }

    QString readString(const QString& section, const QString& key, const QString& def) const;
    // Decimal, or hexadecimal after "0x" or "$"; a text that is not a number gives `def`.
    int readInteger(const QString& section, const QString& key, int def) const;
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    // All keys of a section, names as written in the file.
    std::map<std::string, std::string> readSection(const QString& section) const;

private:
    QString path_;
};
