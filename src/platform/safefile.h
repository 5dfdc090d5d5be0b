// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <string>
#include <string_view>

// Replaces the file Path with Data without ever leaving a half-written file: the data go to a
// new file in the same directory, are flushed to disk, and only then renamed over Path, which
// keeps its permission bits. On any failure the new file is removed, Path stays byte for byte
// as it was, and EInOutError carries the system's message.
void ReplaceFileContents(const std::string &Path, std::string_view Data);

// Reads the whole regular file Path. Throws EInOutError for a missing file, a directory, a
// FIFO, a device or a read error; never blocks on a special file.
std::string ReadWholeFile(const std::string &Path);
