// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal/termbuffer.h"

#include <algorithm>
#include <cstring>

namespace terminal {

namespace {
Direction other(Direction d) {
    return d == Direction::Received ? Direction::Sent : Direction::Received;
}
// `flips` holds the columns where the direction changes, counted from `first`: after an odd number
// of changes the line ends in the other direction.
Direction lastDirection(const TermLine& l) {
    return l.flips.size() % 2 ? other(l.first) : l.first;
}
} // namespace

// Counts the changes at or before `column`, which needs `flips` in ascending order. With first =
// Received and flips {5, 9}, column 4 is Received, 5 to 8 are Sent, and 9 onwards is Received
// again.
Direction TermLine::directionAt(std::size_t column) const {
    const auto past = std::upper_bound(flips.begin(), flips.end(), column) - flips.begin();
    return past % 2 ? other(first) : first;
}

TermBuffer::TermBuffer(int maxLines, std::int64_t maxChars, int maxLineLength)
    : maxLines_(std::max(1, maxLines)), maxChars_(maxChars),
      maxLineLength_(static_cast<std::size_t>(std::max(1, maxLineLength))) {
    // There is at least one line from here on, the last being the one still written to. The other
    // methods use lines_.back() and lines_.front() without checking.
    lines_.emplace_back();
}

// Line numbering starts again at 0, so a number kept from before the call no longer names the same
// line.
void TermBuffer::clear() {
    lines_.clear();
    lines_.emplace_back();
    dropped_ = 0;
    storedChars_ = 0;
    lastWasSentCr_ = false;
}

// `number` counts the lines dropped from the front too, so it keeps naming the same line while old
// ones go. It isn't checked: it must lie from firstLine() to endLine() - 1.
const TermLine& TermBuffer::line(std::int64_t number) const {
    return lines_[static_cast<std::size_t>(number - dropped_)];
}

// Prepares the last line for characters of direction `d`. An empty line takes that direction as
// its first; one with text gets a flip at the column where the next character will land. The
// prefix goes only before received text at the start of a line that doesn't continue another, and
// it counts as stored text.
TermLine& TermBuffer::openLine(Direction d, const std::string& prefix) {
    TermLine& l = lines_.back();
    if (l.text.empty()) {
        l.first = d;
        l.flips.clear();
        if (!prefix.empty() && d == Direction::Received && !l.continued) {
            l.text = prefix;
            storedChars_ += static_cast<std::int64_t>(prefix.size());
        }
    } else if (lastDirection(l) != d) {
        l.flips.push_back(static_cast<std::uint32_t>(l.text.size()));
    }
    return l;
}

void TermBuffer::endLine(bool continued) {
    TermLine& last = lines_.back();
    if (last.text.capacity() > last.text.size() + 16) last.text.shrink_to_fit();
    TermLine next;
    // `start` is the line's offset in the running text, where a real line end takes one position
    // and a wrap none. After a line starting at 100 with 20 characters, the next starts at 121, or
    // at 120 when continued.
    next.start = last.start + static_cast<std::int64_t>(last.text.size()) + (continued ? 0 : 1);
    next.continued = continued;
    lines_.push_back(std::move(next));
    trim();
}

// Drops the oldest lines until both limits hold, but never the last line, which is still being
// written. dropped_ rises with each one, so the remaining lines keep their numbers.
void TermBuffer::trim() {
    while (lines_.size() > 1 &&
           (lines_.size() > static_cast<std::size_t>(maxLines_) || storedChars_ > maxChars_)) {
        storedChars_ -= static_cast<std::int64_t>(lines_.front().text.size());
        lines_.pop_front();
        ++dropped_;
    }
}

void TermBuffer::putChars(Direction d, const char* chars, std::size_t n,
                          const std::string& prefix) {
    while (n > 0) {
        // Fetched anew on each turn, because endLine() adds a line and may drop old ones.
        TermLine& l = openLine(d, prefix);
        // A full line is wrapped only when another character comes, so text of exactly the maximum
        // length followed by a line end leaves no empty line between. With a maximum of 80, 200
        // characters on an empty line give 80, 80 and 40, the last two continued.
        if (l.text.size() >= maxLineLength_) {
            endLine(true);
            continue;
        }
        const std::size_t take = std::min(n, maxLineLength_ - l.text.size());
        l.text.append(chars, take);
        storedChars_ += static_cast<std::int64_t>(take);
        chars += take;
        n -= take;
    }
    // endLine() trims by itself; this covers text that grew within the last line.
    if (storedChars_ > maxChars_) trim();
}

// Only LF ends a line; CR and NUL are left out. A line may arrive over several calls, since the
// last line stays open between them.
void TermBuffer::appendReceived(const char* bytes, std::size_t n, const std::string& linePrefix) {
    // Received data separates a sent CR from a later sent LF, which then ends a line of its own.
    lastWasSentCr_ = false;
    std::size_t i = 0;
    while (i < n) {
        std::size_t j = i;
        while (j < n && bytes[j] != '\n' && bytes[j] != '\r' && bytes[j] != '\0')
            ++j;
        if (j > i) putChars(Direction::Received, bytes + i, j - i, linePrefix);
        if (j < n && bytes[j] == '\n') {
            // An empty received line still gets its time stamp.
            if (lines_.back().text.empty() && !linePrefix.empty())
                openLine(Direction::Received, linePrefix);
            endLine(false);
        }
        i = j + 1;
    }
}

void TermBuffer::appendSent(const char* bytes, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        const char c = bytes[i];
        const bool afterCr = lastWasSentCr_;
        // Kept between calls, so a CR ending one call and an LF starting the next still make one
        // line end.
        lastWasSentCr_ = c == '\r';
        if (c == '\r') {
            endLine(false);
        } else if (c == '\n') {
            if (!afterCr) endLine(false);
        } else if (c == '\b') {
            // Removes the last character whichever direction it came from. On an empty line that
            // follows a real line end it takes that line end back, so writing goes on in the line
            // before; an empty continued line stays.
            TermLine& l = lines_.back();
            if (!l.text.empty()) {
                l.text.pop_back();
                --storedChars_;
                // A change of direction at the removed character's column goes with it; otherwise
                // the next character would be given the wrong direction.
                if (!l.flips.empty() && l.flips.back() >= l.text.size()) l.flips.pop_back();
            } else if (lines_.size() > 1 && !l.continued) {
                lines_.pop_back();
            }
        } else {
            std::size_t j = i;
            while (j + 1 < n && bytes[j + 1] != '\r' && bytes[j + 1] != '\n' &&
                   bytes[j + 1] != '\b')
                ++j;
            putChars(Direction::Sent, bytes + i, j - i + 1, {});
            i = j;
        }
    }
}

