#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TOptionsDialog1;
}

class TOptionsDialog1 final : public QDialog
{
    Q_OBJECT

public:
    explicit TOptionsDialog1(QWidget *Parent = nullptr);
    ~TOptionsDialog1() override;
    TOptionsDialog1(const TOptionsDialog1 &) = delete;
    TOptionsDialog1 &operator=(const TOptionsDialog1 &) = delete;

private:
    std::unique_ptr<Ui::TOptionsDialog1> Ui_;
};
