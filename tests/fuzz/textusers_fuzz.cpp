// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// The text user file both ways. Arbitrary bytes as the file: read, write, read again gives the
// same users byte for byte. The same bytes as user records: write, read gives every user back
// with what the text file carries (texts, numbers, Booleans as 0 or 1), so none merge.
#include "fuzzsupport.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/codepages.h"
#include "userbase/brevandusers.h"
#include "userbase/textusers.h"

namespace {

// The user as the text file gives it back: texts cut to their capacity without slack,
// Booleans 0 or 1, the reserved bytes zero.
TUserRecord Carried(const TUserRecord &User)
{
    TUserRecord R = User;
    auto Clean = [](auto &Text) {
        const std::size_t N = Text.Size();
        std::memset(Text.Chars + N, 0, sizeof Text.Chars - N);
        Text.Length = static_cast<std::uint8_t>(N);
    };
    Clean(R.Name);
    Clean(R.Location);
    Clean(R.Organization);
    Clean(R.Address1);
    Clean(R.Address2);
    Clean(R.Address3);
    Clean(R.Comment);
    Clean(R.Password);
    Clean(R.HPhone);
    Clean(R.BPhone);
    Clean(R.Lang);
    Clean(R.Flags);
    Clean(R.Alias);
    for (std::uint8_t *Bool :
         {&R.TimeCount, &R.More, &R.HotKeys, &R.ReReadLimit, &R.Frames, &R.Guest})
        *Bool = *Bool != 0;
    std::memset(R.Reserved1, 0, sizeof R.Reserved1);
    std::memset(R.Reserved2, 0, sizeof R.Reserved2);
    return R;
}

void ExpectSame(const TUsers &A, const TUsers &B)
{
    fuzz::Check(A.Count() == B.Count());
    for (std::int16_t I = 0; I < A.Count(); ++I)
        fuzz::Check(fuzz::BytesOf(*A.Get(I)) == fuzz::BytesOf(*B.Get(I)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    fuzz::SelectPair(Size > 0 && (Data[0] & 1));
    const std::string_view Bytes(reinterpret_cast<const char *>(Data), Size);
    const std::string Path = fuzz::ScratchFile("users.bbs");
    const std::string Copy = fuzz::ScratchFile("copy.bbs");
    TDocumentState Document;

    // The bytes as a hand-edited file.
    ReplaceFileContents(Path, Bytes);
    TTextUsers Read;
    Document.HasFileName = true;
    Read.LoadFromFile(Path, Document);
    fuzz::Check(Document.HasFileName);
    ReplaceFileContents(Copy, "");
    Read.SaveToFile(Copy);
    TTextUsers Again;
    Again.LoadFromFile(Copy, Document);
    fuzz::Check(Document.HasFileName);
    ExpectSame(Read, Again);

    // The bytes as records; names the list refuses are left out.
    TTextUsers Written;
    for (std::size_t At = 0; At + UserRecordSize <= Size && Written.Count() < 64;
         At += UserRecordSize) {
        auto User = std::make_unique<TUserRecord>();
        std::memcpy(User.get(), Data + At, UserRecordSize);
        Written.Add(User);
    }
    ReplaceFileContents(Copy, "");
    Written.SaveToFile(Copy);
    TTextUsers Back;
    Back.LoadFromFile(Copy, Document);
    fuzz::Check(Document.HasFileName);
    fuzz::Check(Back.Count() == Written.Count());
    for (std::int16_t I = 0; I < Written.Count(); ++I)
        fuzz::Check(fuzz::BytesOf(Carried(*Written.Get(I))) == fuzz::BytesOf(*Back.Get(I)));
    return 0;
}
