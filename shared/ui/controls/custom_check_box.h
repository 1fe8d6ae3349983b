#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;

// A check box drawn 1.3 times its size and its label; a tap on the box or the row asks for the
// opposite of `value`. The caller keeps the value and rebuilds.
class CustomCheckBox : public QWidget
{
    Q_OBJECT

public:
    CustomCheckBox(QString label,
                   bool value,
                   std::function<void(bool)> onChanged,
                   QWidget *parent = nullptr);

    QCheckBox *box() const { return m_box; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_value;
    std::function<void(bool)> m_onChanged;
    QCheckBox *m_box;
};
