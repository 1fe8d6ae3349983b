#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class RawKeyboardListenerForApp;

// Silences the scanner listener while its widget (a text field) has the focus: gaining the
// focus pauses the listener, losing it resumes it. Lives as long as the widget.
class FocusNodeForRawKeyboardListener : public QObject
{
    Q_OBJECT

public:
    explicit FocusNodeForRawKeyboardListener(QWidget *field,
                                             RawKeyboardListenerForApp *listener = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    RawKeyboardListenerForApp *listener() const;

    QPointer<RawKeyboardListenerForApp> m_listener;
};
