#pragma once

#include "app/features/sayim/sayim_html_page.h"

// What the user counted in this count, and the way back to the counting.
class SayfaSayimListem : public SayimHtmlPage
{
    Q_OBJECT

public:
    explicit SayfaSayimListem(CubitForSayim *flow, QWidget *parent = nullptr);

protected:
    QString path() const override;
    JsonMap formFields() override;
    QString heading() const override;
    void addButtons(QWidget *context, QVBoxLayout *column) override;
};
