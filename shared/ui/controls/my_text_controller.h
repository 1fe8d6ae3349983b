#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

class QLineEdit;
class QWidget;

// The text of one entry field, shared between the field and the screen that reads it.
class MyTextController : public QObject
{
    Q_OBJECT

public:
    explicit MyTextController(QObject *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);

    void myClear() { setText(QString()); }
    // The text without surrounding white space.
    QString getMyTextValue() const { return m_text.trimmed(); }
    bool myTextFieldHasValue() const { return !getMyTextValue().isEmpty(); }
    // Compared with the text as it stands, untrimmed.
    bool myValueHasChangedFrom(const QString &text) const { return text != m_text; }
    // A camera scan; a result other than "" and "-1" becomes the text. Nothing is submitted.
    QCoro::Task<> startBarcodeScanStream(QWidget *context);

    // Keeps `field` and this text the same in both directions; the field's edits come first.
    void attach(QLineEdit *field);

Q_SIGNALS:
    void textChanged(const QString &text);

private:
    QString m_text;
};
