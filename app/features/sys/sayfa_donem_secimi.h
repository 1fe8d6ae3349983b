#pragma once

#include <QWidget>

#include <qcoro/qcorotask.h>

// A developer page: reads "ListeleDonem" when it opens and writes the raw answer to the log.
class SayfaDonemSecimi : public QWidget
{
    Q_OBJECT

public:
    explicit SayfaDonemSecimi(QWidget *parent = nullptr);

private:
    QCoro::Task<> readList();
};
