// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Nurvel developers
// File > Export Shown Users: the rows the grid shows, in its order, as the command line's CSV
// with the grid's columns, or as a text user file.
#include "mainwindow/mainwindow.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include "cli/output.h"
#include "cli/userlisting.h"
#include "fields/options.h"
#include "gui/prompts.h"
#include "mainwindow/usergridmodel.h"
#include "platform/codepages.h"
#include "platform/errors.h"
#include "platform/safefile.h"
#include "userbase/textusers.h"

namespace {

bool IsCsvName(const QString &FileName)
{
    return QFileInfo(FileName).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0;
}

} // namespace

void TMainForm::ExportShown1Click()
{
    const std::optional<QString> Chosen
        = Prompts().SaveFile(this,
                             {tr("Export Shown Users"),
                              FileDialogDirectory(),
                              {tr("CSV file (*.csv)"), tr("Text user file (*.bbs)")},
                              QStringLiteral("csv")});
    if (!Chosen)
        return;
    const std::string FileName = Chosen->toUtf8().toStdString();

    // The users of the rows shown, top to bottom; a row whose user has left shows nobody.
    TUserListing Listing;
    Listing.Users = &Users;
    for (int Row = 0; Row < Model_->rowCount(); ++Row)
        if (const std::int16_t Index = Users.IndexOf(Model_->Handle(Row)); Index >= 0)
            Listing.Order.push_back(Index);

    if (IsCsvName(*Chosen)) {
        for (const TDisplayField &Field : Options.DisplayFields)
            if (Field.Entry)
                Listing.Columns.push_back({AnsiToUtf8(Field.Text), Field.Entry});
        TOutput Csv(TOutput::InMemory);
        FormatAsCsv(Listing, Csv);
        ReplaceFileContents(FileName, Csv.Text());
        return;
    }
    // The text user file keeps what a file of that name held before; an export replaces it
    // whole, so it is written afresh elsewhere and then put in place.
    std::vector<TUserRecord> Records;
    std::vector<std::int16_t> Places;
    Records.reserve(Listing.Order.size());
    for (const std::int16_t Index : Listing.Order) {
        Places.push_back(static_cast<std::int16_t>(Records.size()));
        Records.push_back(*Users.Get(Index));
    }
    TTextUsers Shown;
    Shown.InsertAt(Places, Records);
    QTemporaryDir Scratch;
    if (!Scratch.isValid())
        throw EInOutError(tr("No room for a temporary file").toStdString());
    const std::string Fresh = Scratch.filePath(QStringLiteral("users.bbs")).toUtf8().toStdString();
    Shown.SaveToFile(Fresh);
    ReplaceFileContents(FileName, ReadWholeFile(Fresh));
}
