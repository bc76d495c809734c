// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the record of units in a thread of its own, newest first, for a window that must not
// wait on the file: the window takes what has been read so far whenever it likes. No widgets.
#include <QString>
#include <memory>
#include <vector>

#include "config/unitrecord.h"

class UnitRecordLoader {
public:
    // What was read since the last take().
    struct Batch {
        std::vector<unitrecord::Record> records; // newest first
        int skipped = 0;                         // lines that were no record, so far in all
        qint64 readBytes = 0;                    // of the file, from its end
        qint64 totalBytes = 0;                   // what will be read: at most `maxBytes`
        qint64 unreadBytes = 0;                  // older part not read (known once done)
        QString error;                           // the file could not be read
        bool done = false;                       // nothing more will come
    };
    // Starts reading `path` from its end; at most its last `maxBytes` are read.
    explicit UnitRecordLoader(const QString& path, qint64 maxBytes = 64 * 1024 * 1024);
    // Tells the reader to stop; never waits for it.
    ~UnitRecordLoader();
    UnitRecordLoader(const UnitRecordLoader&) = delete;
    UnitRecordLoader& operator=(const UnitRecordLoader&) = delete;

    // The records read since the last call (at most `maxRecords` of them, the rest stay for
    // the next call), and how far reading has come.
    Batch take(size_t maxRecords = 20000);

    struct Shared; // what the reading thread and the window both hold

private:
    std::shared_ptr<Shared> shared_;
};
