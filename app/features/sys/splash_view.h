#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <future>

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

    // Starts reading the splash picture on a thread of its own, so that start-up goes on while
    // it is decoded; the first splash view takes it, and later ones read it themselves.
    static void startReadingPicture();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QCoro::Task<> decide();
    void leaveFor(const QString &route);

    // The picture, waited for at the first frame that draws it.
    const QImage &picture();
    // The picture scaled to cover the view; every frame at the same size draws it as it is.
    const QPixmap &coverFrame();

    std::future<QImage> m_reading;
    QImage m_picture;
    QPixmap m_cover;
    bool m_decided = false;
};
