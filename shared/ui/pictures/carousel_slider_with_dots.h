#pragma once

#include <QHash>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

// Pictures shown one at a time over the full width at 16:9; with more than one, a swipe
// (touch or mouse) moves on endlessly in both directions and a row of dots tells which.
class CarouselSliderWithDots : public QWidget
{
    Q_OBJECT

public:
    explicit CarouselSliderWithDots(QStringList addresses, QWidget *parent = nullptr);

    const QStringList &addresses() const { return m_addresses; }
    int currentIndex() const { return m_index; }
    bool canSwipe() const { return m_addresses.size() > 1; }
    void showNext();
    void showPrevious();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

Q_SIGNALS:
    void currentIndexChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void setIndex(int index);
    void swipeBy(qreal dx);
    int pictureHeight(int width) const;

    QStringList m_addresses;
    QHash<int, QPixmap> m_pixmaps;
    int m_index = 0;
    qreal m_pressX = 0;
};
