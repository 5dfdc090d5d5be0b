// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// Parses arbitrary bytes as an INI text, runs reads, writes, key deletions and erases chosen by
// the last bytes of the input, and checks that the text survives unchanged until written and
// that memory always agrees with a fresh parse of the rendered text; the reader of the same
// text must read what the document reads.
#include "platform/inifile.h"
#include "platform/inifile_internal.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

namespace {

using namespace std::string_view_literals;

// The first eight read back exactly what is written; the others are names no header or key
// line can hold as given.
constexpr std::string_view Names[]
    = {"S"sv,  "s"sv,   "k"sv,   "K"sv,  "User0"sv, "Name"sv, "a"sv,    "b"sv,
       " a"sv, "a]b"sv, "k=x"sv, ";c"sv, "[x"sv,    ""sv,     "a\nb"sv, "\0"sv};
constexpr std::size_t WellFormedNames = 8;

void Check(bool Condition)
{
    if (!Condition)
        std::abort();
}

bool IsBlank(char C)
{
    return C == ' ' || C == '\t';
}

// What a read gives back after a write of Value.
std::string ReadBack(std::string_view Value)
{
    const std::size_t Break = Value.find_first_of("\r\n\0"sv);
    if (Break != std::string_view::npos)
        Value = Value.substr(0, Break);
    while (!Value.empty() && IsBlank(Value.front()))
        Value.remove_prefix(1);
    while (!Value.empty() && IsBlank(Value.back()))
        Value.remove_suffix(1);
    return std::string(Value.substr(0, 255));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    const std::string Input(reinterpret_cast<const char *>(Data), Size);
    TIniFile Ini("/nonexistent-nurvel-fuzz/fuzz.ini");
    TIniFileAccess::SetText(Ini, Input);
    Ini.ReadString("S", "k", "");
    Ini.ReadInteger("User0", "Name", 0);
    Check(TIniFileAccess::Text(Ini) == Input);
    // The reader of the same text reads what the document reads, in file order and back.
    TIniFileReader Reader("/nonexistent-nurvel-fuzz/reader.ini");
    TIniFileAccess::SetText(Reader, Input);
    Check(Reader.SectionNames() == Ini.SectionNames());
    for (int Round = 0; Round < 2; ++Round)
        for (std::size_t S = 0; S < std::size(Names); ++S)
            for (std::size_t K = 0; K < std::size(Names); ++K) {
                const std::string_view Section = Names[Round == 0 ? S : std::size(Names) - 1 - S];
                const std::string_view Key = Names[Round == 0 ? K : std::size(Names) - 1 - K];
                Check(Reader.ReadString(Section, Key, "\x01")
                      == Ini.ReadString(Section, Key, "\x01"));
                Check(Reader.ValueExists(Section, Key) == Ini.ValueExists(Section, Key));
            }

    const std::string_view Script = std::string_view(Input).substr(Size > 16 ? Size - 16 : 0);
    bool Changed = false;
    for (std::size_t I = 0; I + 1 < Script.size(); I += 2) {
        const auto B0 = static_cast<unsigned char>(Script[I]);
        const auto B1 = static_cast<unsigned char>(Script[I + 1]);
        const std::size_t S = B0 >> 4, K = B1 >> 4;
        const std::string_view Section = Names[S], Key = Names[K];
        const std::string_view Value = std::string_view(Input).substr(
            std::min<std::size_t>(B1 & 15, Size), (B0 >> 2 & 3) * 90);
        const bool WellFormed = S < WellFormedNames && K < WellFormedNames;
        switch (B0 & 3) {
        case 0:
            Ini.ReadBool(Section, Key, B1 & 1);
            Ini.ValueExists(Section, Key);
            break;
        case 1:
            Ini.WriteString(Section, Key, Value);
            Changed = true;
            if (WellFormed)
                Check(Ini.ReadString(Section, Key, "\x01") == ReadBack(Value));
            break;
        case 2:
            Changed = true;
            if (B1 & 1) {
                Ini.DeleteKey(Section, Key);
                Check(!Ini.ValueExists(Section, Key));
            } else {
                Ini.EraseSection(Section);
                Check(!Ini.SectionExists(Section));
            }
            break;
        case 3:
            Ini.WriteInteger(Section, Key, static_cast<std::int32_t>(B1) - 128);
            Changed = true;
            if (WellFormed)
                Check(Ini.ReadInteger(Section, Key, 1000) == static_cast<std::int32_t>(B1) - 128);
            break;
        }
    }

    const std::string Rendered = TIniFileAccess::Text(Ini);
    if (!Changed)
        Check(Rendered == Input);
    TIniFile Fresh("/nonexistent-nurvel-fuzz/fresh.ini");
    TIniFileAccess::SetText(Fresh, Rendered);
    for (std::string_view Section : Names) {
        Check(Fresh.SectionExists(Section) == Ini.SectionExists(Section));
        for (std::string_view Key : Names)
            Check(Fresh.ReadString(Section, Key, "\x01") == Ini.ReadString(Section, Key, "\x01"));
    }
    Check(TIniFileAccess::Text(Fresh) == Rendered);
    return 0;
}
