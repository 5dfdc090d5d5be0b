// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "userbase/users.h"

// The user list read from and written to the text user file: an INI file with the section
// "Info" (key "UsersCount") and one section "User0", "User1", ... per user, one key per record
// field. Six text fields of each user are in the OEM code page in the file. A text the file
// could not give back as it is (line breaks, CR, NUL, blanks at its ends) is written between
// double quotes with \\, \r, \n and \0 escapes; a Comment's further lines go into the keys
// "Comment2", "Comment3", ...

// A user section, or a run of them, that a read took no user from.
struct TTextUserDrop
{
    std::int64_t First = 0; // the number of the (first) section
    std::string Sections; // "User3", or "User3 to User9" for a run of missing ones
    std::string Name; // ANSI, as the list would hold it; empty for a missing section
    std::string Reason;
};

// What a reporting read left out, for a caller that must not lose users without a word.
struct TTextReadReport
{
    bool HasCount = false; // "Info" has a "UsersCount" key
    std::vector<TTextUserDrop> Dropped; // by section number
    std::string Failure; // why the file was refused as a whole; empty when it was read
};

class TTextUsers final : public TUsers
{
public:
    bool IsTextFormat() const override { return true; }
    // With Document.HasFileName false only empties the list. A missing or unreadable file
    // shows "Error while opening the file <name>" and leaves an empty list named "<No Name>";
    // on success the document state stays as it was. Missing keys take their defaults.
    void LoadFromFile(const std::string &FileName, TDocumentState &Document) override;
    // The same read with every section that gives no user reported: a repeated name, a
    // section below UsersCount that the file lacks (which then gives no user, where the read
    // above takes it for an empty one), every section when UsersCount is no number of users
    // (not a 32-bit integer, or negative). Sections beyond a valid UsersCount are a shorter
    // save's leftovers and are not reported. On failure Report.Failure says why.
    void LoadFromFile(const std::string &FileName, TDocumentState &Document,
                      TTextReadReport &Report);
    // Writes "Info" and one section per user into the file, keeping every other section and
    // key of it; EIniFileError "Unable to write to <file>" on failure, the file then unchanged.
    void SaveToFile(const std::string &FileName) override;

private:
    void Read(const std::string &FileName, TDocumentState &Document, TTextReadReport *Report);
    void Failed(const std::string &FileName, TDocumentState &Document, TTextReadReport *Report,
                const std::string &Why);
};

// The name under which FileName exists when letter case is ignored: FileName itself when it
// exists or when no entry of its directory matches it case-insensitively (ASCII), else the
// first matching entry in directory order.
std::string FindFileNoCase(const std::string &FileName);

// The main window's text file operations. SaveUsersAsText writes copies of all of Users,
// which stays unchanged; write failures propagate. ReadUsersFromText replaces the content of
// Users with the users of the file, reporting failures as LoadFromFile does.
void SaveUsersAsText(const TUsers &Users, const std::string &FileName);
void ReadUsersFromText(TUsers &Users, const std::string &FileName, TDocumentState &Document);
