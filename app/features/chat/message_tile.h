#pragma once

#include <QColor>
#include <QWidget>

class QLabel;

// A text message: the sent bubble at the right for one's own, the received one at the left.
class MessageTile : public QWidget
{
    Q_OBJECT

public:
    MessageTile(const QString &text, bool mine, QWidget *parent = nullptr);

    QLabel *bubble() const { return m_bubble; }

    static const QColor sentColor;
    static const QColor receivedColor;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_bubble = nullptr;
};
