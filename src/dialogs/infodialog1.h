#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TInfoDialog1;
}

class TInfoDialog1 final : public QDialog
{
    Q_OBJECT

public:
    explicit TInfoDialog1(QWidget *Parent = nullptr);
    ~TInfoDialog1() override;
    TInfoDialog1(const TInfoDialog1 &) = delete;
    TInfoDialog1 &operator=(const TInfoDialog1 &) = delete;

private:
    std::unique_ptr<Ui::TInfoDialog1> Ui_;
};
