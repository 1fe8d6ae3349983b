#pragma once

#include "app/features/sayim/sayim_html_page.h"

// The chosen count's information from the server, with the way to the counting.
class SayfaSayimInfo : public SayimHtmlPage
{
    Q_OBJECT

public:
    explicit SayfaSayimInfo(CubitForSayim *flow, QWidget *parent = nullptr);

protected:
    QString path() const override;
    JsonMap formFields() override;
    QString heading() const override;
    void addButtons(QWidget *context, QVBoxLayout *column) override;
};
