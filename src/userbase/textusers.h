// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <string>

#include "userbase/users.h"

// The user list read from and written to the text user file: an INI file with the section
// "Info" (key "UsersCount") and one section "User0", "User1", ... per user, one key per record
// field. Six text fields of each user are in the OEM code page in the file. A text the file
// could not give back as it is (line breaks, CR, NUL, blanks at its ends) is written between
// double quotes with \\, \r, \n and \0 escapes; a Comment's further lines go into the keys
// "Comment2", "Comment3", ...
class TTextUsers final : public TUsers
{
public:
    bool IsTextFormat() const override { return true; }
    // With Document.HasFileName false only empties the list. A missing or unreadable file
    // shows "Error while opening the file <name>" and leaves an empty list named "<No Name>";
    // on success the document state stays as it was. Missing keys take their defaults.
    void LoadFromFile(const std::string &FileName, TDocumentState &Document) override;
    // Writes "Info" and one section per user into the file, keeping every other section and
    // key of it; EIniFileError "Unable to write to <file>" on failure, the file then unchanged.
    void SaveToFile(const std::string &FileName) override;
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
