/*
 * Shows the server's cached HTML of an order inside a flow page. buildForPageContent() gets the
 * widget, possibly null, from serverView() and hands it with a reload callback to layOut(), which
 * stacks the heading, what the hooks add, the reload row and the view. The list flag in m_options
 * picks the cached HTML and the default caption, and goes along when reload() fetches. Nothing
 * here swaps the HTML in a built widget: fetched HTML shows once the content is built again from
 * the holder's cache.
 */
#include "app/features/common/view/siparis_html_sayfasi.h"

#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/html/my_html_renderer.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

SiparisHtmlSayfasi::SiparisHtmlSayfasi(CubitForLojistikFisiEdit *holder,
                                       Options options,
                                       QWidget *parent)
    : PageForStdLojistikFisEdit(holder, parent)
    , m_options(std::move(options))
{
    setObjectName(m_options.name);
    if (m_options.caption.isEmpty())
        m_options.caption = m_options.list ? QStringLiteral("Sipariş Satır Listesi")
                                           : QStringLiteral("Sipariş Özeti");
}

void SiparisHtmlSayfasi::reload()
{
    SiparisBelgeParts::fetchView(holder(), m_options.list, m_options.path, m_options.reloadName);
}

void SiparisHtmlSayfasi::onHtmlLink(QWidget *, const QString &) {}

void SiparisHtmlSayfasi::addAboveView(QWidget *, CubitForLojistikFisiEdit *, QVBoxLayout *) {}

void SiparisHtmlSayfasi::addBelowView(QWidget *, CubitForLojistikFisiEdit *, QVBoxLayout *) {}

QWidget *SiparisHtmlSayfasi::buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder)
{
    // The callback holds the page weakly and calls the virtual reload(), so a subclass's version
    // runs on the tap.
    QPointer<SiparisHtmlSayfasi> self(this);
    return layOut(context, holder, serverView(holder), [self] {
        if (self)
            self->reload();
    });
}

QWidget *SiparisHtmlSayfasi::serverView(CubitForLojistikFisiEdit *holder)
{
    const QString html
            = m_options.list ? holder->getCachedHtmlForList() : holder->getCachedHtmlForInfo();
    // No cached HTML gives no widget; layOut() accepts the null.
    if (html.isEmpty())
        return nullptr;
    // Stays empty for the summary, so its links never reach onHtmlLink().
    MyHtmlRenderWidget::LinkHandler onLink;
    if (m_options.list) {
        QPointer<SiparisHtmlSayfasi> self(this);
        onLink = [self](QWidget *c, const QString &url, const QMap<QString, QString> &) {
            if (self)
                self->onHtmlLink(c, url);
        };
    }
    QWidget *view = MyHtmlRenderer::smart(html, std::move(onLink));
    if (!m_options.viewName.isEmpty())
        view->setObjectName(m_options.viewName);
    return view;
}

QWidget *SiparisHtmlSayfasi::layOut(QWidget *context,
                                    CubitForLojistikFisiEdit *holder,
                                    QWidget *view,
                                    std::function<void()> onReload)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(8, 8, 8, 8);
    column->addWidget(WidgetUtilForText::text(
            context, m_options.heading, {.textTemplate = TextTemplate::boldPrimary}));
    addAboveView(context, holder, column);
    auto *row = new QHBoxLayout;
    row->addWidget(WidgetUtilForButtons::reloadButton(std::move(onReload)));
    row->addWidget(WidgetUtilForText::text(
                           context, m_options.caption, {.textTemplate = TextTemplate::bold}),
                   1);
    column->addLayout(row);
    // The view takes the spare height. Without one a stretch takes it, which keeps the reload row
    // at the top and pushes what addBelowView() adds to the bottom.
    if (view)
        column->addWidget(view, 1);
    else
        column->addStretch(1);
    addBelowView(context, holder, column);
    return body;
}

QWidget *SiparisHtmlSayfasi::buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder)
{
    // The holder is dereferenced here, so it must not be null.
    return SiparisBelgeParts::title(context, *holder, m_options.title);
}
