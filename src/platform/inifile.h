// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An INI file with the semantics of the old system's profile functions, because the options
// file and the text user file are also read by other tools and edited by hand:
// - sections and keys are matched without regard to (ASCII) letter case; the first section
//   and the first key of a name win;
// - spaces and tabs around keys and values are ignored;
// - lines that are neither "[section]" nor "key=value" (comments, blank or broken lines) are
//   kept as they are;
// - a text is read up to 255 characters; integers are decimal or "0x" hexadecimal;
// - a write changes only the line of its key, adds a missing key after the last key of its
//   section and a missing section at the end of the file; every other line stays as it was.
//
// Opening reads nothing. The file is parsed once, at the first read or write, and written
// once, by UpdateFile, through the safe replacement of safefile.h. Values are bytes: the INI
// layer converts no character set. A written name or value ends at its first CR, LF or NUL, so
// that no write adds lines. A missing file reads as empty; a file that exists but cannot be
// read gives the defaults and is never overwritten.
class TIniFile
{
public:
    explicit TIniFile(std::string FileName);
    ~TIniFile();
    TIniFile(const TIniFile &) = delete;
    TIniFile &operator=(const TIniFile &) = delete;

    const std::string &FileName() const { return FileName_; }

    // Reads are const: the file is parsed at the first of them and kept.
    std::string ReadString(std::string_view Section, std::string_view Key,
                           std::string_view Default) const;
    // Decimal with an optional sign, or "0x"/"0X" and up to eight hex digits (taken as a 32-bit
    // pattern); an empty value, any other text or a decimal outside 32 bits gives Default.
    std::int32_t ReadInteger(std::string_view Section, std::string_view Key,
                             std::int32_t Default) const;
    // An integer read with the default 1 or 0; any non-zero value is true.
    bool ReadBool(std::string_view Section, std::string_view Key, bool Default) const;
    bool SectionExists(std::string_view Section) const;
    // The name of every section, in file order, each as spelled in the file (a name repeated
    // in the file is listed once, the first time).
    std::vector<std::string> SectionNames() const;
    bool ValueExists(std::string_view Section, std::string_view Key) const;

    void WriteString(std::string_view Section, std::string_view Key, std::string_view Value);
    void WriteInteger(std::string_view Section, std::string_view Key, std::int32_t Value);
    void WriteBool(std::string_view Section, std::string_view Key, bool Value);
    // Removes every section of that name with all its lines.
    void EraseSection(std::string_view Section);
    // Removes every line of that key from the section reads and writes use; nothing when the
    // key is missing.
    void DeleteKey(std::string_view Section, std::string_view Key);

    // A writer about to add sections of about Bytes bytes of text at the end says so, so that
    // their text is not copied as it grows. Changes nothing else.
    void ExpectAppend(std::size_t Bytes);

    // Writes the changes, if any, to the file. Throws EIniFileError "Unable to write to <file>"
    // when the file cannot be written; the file is then left as it was.
    void UpdateFile();

private:
    friend struct TIniFileAccess;
    struct TDocument;
    TDocument &Document() const;
    // The document with every line parsed, for what is not a plain write.
    TDocument &Settled() const;

    std::string FileName_;
    mutable std::unique_ptr<TDocument> Document_; // made at the first read or write
};

// The reads of TIniFile over a file read once, for a reader of thousands of sections: it keeps
// the file's text and an entry per section, and the keys of the section read last only,
// instead of a record per line and a key table per section. Every read gives exactly what the
// same read of a TIniFile of that file gives; reads that walk sections and keys in file order
// are the fast ones.
class TIniFileReader
{
public:
    explicit TIniFileReader(const std::string &FileName);
    ~TIniFileReader();
    TIniFileReader(const TIniFileReader &) = delete;
    TIniFileReader &operator=(const TIniFileReader &) = delete;

    std::string ReadString(std::string_view Section, std::string_view Key,
                           std::string_view Default) const;
    // The text ReadString gives, without a copy, or nothing for a missing key; it lives as long
    // as the reader.
    std::optional<std::string_view> ReadValue(std::string_view Section, std::string_view Key) const;
    std::int32_t ReadInteger(std::string_view Section, std::string_view Key,
                             std::int32_t Default) const;
    bool ReadBool(std::string_view Section, std::string_view Key, bool Default) const;
    std::vector<std::string> SectionNames() const;
    bool ValueExists(std::string_view Section, std::string_view Key) const;

private:
    friend struct TIniFileAccess;
    struct TState;
    std::unique_ptr<TState> State_;
};
