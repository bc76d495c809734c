// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// kovsim's state file on disk: read only when it is a small regular file, written through a
// temporary file of its own in the same folder. No Qt.
#include <cstddef>
#include <optional>
#include <string>
#include <variant>

#include "sim/kovdecoder.h"

namespace kov {

// A state file is a few short lines; anything larger is not one.
constexpr std::size_t kStateFileMaxBytes = 4096;

// The parameters kept in `path`; nothing when no file is there. The message (naming the
// path) when it is not a regular file (a FIFO, a device), is larger than kStateFileMaxBytes,
// cannot be read, or is not a complete state. Never waits on a FIFO or a device.
std::variant<std::optional<Stored>, std::string> readStateFile(const std::string& path);
// Replaces `path` with `s`: written to a new file made in the same folder (a name nobody
// could plant a link at), then renamed over it. Empty on success, else the message; the
// temporary file never stays behind.
std::string writeStateFile(const std::string& path, const Stored& s);

} // namespace kov
