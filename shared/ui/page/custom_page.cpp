/*
 * Builds a screen's frame from one options struct: title bar, body, bottom bar and busy layer are
 * created in the constructor, and the later setters change the stored options together with the
 * one widget they concern. The page itself paints the gradient under the title bar and the body
 * area, and the body card paints over it, so the gradient shows at the card's rounded corners.
 * Title bar height and back arrow are worked out again when the page is shown. Back keys end in
 * requestPop, which leaves through PageNavigator or asks first. The background wrapper is shared
 * by all pages and read only during construction.
 */
#include "shared/ui/page/custom_page.h"

#include "shared/extensions/number_extension.h"
#include "shared/extensions/rezise_widget_measurement.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/feedback/circular_progress.h"
#include "shared/ui/kit_icons.h"
#include "shared/ui/page/custom_nav_bar.h"
#include "shared/ui/page/page_navigator.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QColor kGradientLight(0xFF7292CF);
const QColor kGradientDark(0xFF2855AE);

// One wrapper for all pages, kept in a function-local static and returned by reference so that
// setBackgroundWrapper can assign to it. It is an empty function until then, which is why the
// constructor tests it before the call.
CustomPage::BackgroundWrapper &backgroundWrapper()
{
    static CustomPage::BackgroundWrapper wrapper;
    return wrapper;
}

// The white card with rounded upper corners that holds the body.
class BodyCard : public QWidget
{
public:
    // Without a colour of its own the card takes the window colour of the current palette, so
    // it follows a change of theme as the content inside it does.
    BodyCard(std::optional<QColor> color, QWidget *parent)
        : QWidget(parent)
        , m_color(std::move(color))
    {
        setObjectName(QStringLiteral("bodyCard"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal r = 40;
        const QRectF box = rect();
        QPainterPath path;
        path.moveTo(box.left(), box.bottom() + 1);
        path.lineTo(box.left(), box.top() + r);
        // Qt counts angles counter-clockwise from three o'clock, so 180 with a sweep of -90 runs
        // from the left edge at y = 40 to the top edge at x = 40. The second arc goes on from 90
        // to 0, down to the right edge. The lower corners stay square.
        path.arcTo(QRectF(box.left(), box.top(), 2 * r, 2 * r), 180, -90);
        path.lineTo(box.right() + 1 - r, box.top());
        path.arcTo(QRectF(box.right() + 1 - 2 * r, box.top(), 2 * r, 2 * r), 90, -90);
        path.lineTo(box.right() + 1, box.bottom() + 1);
        path.closeSubpath();
        // The palette is read at each paint and not stored, so a repaint is enough to pick up a
        // new theme.
        p.fillPath(path, m_color.value_or(palette().color(QPalette::Window)));
    }

private:
    std::optional<QColor> m_color;
};

// Lies over its parent (the page or its body) while it is busy and keeps every tap from it.
class BusyLayer : public QWidget
{
public:
    // The parent must not be null: the layer watches it through an event filter, because it lies
    // in no layout that would resize it.
    explicit BusyLayer(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("busyLayer"));
        // Events that the layer leaves unaccepted are not handed on to the parent either.
        setAttribute(Qt::WA_NoMousePropagation);
        parent->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        // The base class returns false here, so the parent still handles its own resize.
        return QWidget::eventFilter(watched, event);
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 0, 0, 26));
    }
    // Accepting each mouse and wheel event ends it here; an ignored one would be offered to the
    // widgets below in the parent chain.
    void mousePressEvent(QMouseEvent *e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent *e) override { e->accept(); }
    void mouseDoubleClickEvent(QMouseEvent *e) override { e->accept(); }
    void mouseMoveEvent(QMouseEvent *e) override { e->accept(); }
    void wheelEvent(QWheelEvent *e) override { e->accept(); }
};

} // namespace