// Counts one position for each line end between kept lines, which storedChars_ doesn't: "ab" and
// "cd" make 5 here and 4 there.
std::int64_t TermBuffer::charCount() const {
    const TermLine& last = lines_.back();
    return last.start + static_cast<std::int64_t>(last.text.size()) - lines_.front().start;
}

// Finds the first line starting after the offset and steps back one. With "ab" and "cd" starting
// at 0 and 3, offset 2, the line end, belongs to the first line. Offsets outside the text give the
// first or last line.
std::int64_t TermBuffer::lineAtOffset(std::int64_t offset) const {
    const std::int64_t abs = offset + lines_.front().start;
    auto it = std::upper_bound(lines_.begin(), lines_.end(), abs,
                               [](std::int64_t v, const TermLine& l) { return v < l.start; });
    if (it != lines_.begin()) --it;
    return dropped_ + (it - lines_.begin());
}

std::int64_t TermBuffer::offsetOf(std::int64_t lineNumber, int column) const {
    lineNumber = std::clamp(lineNumber, firstLine(), endLine() - 1);
    const TermLine& l = line(lineNumber);
    column = std::clamp(column, 0, static_cast<int>(l.text.size()));
    return l.start - lines_.front().start + column;
}

// Offsets count from the first kept line, as in charCount(), and `to` is exclusive. From "ab" and
// "cd", the range 1 to 4 gives "b", a line end and "c".
QString TermBuffer::text(std::int64_t from, std::int64_t to) const {
    from = std::clamp<std::int64_t>(from, 0, charCount());
    to = std::clamp<std::int64_t>(to, from, charCount());
    QString out;
    out.reserve(static_cast<qsizetype>(to - from));
    const std::int64_t base = lines_.front().start;
    for (std::int64_t n = lineAtOffset(from); n < endLine(); ++n) {
        const TermLine& l = line(n);
        const std::int64_t s = l.start - base;
        // A line end sits just before each line that does not go on from the one before.
        const bool lineEnd = n > firstLine() && !l.continued;
        if (lineEnd && s - 1 >= to) break;
        if (!lineEnd && s >= to) break;
        if (lineEnd && s - 1 >= from) out.append(QLatin1Char('\n'));
        const std::int64_t a = std::max<std::int64_t>(from, s) - s;
        const std::int64_t b =
            std::min<std::int64_t>(to, s + static_cast<std::int64_t>(l.text.size())) - s;
        // Latin-1 turns each stored byte into exactly one character, which keeps offsets in the
        // result equal to offsets in the buffer.
        if (b > a) out.append(QLatin1String(l.text.data() + a, static_cast<qsizetype>(b - a)));
    }
    return out;
}

