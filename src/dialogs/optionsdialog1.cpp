#include "dialogs/optionsdialog1.h"

#include "ui_optionsdialog1.h"

TOptionsDialog1::TOptionsDialog1(QWidget *Parent)
    : QDialog(Parent)
    , Ui_(std::make_unique<Ui::TOptionsDialog1>())
{
    Ui_->setupUi(this);
    connect(Ui_->Button2, &QPushButton::clicked, this, &QDialog::accept);
}

TOptionsDialog1::~TOptionsDialog1() = default;
