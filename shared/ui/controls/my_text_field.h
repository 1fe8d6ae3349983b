#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class MyTextController;
class QLineEdit;

struct MyTextFieldOptions
{
    QString hintText;
    QString initialText;
    std::function<void(const QString &)> onChanged;
    std::function<void(const QString &)> onFocus;
    std::function<void(const QString &)> onBlur;
    // The screen's text holder; the field's own one when none.
    MyTextController *controller = nullptr;
};

// A plain single-line text field with an outlined border that silences the scanner listener
// while it has the focus.
class MyTextField : public QWidget
{
    Q_OBJECT

public:
    explicit MyTextField(MyTextFieldOptions options, QWidget *parent = nullptr);

    // A redraw by the screen: the own text holder goes back to `initialText`.
    void refresh();

    QLineEdit *lineEdit() const { return m_field; }
    MyTextController *ownController() const { return m_own; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MyTextFieldOptions m_options;
    MyTextController *m_own;
    QLineEdit *m_field;
};