// The order matters: the title bar and body come first, the bottom bar is appended after them, and
// the busy layer comes last because it needs to know whether a body area exists.
CustomPage::CustomPage(CustomPageOptions options, QWidget *parent)
    : QWidget(parent)
    , m_options(std::move(options))
{
    setObjectName(QStringLiteral("customPage"));
    setFocusPolicy(Qt::NoFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // A widget without size that can hold the focus, since the page itself has NoFocus.
    // mouseMoveEvent moves the focus here to take it from an input field.
    m_focusSink = new QWidget(this);
    m_focusSink->setFocusPolicy(Qt::StrongFocus);
    m_focusSink->setFixedSize(0, 0);

    // A missing body becomes an empty widget, so the code below can add it without a check.
    QWidget *body = m_options.body ? m_options.body : new QWidget;
    if (m_options.showAppBar) {
        buildAppBar();
        layout->addWidget(m_titleBar);
        m_bodyArea = new QWidget;
        m_bodyArea->setObjectName(QStringLiteral("bodyArea"));
        auto *areaLayout = new QVBoxLayout(m_bodyArea);
        areaLayout->setContentsMargins(0, 0, 0, 0);
        m_bodyCard = new BodyCard(m_options.backgroundColor, m_bodyArea);
        auto *cardLayout = new QVBoxLayout(m_bodyCard);
        cardLayout->setContentsMargins(16, 28, 16, 12);
        cardLayout->addWidget(body);
        areaLayout->addWidget(m_bodyCard);
        layout->addWidget(m_bodyArea, 1);
    } else {
        // A wrapper that returns null does not lose the body: the bare body is then laid out
        // instead. On this path m_titleBar, m_bodyArea and m_bodyCard stay null.
        QWidget *wrapped = backgroundWrapper() ? backgroundWrapper()(body) : body;
        layout->addWidget(wrapped ? wrapped : body, 1);
    }
    buildBottomBar();

    // With busyOverBodyOnly but no title bar there is no body area, and the layer gets the whole
    // page as its parent.
    m_busyLayer = new BusyLayer(m_options.busyOverBodyOnly && m_bodyArea ? m_bodyArea : this);
    auto *busyLayout = new QVBoxLayout(m_busyLayer);
    QWidget *busy = m_options.busyWidget
                            ? m_options.busyWidget
                            : new CircularProgress(ThemeData::current().colorScheme.primary, 48);
    busyLayout->addWidget(busy, 0, Qt::AlignCenter);
    m_busyLayer->hide();
    // Applies the starting state through the setter, which needs m_busyLayer to exist already.
    setShowBusyOverlay(m_options.showBusyOverlay);
}

// A height given in the options wins and is rounded, so 55.5 gives 56. Otherwise the height is
// derived from the page, so showEvent and resizeEvent ask again.
int CustomPage::toolbarHeight() const
{
    if (m_options.toolbarHeight)
        return qRound(*m_options.toolbarHeight);
    return qRound(ReziseWidgetMeasurement::getCustomHeight(this, 0.1, 100, 60));
}

// Leaves m_backButton null when a leading widget is given, and m_titleLabel null when a title
// widget is given; code that uses them later must check.
void CustomPage::buildAppBar()
{
    m_titleBar = new QWidget;
    m_titleBar->setObjectName(QStringLiteral("titleBar"));
    m_titleBar->setFixedHeight(toolbarHeight());
    auto *row = new QHBoxLayout(m_titleBar);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(0);

    m_leadingBox = new QWidget;
    // The box keeps its width while the arrow in it is hidden, so the title does not move when the
    // arrow appears.
    m_leadingBox->setFixedWidth(qRound(m_options.leadingWidth.value_or(40)));
    auto *leadLayout = new QHBoxLayout(m_leadingBox);
    leadLayout->setContentsMargins(0, 0, 0, 0);
    if (m_options.leading) {
        leadLayout->addWidget(m_options.leading);
    } else {
        m_backButton = KitIcons::iconButton(
                QStringLiteral("arrow_back"), Qt::white, 26, 40, QStringLiteral("Geri"));
        m_backButton->setObjectName(QStringLiteral("backButton"));
        // The arrow leaves at once, whatever the back question says.
        connect(m_backButton, &QToolButton::clicked, this, [this] {
            PageNavigator::instance().pop(this);
        });
        leadLayout->addWidget(m_backButton);
        // Hidden until updateLeading has asked the navigator whether a page lies below.
        m_backButton->hide();
    }
    row->addWidget(m_leadingBox);
    row->addSpacing(qRound(m_options.titleSpacing));

    if (m_options.titleWidget) {
        row->addWidget(m_options.titleWidget, 1);
    } else {
        m_titleLabel = new QLabel(m_options.title);
        m_titleLabel->setObjectName(QStringLiteral("pageTitle"));
        TextStyle style = ThemeData::current().textTheme.titleLarge.value_or(TextStyle{});
        style.fontWeight = 400;
        m_titleLabel->setFont(style.toFont(m_titleLabel->font()));
        m_titleLabel->setStyleSheet(QStringLiteral("color: white;"));
        row->addWidget(m_titleLabel, 1);
        row->addSpacing(qRound(NumberExtension::lowWidthValue(this)));
    }
    // as_const keeps the loop from detaching the list, which would copy it if it were shared.
    for (QWidget *action : std::as_const(m_options.actions))
        row->addWidget(action);
}

// A bar from the options wins over showNavBar. With neither, m_bottomBar stays null and the body
// reaches the bottom edge.
void CustomPage::buildBottomBar()
{
    QWidget *bar = m_options.bottomNavBar;
    if (!bar && m_options.showNavBar)
        bar = new CustomNavBar(m_options.navIndex, m_options.pageName, m_options.onNavTap);
    if (!bar)
        return;
    m_bottomBar = bar;
    // The cast holds because the constructor installs a QVBoxLayout. Adding at the end puts the
    // bar under the body, also when it is built anew later.
    static_cast<QVBoxLayout *>(layout())->addWidget(bar);
}

// The old bar is deleted, so the caller must not use it afterwards. Passing null brings back a
// CustomNavBar if showNavBar is set, and otherwise leaves the page without a bar.
void CustomPage::setBottomNavBar(QWidget *bar)
{
    if (m_bottomBar) {
        // Hidden now because deleteLater only takes effect once control is back in the event loop.
        m_bottomBar->hide();
        m_bottomBar->deleteLater();
    }
    m_bottomBar = nullptr;
    m_options.bottomNavBar = bar;
    buildBottomBar();
}

// CustomNavBar is given its index on construction, so a change builds a new one. A bar supplied
// through the options is left alone, and only the stored index changes.
void CustomPage::setNavIndex(int index)
{
    if (m_options.navIndex == index)
        return;
    m_options.navIndex = index;
    if (!m_options.bottomNavBar && m_bottomBar) {
        m_bottomBar->deleteLater();
        m_bottomBar = nullptr;
        buildBottomBar();
    }
}

// With a title widget in place of the label, only the stored option changes.
void CustomPage::setTitle(const QString &title)
{
    m_options.title = title;
    if (m_titleLabel)
        m_titleLabel->setText(title);
}

void CustomPage::setShowBusyOverlay(bool busy)
{
    m_options.showBusyOverlay = busy;
    // Without the title bar the busy layer is not part of the frame.
    const bool shown = busy && m_options.showAppBar;
    // Brings the layer to its parent's present size before it is shown, whatever resizes came
    // before.
    m_busyLayer->setGeometry(m_busyLayer->parentWidget()->rect());
    m_busyLayer->setVisible(shown);
    if (shown)
        m_busyLayer->raise();
}

// isHidden looks at the layer's own flag, so the answer is right even while the page itself is not
// on screen; isVisible would then be false.
bool CustomPage::isBusyOverlayShown() const
{
    return !m_busyLayer->isHidden();
}

// Pages that already exist keep the body they were built with.
void CustomPage::setBackgroundWrapper(BackgroundWrapper wrapper)
{
    backgroundWrapper() = std::move(wrapper);
}

void CustomPage::updateLeading()
{
    if (m_backButton)
        m_backButton->setVisible(PageNavigator::instance().canPop(this));
}

// Without a question the page is popped, or, when it is the last one, the exit dialog is shown.
// The question in backDialog is reached only if canPopWithoutAsking is set to false, as its
// default is true.
KitDialog *CustomPage::requestPop()
{
    PageNavigator &navigator = PageNavigator::instance();
    if (!m_options.backDialog || m_options.canPopWithoutAsking) {
        if (navigator.canPop(this)) {
            navigator.pop(this);
            return nullptr;
        }
        return CustomAlertDialog::show(this,
                                       {.title = QString::fromUtf8(exitTitle),
                                        .message = QString::fromUtf8(exitMessage),
                                        .onOk = [](CustomAlertDialog *dialog) {
                                            // The dialog is closed before the application is asked
                                            // to close.
                                            dialog->closeWith();
                                            PageNavigator::instance().closeApplication();
                                        }});
    }
    auto *dialog = CustomAlertDialog::show(this, *m_options.backDialog);
    QPointer<CustomPage> self(this);
    connect(dialog, &KitDialog::answered, this, [self](const QVariant &result) {
        // Only an explicit false leaves the page. The type is checked because an invalid result or
        // a number 0 also converts to false, and closing the dialog without an answer must not
        // count as one.
        if (self && result.isValid() && result.typeId() == QMetaType::Bool && !result.toBool())
            PageNavigator::instance().pop(self);
    });
    return dialog;
}

// Paints nothing without a title bar. The title bar gets a diagonal gradient and the body area a
// horizontal one, both with the same two colours.
void CustomPage::paintEvent(QPaintEvent *)
{
    if (!m_options.showAppBar)
        return;
    QPainter p(this);
    if (m_titleBar) {
        const QRect r = m_titleBar->geometry();
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, kGradientLight);
        g.setColorAt(1, kGradientDark);
        p.fillRect(r, g);
    }
    if (m_bodyArea) {
        const QRect r = m_bodyArea->geometry();
        QLinearGradient g(r.left(), 0, r.right(), 0);
        g.setColorAt(0, kGradientLight);
        g.setColorAt(1, kGradientDark);
        p.fillRect(r, g);
    }
}

