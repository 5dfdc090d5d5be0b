#include "dialogs/infodialog1.h"

#include "ui_infodialog1.h"

TInfoDialog1::TInfoDialog1(QWidget *Parent)
    : QDialog(Parent)
    , Ui_(std::make_unique<Ui::TInfoDialog1>())
{
    Ui_->setupUi(this);
    connect(Ui_->Button1, &QPushButton::clicked, this, &QDialog::accept);
}

TInfoDialog1::~TInfoDialog1() = default;
