// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// Arbitrary bytes as a user base file: load, save, load again. The second load gives the users
// of the first byte for byte, and a file refused once is refused without a partial list.
#include "fuzzsupport.h"

#include <cstddef>
#include <cstdint>

#include "platform/codepages.h"
#include "userbase/brevandusers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    fuzz::SelectPair(Size > 0 && (Data[0] & 1));
    // Half the inputs are cut to whole records, so that the fuzzer explores their contents and
    // not only sizes no base can have.
    const std::size_t Used = Size > 0 && (Data[0] & 2) ? Size - Size % UserRecordSize : Size;
    const std::string Path = fuzz::ScratchFile("users.brv");
    ReplaceFileContents(Path, std::string_view(reinterpret_cast<const char *>(Data), Used));

    TBrevandUsers First;
    TDocumentState Document;
    Document.HasFileName = true;
    First.LoadFromFile(Path, Document);
    if (!Document.HasFileName) {
        fuzz::Check(First.Count() == 0);
        return 0;
    }
    fuzz::Check(Used % UserRecordSize == 0);
    fuzz::Check(static_cast<std::size_t>(First.Count()) * UserRecordSize <= Used);

    const std::string Copy = fuzz::ScratchFile("copy.brv");
    First.SaveToFile(Copy);
    TBrevandUsers Second;
    Second.LoadFromFile(Copy, Document);
    fuzz::Check(Document.HasFileName);
    fuzz::Check(Second.Count() == First.Count());
    for (std::int16_t I = 0; I < First.Count(); ++I)
        fuzz::Check(fuzz::BytesOf(*First.Get(I)) == fuzz::BytesOf(*Second.Get(I)));
    return 0;
}
