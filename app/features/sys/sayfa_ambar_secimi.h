#pragma once

#include <QWidget>

#include <qcoro/qcorotask.h>

// A developer page: reads "ListeleAmbar" when it opens and writes the raw answer to the log.
class SayfaAmbarSecimi : public QWidget
{
    Q_OBJECT

public:
    explicit SayfaAmbarSecimi(QWidget *parent = nullptr);

private:
    QCoro::Task<> readList();
};
