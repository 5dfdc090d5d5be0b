// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#pragma once

#include <stdexcept>
#include <string>

// The failures the core raises. Each carries only its message; the GUI's one guard shows it.

// A file could not be read or written; the message is the system's text for the cause.
class EInOutError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// An index or a capacity of a list was exceeded ("List index out of bounds").
class EListError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A value could not be turned into a date ("Invalid argument to date encode").
class EConvertError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// An INI file could not be written ("Unable to write to <file>").
class EIniFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char *ListIndexOutOfBounds = "List index out of bounds";
inline constexpr const char *InvalidDateEncode = "Invalid argument to date encode";
