#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

// How a top card looks: a rounded coloured card with a faint picture behind centred text.
struct SnackBarCardLook
{
    QColor background;
    QColor textColor = Qt::white;
    // Drawn behind the text, near the top-left corner.
    QPixmap backgroundPicture;
    qreal pictureAngleDeg = 0;
    // Whether the picture lies in a box of (height - 5) at (-8, -10), or centred at the left.
    bool pictureAtCorner = true;
    int height = 100;
    int maxLines = 10;
    int pixelSize = 16;
    int weight = 600;
    int horizontalPadding = 24;
};

// The painted card inside a top card.
class SnackBarCard : public QWidget
{
    Q_OBJECT

public:
    SnackBarCard(QString text, SnackBarCardLook look, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    const SnackBarCardLook &look() const { return m_look; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    SnackBarCardLook m_look;
};
