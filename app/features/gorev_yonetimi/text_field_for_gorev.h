#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class MyTextController;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// A labelled text field of the task forms on a shared text: one line, or as many lines as it is
// given (and then line breaks are text). Every change calls the change action.
class TextFieldForGorev : public QWidget
{
    Q_OBJECT

public:
    struct Params
    {
        // The owner's; the field follows it both ways.
        MyTextController *controller = nullptr;
        QString label;
        std::function<void(const QString &)> onChanged;
        // None: one line.
        std::optional<int> minLines;
    };

    explicit TextFieldForGorev(Params params, QWidget *parent = nullptr);

    // The edit that takes the input focus: a QLineEdit for one line, else a QPlainTextEdit.
    QWidget *focusNode() const;
    QLineEdit *lineEdit() const { return m_line; }
    QPlainTextEdit *textEdit() const { return m_multi; }
    QString labelText() const;
    QString text() const;
    int lines() const { return m_lines; }

private:
    QLabel *m_label;
    QLineEdit *m_line = nullptr;
    QPlainTextEdit *m_multi = nullptr;
    int m_lines = 1;
};