// A ring of bytes with one direction bit for each. The capacity is rounded down to a multiple of
// 16, at least 16 (100 becomes 96), so the bits fill whole bytes and the ring wraps on a byte
// boundary of the bit array.
ByteRecord::ByteRecord(std::size_t capacity)
    : data_(std::max<std::size_t>(16, capacity / 16 * 16)), sentBits_(data_.size() / 8),
      cap_(static_cast<std::int64_t>(data_.size())) {}

void ByteRecord::clear() {
    total_ = 0;
}

void ByteRecord::append(Direction d, const char* bytes, std::size_t n) {
    // Only the last cap_ bytes can be kept, but total_ counts the skipped ones too, so offsets
    // stay true. With a capacity of 16, 20 bytes into an empty record first move total_ to 4; the
    // last 16 then go to positions 4 to 15 and 0 to 3.
    if (static_cast<std::int64_t>(n) > cap_) {
        total_ += static_cast<std::int64_t>(n) - cap_;
        bytes += n - static_cast<std::size_t>(cap_);
        n = static_cast<std::size_t>(cap_);
    }
    while (n > 0) {
        const auto pos = static_cast<std::size_t>(total_ % cap_);
        const std::size_t take = std::min(n, data_.size() - pos);
        std::memcpy(data_.data() + pos, bytes, take);
        // Direction bits: whole bytes of the bit array where possible.
        std::size_t k = pos;
        const std::size_t stop = pos + take;
        const std::uint8_t fill = d == Direction::Sent ? 0xFF : 0x00;
        // Single bits up to the next byte boundary, then whole bytes, then the remaining bits. For
        // positions 5 to 24 that is bits 5 to 7, bytes 1 and 2, and bit 24.
        for (; k < stop && k % 8; ++k)
            sentBits_[k / 8] = static_cast<std::uint8_t>(d == Direction::Sent
                                                             ? sentBits_[k / 8] | (1u << (k % 8))
                                                             : sentBits_[k / 8] & ~(1u << (k % 8)));
        if (stop - k >= 8) {
            std::memset(sentBits_.data() + k / 8, fill, (stop - k) / 8);
            k += (stop - k) / 8 * 8;
        }
        for (; k < stop; ++k)
            sentBits_[k / 8] = static_cast<std::uint8_t>(d == Direction::Sent
                                                             ? sentBits_[k / 8] | (1u << (k % 8))
                                                             : sentBits_[k / 8] & ~(1u << (k % 8)));
        total_ += static_cast<std::int64_t>(take);
        bytes += take;
        n -= take;
    }
}

// `offset` counts from the first byte since clear(). It isn't checked: only the last cap_ bytes
// before total_ are held, and an older offset reads the newer byte that took its place.
unsigned char ByteRecord::at(std::int64_t offset) const {
    return data_[static_cast<std::size_t>(offset % cap_)];
}

Direction ByteRecord::directionAt(std::int64_t offset) const {
    const auto k = static_cast<std::size_t>(offset % cap_);
    return (sentBits_[k / 8] >> (k % 8)) & 1 ? Direction::Sent : Direction::Received;
}

} // namespace terminal
