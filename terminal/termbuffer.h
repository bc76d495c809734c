// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the terminal view holds: a bounded ring of shown lines with the direction (received or
// sent) of every character, and a bounded record of the raw bytes for the hex view. No
// widgets: the view paints from here, the tests read it directly.
#include <QString>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace terminal {

enum class Direction : std::uint8_t { Received, Sent };

// One stored line: Latin-1 characters (one byte each) and the columns where the direction
// flips, starting from `first`.
struct TermLine {
    std::string text;
    std::vector<std::uint32_t> flips;
    std::int64_t start = 0; // offset of the line's first character in the joined text
    Direction first = Direction::Received;
    bool continued = false; // goes on from the line before without a line end
    Direction directionAt(std::size_t column) const;
};

class TermBuffer {
public:
    // The newest `maxLines` lines are kept while they hold at most `maxChars` characters in
    // all; a line longer than `maxLineLength` goes on in a continued line.
    explicit TermBuffer(int maxLines = 100000, std::int64_t maxChars = 32 * 1024 * 1024,
                        int maxLineLength = 16384);

    // Received bytes: CR and NUL are dropped, LF ends the line, every other byte is one
    // character. `linePrefix` (a time stamp) starts every line whose first character is
    // received here.
    void appendReceived(const char* bytes, std::size_t n, const std::string& linePrefix = {});
    // Sent bytes as their echo: CR ends the line, an LF right after a sent CR adds nothing
    // (CR LF is one line end), another LF ends the line, BS takes back the last character
    // (or the last line end), every other byte is one character.
    void appendSent(const char* bytes, std::size_t n);
    void clear();

    // Lines are numbered from 0 since the buffer was made or cleared; the oldest are dropped.
    std::int64_t firstLine() const { return dropped_; }
    std::int64_t endLine() const { return dropped_ + static_cast<std::int64_t>(lines_.size()); }
    const TermLine& line(std::int64_t number) const;

    // The lines joined by line ends (none before a continued line): its length, the line that
    // holds an offset, and the text between two offsets. Offsets count from the oldest kept
    // line.
    std::int64_t charCount() const;
    std::int64_t lineAtOffset(std::int64_t offset) const;
    std::int64_t offsetOf(std::int64_t lineNumber, int column) const;
    QString text(std::int64_t from, std::int64_t to) const;

private:
    TermLine& openLine(Direction d, const std::string& prefix);
    void endLine(bool continued);
    void putChars(Direction d, const char* chars, std::size_t n, const std::string& prefix);
    void trim();

    std::deque<TermLine> lines_;
    std::int64_t dropped_ = 0;
    std::int64_t storedChars_ = 0;
    bool lastWasSentCr_ = false;
    int maxLines_;
    std::int64_t maxChars_;
    std::size_t maxLineLength_;
};

// The raw bytes of both directions for the hex view: the most recent `capacity` bytes (a
// multiple of 16) with their direction. Offsets count every byte since made or cleared.
class ByteRecord {
public:
    explicit ByteRecord(std::size_t capacity = 4 * 1024 * 1024);
    void append(Direction d, const char* bytes, std::size_t n);
    void clear();
    std::int64_t begin() const { return total_ > cap_ ? total_ - cap_ : 0; }
    std::int64_t end() const { return total_; }
    // Byte at an offset in [begin(), end()).
    unsigned char at(std::int64_t offset) const;
    Direction directionAt(std::int64_t offset) const;

private:
    std::vector<unsigned char> data_;
    std::vector<std::uint8_t> sentBits_;
    std::int64_t cap_;
    std::int64_t total_ = 0;
};

} // namespace terminal
