#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;

// The chooser of a task's level (0 to 4) or flag (0 to 6): a caption above a drop-down whose
// entries carry the value's dot and text. Choosing calls the change action; the owner keeps the
// value.
class DropdownForEffect : public QWidget
{
    Q_OBJECT

public:
    struct Params
    {
        int value = 0;
        QString caption;
        std::function<void(int)> onChanged;
        // The flag list instead of the level list.
        bool isFlag = false;
    };

    explicit DropdownForEffect(Params params, QWidget *parent = nullptr);

    QComboBox *comboBox() const { return m_combo; }
    QString caption() const;

    // The entry's text; empty outside the list.
    static QString levelText(int level);
    static QString flagText(int flag);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_caption;
    QComboBox *m_combo;
};
