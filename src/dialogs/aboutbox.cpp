#include "dialogs/aboutbox.h"

#include "ui_aboutbox.h"

TAboutBox::TAboutBox(QWidget *Parent)
    : QDialog(Parent)
    , Ui_(std::make_unique<Ui::TAboutBox>())
{
    Ui_->setupUi(this);
    connect(Ui_->Button1, &QPushButton::clicked, this, &QDialog::accept);
}

TAboutBox::~TAboutBox() = default;
