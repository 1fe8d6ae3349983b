#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <functional>

class QFrame;
class QPushButton;

// A modal question laid over the whole window: a dimmed backdrop and a rounded card with a title,
// a message and text buttons. It lies inside the context's window (not a window of its own), so
// that the page behind stays visible under the dimming without a compositor, and top cards can
// stand above it. It opens with open(), deletes itself when closed, and reports how it closed
// through `answered` (an invalid value: closed without a result).
class KitDialog : public QDialog
{
    Q_OBJECT

public:
    struct Button
    {
        QString caption;
        std::function<void(KitDialog *dialog)> action;
        bool destructive = false;
        bool isDefault = false;
    };

    struct Look
    {
        bool dismissOnTapOutside = true;
        // Buttons stacked full width under the text (an action sheet) instead of a row.
        bool stacked = false;
        int cornerRadius = 20;
        // Above 0: a bottom sheet instead of a card, the window's full width and this many
        // pixels high (at most the window's height), its content at the top.
        int sheetHeight = 0;
        // Above 0: a card this wide (at most the window's width) for a large content.
        int cardWidth = 0;
    };

    KitDialog(QWidget *context, QString title, QString message, QList<Button> buttons, Look look);

    // Opens over the context's window.
    void openOverWindow();
    // Resumes with the answer once the dialog closes; with none when it is destroyed unanswered
    // (its window went away).
    static QCoro::Task<QVariant> answerOf(KitDialog *dialog);
    // True while what holds `context` is on screen: the dialog it lies in, else its window. A
    // dialog is no window of its own: its window stays shown after it closed.
    static bool holdsShown(const QWidget *context);
    // Closes once with `result`; later calls do nothing.
    void closeWith(QVariant result = {});
    bool isClosing() const { return m_closing; }

    // Puts an element between the message and the buttons.
    void setContent(QWidget *content);
    QPushButton *button(const QString &caption) const;
    QFrame *card() const { return m_card; }
    QString title() const { return m_title; }
    QString message() const { return m_message; }

Q_SIGNALS:
    void answered(const QVariant &result);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void reject() override;
    void hideEvent(QHideEvent *event) override;

private:
    void placeCard();
    void coverHost();

    QPointer<QWidget> m_context;
    // The window the dialog lies in; none for a dialog without a context (a window of its own).
    QPointer<QWidget> m_host;
    // Where the keys went before the dialog took them; they go back there when it closes.
    QPointer<QWidget> m_focusBefore;
    QString m_title;
    QString m_message;
    Look m_look;
    QFrame *m_card;
    QList<QPushButton *> m_buttons;
    class QVBoxLayout *m_cardLayout = nullptr;
    // Items after the content: the spacing and the button row (and a sheet's stretch).
    int m_trailingItems = 2;
    bool m_closing = false;
};
