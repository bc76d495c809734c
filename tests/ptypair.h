// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pseudo-terminal pair for serial tests: the program opens slavePath() as its port, the
// test plays the unit on the master side.
#include <cstdint>
#include <string>
#include <vector>

class PtyPair {
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool ok() const { return master_ >= 0; }
    const std::string& slavePath() const { return slavePath_; }
    int masterFd() const { return master_; }

    // Bytes the program wrote, read from the master side until `timeoutMs` passes with
    // nothing new (or `maxBytes` arrived).
    std::string readAvailable(int timeoutMs = 50, size_t maxBytes = SIZE_MAX);
    // Send bytes to the program as the unit would.
    void write(const std::string& bytes);
    // Close the master side, as a pulled USB adapter would.
    void closeMaster();
    // Close the kept slave descriptor too (after closeMaster: nothing of the pair is left).
    void dropSlave();
    // The kept slave descriptor: the line's settings as the kernel holds them.
    int slaveFd() const { return slaveKeep_; }
    // Write filler bytes into the slave side until the master's buffers take no more (the
    // master is not read meanwhile); returns how many went in.
    size_t fillToMaster(char filler);

private:
    int master_ = -1;
    int slaveKeep_ = -1; // keeps the slave side alive between the program's opens
    std::string slavePath_;
};
