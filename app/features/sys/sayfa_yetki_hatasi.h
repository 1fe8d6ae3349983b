#pragma once

#include <QWidget>

class CustomPage;

// Shown in place of a screen the user may not open; nothing on it can be pressed.
class SayfaYetkiHatasi : public QWidget
{
    Q_OBJECT

public:
    explicit SayfaYetkiHatasi(QWidget *parent = nullptr);

    CustomPage *page() const { return m_page; }

private:
    CustomPage *m_page = nullptr;
};
