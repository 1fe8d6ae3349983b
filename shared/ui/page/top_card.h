#pragma once

#include <QMargins>
#include <QPointer>
#include <QWidget>

class QPropertyAnimation;

// A card laid over the top of a window: it slides down, stays, and slides back up; a tap sends it
// back at once. Only one is on screen at a time: a new one removes the one showing.
class TopCard : public QWidget
{
    Q_OBJECT

public:
    enum class Phase { entering, shown, leaving };

    // Takes `content` (its height is the card's). `stayMs` counts from the end of the entrance.
    TopCard(QWidget *host,
            QWidget *content,
            QMargins margins,
            int enterMs,
            int stayMs,
            bool elasticEnter);
    ~TopCard() override;

    void start();
    // Slides back up (550 ms) and removes itself.
    void leave();
    Phase phase() const { return m_phase; }
    QWidget *content() const { return m_content; }
    int stayMs() const { return m_stayMs; }
    // Puts the card where its entrance ends (screenshots, tests).
    void finishEntrance();
    // Where the card itself lies in the window (without the room for its shadow).
    QRect cardGeometry() const;

    static TopCard *current();

Q_SIGNALS:
    void tapped();
    void gone();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();
    int restY() const;

    QPointer<QWidget> m_host;
    QWidget *m_content;
    QMargins m_margins;
    int m_enterMs;
    int m_stayMs;
    bool m_elastic;
    Phase m_phase = Phase::entering;
    QPropertyAnimation *m_anim = nullptr;
};
