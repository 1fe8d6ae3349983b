#pragma once

#include <QPixmap>
#include <QWidget>

#include <qcoro/qcorotask.h>

class QLabel;

// The first screen: the splash picture while the stored session is checked, then the screen
// where the user starts. It has no controls and no timed delay.
class SplashView : public QWidget
{
    Q_OBJECT

public:
    explicit SplashView(QWidget *parent = nullptr);

    // Done once the decision ran (it runs once per opening).
    bool hasDecided() const { return m_decided; }

    static constexpr auto readingText = "Sistem Ayarları okunuyor";

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QCoro::Task<> decide();
    void leaveFor(const QString &route);

    QPixmap m_picture;
    bool m_decided = false;
};
