#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TAboutBox;
}

class TAboutBox final : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *Parent = nullptr);
    ~TAboutBox() override;
    TAboutBox(const TAboutBox &) = delete;
    TAboutBox &operator=(const TAboutBox &) = delete;

private:
    std::unique_ptr<Ui::TAboutBox> Ui_;
};
