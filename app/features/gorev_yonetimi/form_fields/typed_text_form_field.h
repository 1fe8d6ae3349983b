#pragma once

#include <QString>
#include <QWidget>

class QGridLayout;
class QLabel;
class QLineEdit;

// The row of a field that edits a typed value through its text: a caption, the text field and
// the error text under it, with the field's buttons beside the text. It keeps the text and the
// owner's value holder in step:
// - an edit parses the whole text; the parsed value (none for an empty or unparsable text)
//   becomes the selected value and the holder's value, and the error shows the kind's message
//   for a text that does not parse;
// - a holder change that the selected value does not already match (by the kind's comparison)
//   writes the value's text and clears the error; reading that text back ends the round without
//   writing the holder again.
class TypedTextFormField : public QWidget
{
    Q_OBJECT

public:
    QLineEdit *lineEdit() const { return m_edit; }
    // The control that takes the input focus.
    QWidget *focusNode() const;
    QString labelText() const;
    // Empty when there is none.
    QString errorText() const { return m_errorText; }
    bool isReadOnly() const { return m_readOnly; }

protected:
    TypedTextFormField(const QString &label, bool readOnly, QWidget *parent);

    // Puts a button after the text field.
    void addTrailing(QWidget *widget);
    // Reads the holder's value in once the subclass is set up.
    void start();
    // Step 3 of the cycle, for the holder's changed() and for values the field chooses itself.
    void holderChanged();

    virtual bool hasSelected() const = 0;
    // selected := the text parsed (none for an empty or unparsable text).
    virtual void parseIntoSelected(const QString &text) = 0;
    // By the kind's comparison; true when both are none.
    virtual bool selectedMatchesHolder() const = 0;
    virtual void writeSelectedToHolder() = 0;
    // The empty text for none.
    virtual QString holderText() const = 0;
    // An empty text is valid.
    virtual bool textParses(const QString &text) const = 0;
    virtual QString invalidMessage() const = 0;

private:
    void userEdited(const QString &text);
    void textChanged(const QString &text, bool setByField);
    void showError(const QString &text);

    bool m_readOnly;
    QLabel *m_label;
    QLineEdit *m_edit;
    QLabel *m_error;
    QGridLayout *m_grid;
    int m_trailingCount = 0;
    QString m_errorText;
};
