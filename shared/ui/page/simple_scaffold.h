#pragma once

#include <QWidget>

class QToolButton;

// The plain screen of `WidgetUtilForPage::simpleScaffold`: a bar with the title over a list of
// children. Like `CustomPage`, its bar shows a back arrow whenever the navigator can pop it, and
// Escape or the back key pop it, so that no such page traps the user.
class SimpleScaffold : public QWidget
{
    Q_OBJECT

public:
    SimpleScaffold(const QList<QWidget *> &children,
                   const QString &title,
                   QWidget *parent = nullptr);

    QToolButton *backButton() const { return m_backButton; }

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void updateLeading();

    QToolButton *m_backButton = nullptr;
};
