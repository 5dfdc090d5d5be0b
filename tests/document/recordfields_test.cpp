// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "fields/recordfields.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

// Checks how single fields of a zeroed record turn into display text and titles. Each case finds
// its field by key in RecordFields, takes that field's bytes from the record with FieldBytes and
// compares what FieldValueString makes of them.
const TRecordField &FieldNamed(const std::string &Name)
{
    for (const TRecordField &Field : RecordFields)
        if (Field.Key == Name)
            return Field;
    throw std::runtime_error("no field " + Name);
}

TEST(RecordFields, ValuesAsAPersonReadsThem)
{
    TUserRecord Record;
    std::memset(&Record, 0, sizeof Record);
    Record.Emulation = -1;
    Record.Security = 65535;
    // Guest holds 2 yet is expected to read "1", so its stored byte is not printed as a plain
    // number.
    Record.Guest = 2;
    Record.Flags.Assign("AB");
    // Only the second byte is set; "00 ff" shows that zero bytes are printed too.
    Record.Reserved1[1] = '\xff';
    Record.Password.Assign("secret");
    Record.TotalTime = -2019;
    struct TCase
    {
        const char *Field;
        const char *Text;
    };
    for (const TCase &Case :
         {TCase {"Emulation", "-1"}, TCase {"Security", "65535"}, TCase {"Guest", "1"},
          TCase {"Flags", "AB"}, TCase {"Reserved1", "00 ff"}, TCase {"Password", "******"},
          TCase {"TotalTime", "-2019"}, TCase {"NoCalls", "0"}}) {
        const TRecordField &Field = FieldNamed(Case.Field);
        EXPECT_EQ(FieldValueString(FieldBytes(Record, Field), Field), Case.Text) << Case.Field;
    }
    EXPECT_EQ(FieldTitle(FieldNamed("NoCalls")), "Calls");
    EXPECT_EQ(FieldTitle(FieldNamed("Reserved2")), "Reserved2");
}

} // namespace
