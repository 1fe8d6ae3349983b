/*
 * Supplies the path, form, heading and button that SayimHtmlPage asks for when it loads and draws
 * the suggestions for one count.
 */
#pragma once

#include "app/features/sayim/sayim_html_page.h"

// The server's suggestions of what to count next.
class SayfaSayimOnerileri : public SayimHtmlPage
{
    Q_OBJECT

public:
    explicit SayfaSayimOnerileri(CubitForSayim *flow, QWidget *parent = nullptr);

protected:
    QString path() const override;
    JsonMap formFields() override;
    QString heading() const override;
    void addButtons(QWidget *context, QVBoxLayout *column) override;
};