// The derived title bar height depends on the page, so it is set again with each new size, as is
// the busy layer's area.
void CustomPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_busyLayer->setGeometry(m_busyLayer->parentWidget()->rect());
    if (m_titleBar)
        m_titleBar->setFixedHeight(toolbarHeight());
}

void CustomPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateLeading();
    // Shown by a push that then removes the pages below: ask again once it is done.
    QMetaObject::invokeMethod(this, &CustomPage::updateLeading, Qt::QueuedConnection);
    if (m_titleBar)
        m_titleBar->setFixedHeight(toolbarHeight());
}

// The page takes no focus itself, so keys arrive here when the focused child leaves them
// unaccepted. Accepting the event keeps it from going on to the parent, where it could cause a
// second back request.
void CustomPage::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Back || event->key() == Qt::Key_Escape) {
        requestPop();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Sees the presses that the children did not accept. It also starts a new drag measurement for
// mouseMoveEvent.
void CustomPage::mousePressEvent(QMouseEvent *event)
{
    m_pressPos = event->position().toPoint();
    m_dragHandled = false;
    if (m_options.unfocusOnTap) {
        QWidget *focused = QApplication::focusWidget();
        // Focus outside this page, for instance in another window, is left as it is.
        if (focused && isAncestorOf(focused))
            focused->clearFocus();
    }
    QWidget::mousePressEvent(event);
}

void CustomPage::mouseMoveEvent(QMouseEvent *event)
{
    if ((event->buttons() & Qt::LeftButton) && !m_dragHandled) {
        const QPoint d = event->position().toPoint() - m_pressPos;
        // The move must be long enough and steeper than it is wide, in either direction. With a
        // start distance of 10, a move of (3, -12) counts, while (15, 12) does not. m_dragHandled
        // then limits this to once per press.
        if (qAbs(d.y()) >= QApplication::startDragDistance() && qAbs(d.y()) > qAbs(d.x())) {
            // A vertical drag takes the focus from any field, so the scanner listener resumes.
            m_dragHandled = true;
            m_focusSink->setFocus(Qt::MouseFocusReason);
        }
    }
    QWidget::mouseMoveEvent(event);
}
