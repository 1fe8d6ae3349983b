/*
 * Builds a titled page with a back button and ties that button and the back keys to whatever
 * navigator is installed. Whether the page can be popped is asked anew on each show and each key
 * press rather than stored, since the stack can change while the page lives.
 */
#include "shared/ui/page/simple_scaffold.h"

#include "shared/ui/kit_icons.h"
#include "shared/ui/page/page_navigator.h"
#include "shared/ui/page/widget_util_for_page.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

SimpleScaffold::SimpleScaffold(const QList<QWidget *> &children,
                               const QString &title,
                               QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("simpleScaffold"));
    // Takes the keys when nothing inside wants them.
    setFocusPolicy(Qt::StrongFocus);
    m_backButton = KitIcons::iconButton(
            QStringLiteral("arrow_back"), Qt::white, 26, 40, QStringLiteral("Geri"));
    m_backButton->setObjectName(QStringLiteral("backButton"));
    // Hidden explicitly so that showing the page does not show the button too; from then on
    // updateLeading decides.
    m_backButton->hide();
    connect(m_backButton, &QToolButton::clicked, this, [this] {
        PageNavigator::instance().pop(this);
    });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(WidgetUtilForPage::appBar(title, m_backButton));
    layout->addWidget(WidgetUtilForPage::listView(children));
    layout->addStretch(1);
}

void SimpleScaffold::updateLeading()
{
    m_backButton->setVisible(PageNavigator::instance().canPop(this));
}

void SimpleScaffold::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateLeading();
    // Shown by a push that then removes the pages below: ask again once it is done.
    QMetaObject::invokeMethod(this, &SimpleScaffold::updateLeading, Qt::QueuedConnection);
    // Focus is taken only when it lies outside the page, so a child that already has it, such as
    // an input field, keeps it.
    QWidget *focused = window()->focusWidget();
    if (!focused || !isAncestorOf(focused))
        setFocus(Qt::OtherFocusReason);
}

void SimpleScaffold::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Back || event->key() == Qt::Key_Escape) {
        if (PageNavigator::instance().canPop(this))
            PageNavigator::instance().pop(this);
        // Accepted even when nothing can be popped, so the key ends here and does not travel on to
        // the parent widget.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
