// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
#include "document/userbasedocument.h"

#include "platform/messages.h"

TUserHandle TMergeTaken::NewHandle(TUserHandle Old) const
{
    const auto It = Handles.find(Old.Serial);
    return It == Handles.end() ? TUserHandle {} : It->second;
}

TUserBaseDocument::TUserBaseDocument(std::int64_t HashLimit)
    : HashLimit_(HashLimit)
    , Users_(std::make_unique<TBrevandUsers>())
    , Base_(std::make_unique<TBrevandUsers>())
{ }

std::int16_t TUserBaseDocument::BaseOf(std::int16_t Index) const
{
    const auto It = Links_.find(Users_->HandleOf(Index).Serial);
    return It == Links_.end() ? -1 : It->second;
}

TUserLinks TUserBaseDocument::BaseLinks() const
{
    TUserLinks Links(static_cast<std::size_t>(Users_->Count()));
    for (std::int16_t I = 0; I < Users_->Count(); ++I)
        Links[static_cast<std::size_t>(I)] = BaseOf(I);
    return Links;
}

std::vector<TUserChange> TUserBaseDocument::Changes() const
{
    return DiffUsers(*Base_, *Users_, BaseLinks());
}

bool TUserBaseDocument::DiffersFromBase() const
{
    return !Changes().empty();
}

bool TUserBaseDocument::ChangedOnDisk() const
{
    return HasFileName_ && !StampFile(FileName_, HashLimit_).SameContent(Stamp_);
}

void TUserBaseDocument::New()
{
    Users_->Clear();
    Base_->Clear();
    Links_.clear();
    FileName_ = TDocumentState::NoName;
    HasFileName_ = false;
    SavedSinceOpen_ = false;
    Stamp_ = {};
}

bool TUserBaseDocument::Open(const std::string &FileName)
{
    New();
    try {
        Stamp_ = Users_->ReadFile(FileName).Stamp(HashLimit_);
    } catch (...) {
        ShowMessage("Error while opening the file " + FileName);
        New();
        return false;
    }
    FileName_ = FileName;
    HasFileName_ = true;
    BaseFromMemory();
    return true;
}

bool TUserBaseDocument::Reload()
{
    if (!HasFileName_)
        return false;
    const std::string FileName = FileName_;
    return Open(FileName);
}

void TUserBaseDocument::BaseFromMemory()
{
    Base_->AssignFrom(*Users_);
    Links_.clear();
    for (std::int16_t I = 0; I < Users_->Count(); ++I)
        Links_.emplace(Users_->HandleOf(I).Serial, I);
}

TSaveResult TUserBaseDocument::Save(const TSaveOptions &)
{
    return {};
}

TSaveResult TUserBaseDocument::SaveAs(const std::string &, const TSaveOptions &)
{
    return {};
}

std::unique_ptr<TFileMerge> TUserBaseDocument::MergeWithFile() const
{
    return {};
}

TMergeTaken TUserBaseDocument::TakeMerge(TFileMerge &)
{
    return {};
}
