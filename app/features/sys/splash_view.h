#pragma once

#include <QPixmap>
#include <QWidget>

#include <qcoro/qcorotask.h>

// The first page: the splash picture with a progress indicator while the stored session is
// read; it then replaces itself by the server choice, the sign-in page or the home menu.
class SplashView : public QWidget
{
    Q_OBJECT

public:
    explicit SplashView(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QCoro::Task<> decide();
    QPixmap m_picture;
    bool m_started = false;
};
