/*
 * Shows HTML as one content widget and replaces that widget whenever the content changes. The
 * constructor builds a first view and starts the load; load() stores the answer in the state
 * object and calls rebuild(), which discards the old content and has HtmlWidgetBuilder make the
 * new one. The state is a child of the view, so both can be destroyed while a load is suspended,
 * and code after an await checks a guarded pointer before touching members.
 */
#include "shared/ui/html/my_html_render_widget.h"

#include "shared/base/app_error_handler.h"
#include "shared/base/my_clock.h"
#include "shared/base/util_for_app.h"
#include "shared/ui/html/html_log.h"
#include "shared/ui/html/html_widget_builder.h"
#include "shared/ui/html/kavrento_html_extension.h"
#include "shared/ui/html/my_html_renderer.h"

#include <QVBoxLayout>

#include <exception>

namespace {
const QString kLoadingTag = QStringLiteral("<kavrento:loading></kavrento:loading>");
} // namespace

MyHtmlRenderWidgetState::MyHtmlRenderWidgetState(MyHtmlRenderWidget *widget)
    : QObject(widget)
    , lastLoadTime(MyClock::now())
    , m_widget(widget)
{}

QCoro::Task<> MyHtmlRenderWidgetState::loadContentFromWidgetLoadFunction()
{
    co_await load();
}

// Without a load function there is nothing to do and the answer is true, so refresh() still runs
// its callback. A failed load, or a state destroyed during the wait, gives false.
QCoro::Task<bool> MyHtmlRenderWidgetState::load()
{
    if (!m_widget || !m_widget->options().loadFunction)
        co_return true;
    QPointer<MyHtmlRenderWidgetState> self(this);
    // Stamped at the start as well as the end, so a refresh() arriving during a reload can already
    // find the content recent.
    lastLoadTime = MyClock::now();
    // A copy: the view may be given other options while the load runs.
    const MyHtmlRenderWidget::LoadFunction loadFunction = m_widget->options().loadFunction;
    QString loaded;
    try {
        loaded = co_await loadFunction();
    } catch (...) {
        // Not handled here: the content stays as it was.
        AppErrorHandler::report(QStringLiteral("MyHtmlRenderWidget.loadFunction"),
                                std::current_exception());
        co_return false;
    }
    // The coroutine frame outlives the object, so `self` can still be read here although `this`
    // may be gone.
    if (!self)
        co_return false;
    content = loaded;
    ++loadCount;
    lastLoadTime = MyClock::now();
    if (m_widget)
        m_widget->rebuild();
    co_return true;
}

QCoro::Task<> MyHtmlRenderWidgetState::refresh(QString contentKey,
                                               std::function<void()> done,
                                               int minimumAgeSeconds)
{
    // Skips the reload only if every condition holds, and then `done` is not run either. With a
    // minimum age of 60, a matching key loaded 45000 ms ago is skipped, and at 60000 ms it is
    // loaded again. An empty key or an age of 0 always reloads. Widening to qint64 before
    // multiplying keeps large ages from overflowing int.
    if (minimumAgeSeconds > 0 && loadCount > 0 && !contentKey.isEmpty() && m_widget
        && contentKey == m_widget->options().contentKey
        && MyClock::now() - lastLoadTime < qint64(minimumAgeSeconds) * 1000)
        co_return;
    QPointer<MyHtmlRenderWidgetState> self(this);
    const bool loaded = co_await load();
    if (!self || !loaded)
        co_return;
    lastLoadTime = MyClock::now();
    // `done` was taken by value, so it lives in the coroutine frame and is still there after the
    // await.
    if (done)
        done();
}

MyHtmlRenderWidget::MyHtmlRenderWidget(Options options, QWidget *parent)
    : QWidget(parent)
    , m_options(std::move(options))
    , m_state(new MyHtmlRenderWidgetState(this))
{
    if (!m_options.key.isEmpty())
        setObjectName(m_options.key);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The layout and the content must be in place before rebuild() uses them. The loading tag
    // stays visible only when a load function exists; otherwise rebuild() replaces it with the
    // given HTML, or with nothing.
    m_state->content = m_options.html.value_or(kLoadingTag);
    rebuild();
    AppErrorHandler::detach(m_state->loadContentFromWidgetLoadFunction(),
                            QStringLiteral("MyHtmlRenderWidget"));
}

MyHtmlRenderWidget::~MyHtmlRenderWidget() = default;

MyHtmlRenderWidgetState *MyHtmlRenderWidget::stateOf(const QWidget *root, const QString &key)
{
    if (!root || key.isEmpty())
        return nullptr;
    // findChild() looks only at descendants, so the root itself is tested first.
    if (auto *self = qobject_cast<const MyHtmlRenderWidget *>(root);
        self && self->objectName() == key)
        return self->state();
    auto *view = root->findChild<MyHtmlRenderWidget *>(key);
    return view ? view->state() : nullptr;
}

void MyHtmlRenderWidget::setHtml(std::optional<QString> html)
{
    m_options.html = std::move(html);
    rebuild();
}

void MyHtmlRenderWidget::rebuild()
{
    // Without a load function the options are the source of the content. With one, the loaded text
    // stays, and setHtml() changes only the stored option.
    if (!m_options.loadFunction)
        m_state->content = m_options.html.value_or(QString());
    if (m_content) {
        // The old widgets may be the sender of what led here (the refresh button).
        m_content->hide();
        // Deletion is deferred, so the old widget has to leave the layout now or it would share it
        // with the new one.
        layout()->removeWidget(m_content);
        m_content->deleteLater();
        m_content = nullptr;
    }
    m_renderedHtml.clear();
    if (!m_state->content.isEmpty()) {
        if (m_options.topSpace && *m_options.topSpace > 0)
            m_renderedHtml = MyHtmlRenderer::getVerticalSpace(*m_options.topSpace);
        m_renderedHtml += m_state->content;
        // The builder keeps a reference to this object, so it has to be declared first and outlive
        // the builder. Link clicks come after both are gone, which is why the handler captures a
        // guarded pointer to the view.
        const KavrentoHtmlExtension extension(m_state);
        // Remembered so that showEvent() can tell whether the sizes used here still fit the
        // screen.
        m_fontSize = KavrentoHtmlExtension::baseFontSize(this);
        HtmlWidgetBuilder builder(
                extension,
                m_options.plainHtml
                        ? QString()
                        : KavrentoHtmlExtension::styleSheet(KavrentoHtmlExtension::getStyles(this)),
                [self = QPointer<MyHtmlRenderWidget>(this)](
                        const QString &url, const QMap<QString, QString> &attributes) {
                    if (self)
                        self->handleLink(url, attributes);
                });
        builder.setCustomTags(!m_options.plainHtml);
        m_content = builder.build(m_renderedHtml, this);
        layout()->addWidget(m_content);
        // Now, not on the next turn of the event loop; a hidden view shows it with itself.
        if (isVisible())
            m_content->show();
    }
    Q_EMIT rebuilt();
}

void MyHtmlRenderWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Sizes follow the screen it is shown on; a view built elsewhere is built again.
    if (m_content && KavrentoHtmlExtension::baseFontSize(this) != m_fontSize)
        rebuild();
}

void MyHtmlRenderWidget::handleLink(const QString &url, const QMap<QString, QString> &attributes)
{
    if (m_options.onLinkClick && !m_options.plainHtml)
        m_options.onLinkClick(this, url, attributes);
}
