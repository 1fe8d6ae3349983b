/*
 * Loads one HTML answer from the server and shows it under a heading, as the common base of the
 * count's read-only pages. A subclass supplies the path, the form, the heading and the buttons;
 * the base starts the request shortly after construction and repeats it on reload. The result is
 * shared between load(), cancel() and the drawing, and each change is followed by a refresh
 * through the flow.
 */
#include "app/features/sayim/sayim_html_page.h"

#include "app/features/sayim/api_result_view.h"
#include "app/features/sayim/cubit_for_sayim.h"
#include "app/features/stok_islemleri/stok_page_parts.h"
#include "app/lupradin_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/my_clock.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/html/my_html_renderer.h"

#include <QVBoxLayout>

namespace {

constexpr qint64 kLoadDelayMs = 100;

} // namespace

SayimHtmlPage::SayimHtmlPage(CubitForSayim *flow, QWidget *parent)
    : PageForStdLojistikFisEdit(flow, parent)
    , m_flow(flow)
    , m_result(std::make_shared<MyApiResult>())
{
    QPointer<SayimHtmlPage> self(this);
    // The first load is delayed because path() and formFields() are virtual: called from this
    // constructor, they would not reach the subclass, which isn't built yet.
    MyClock::after(kLoadDelayMs, this, [self] {
        if (self)
            self->callSearchFunction();
    });
}

SayimHtmlPage::~SayimHtmlPage() = default;

void SayimHtmlPage::callSearchFunction()
{
    AppErrorHandler::detach(load(), path());
}

void SayimHtmlPage::cancel()
{
    m_result->setAsCanceled();
    if (m_flow)
        m_flow->refreshScreen();
}

// Path and form are read before the wait, so the request doesn't touch the page while it runs. The
// local target keeps the result alive if the page is deleted meanwhile, and the last redraw
// happens only if page and flow both still exist.
QCoro::Task<> SayimHtmlPage::load()
{
    QPointer<SayimHtmlPage> self(this);
    QPointer<CubitForSayim> flow(m_flow);
    if (!flow)
        co_return;
    const QString address = path();
    const JsonMap form = formFields();
    const std::shared_ptr<MyApiResult> target = m_result;
    // Lets the page be redrawn when the request starts, not just when it ends.
    std::function<void()> onStart = [flow] {
        if (flow)
            flow->refreshScreen();
    };
    co_await KavrentoApplication::getDefApiResult(address, form, onStart, target);
    if (self && flow)
        flow->refreshScreen();
}

JsonMap SayimHtmlPage::referenceForm() const
{
    JsonMap form;
    form["reference"] = m_flow ? m_flow->getFisReference() : 0;
    return form;
}

// The optional step runs first and the switch to menu index 1, the counting, follows, so the
// counting page sees what the step changed. Without a color the button's primaryColor is left
// unset.
QWidget *SayimHtmlPage::toCountingButton(QWidget *context,
                                         const QString &caption,
                                         std::function<void()> before,
                                         std::optional<QColor> color)
{
    QPointer<CubitForSayim> flow(m_flow);
    QPointer<QWidget> ctx(context);
    return WidgetUtilForButtons::button(context,
                                        caption,
                                        [flow, ctx, before = std::move(before)] {
                                            if (!flow)
                                                return;
                                            if (before)
                                                before();
                                            AppErrorHandler::detach(
                                                    flow->onMenuSelectForIndex(ctx, 1),
                                                    QStringLiteral("sayım"));
                                        },
                                        {.primaryColor = color});
}

QWidget *SayimHtmlPage::buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder)
{
    auto *title = new QWidget;
    auto *column = new QVBoxLayout(title);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(
            WidgetUtilForText::text(context, heading(), {.textTemplate = TextTemplate::topTitle}));
    // The second title line is the voucher number, or empty without a holder.
    column->addWidget(WidgetUtilForText::text(context,
                                              holder ? holder->getFisNo() : QString(),
                                              {.textTemplate = TextTemplate::topTitleDesc}));
    return title;
}

QWidget *SayimHtmlPage::buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(8);
    QPointer<SayimHtmlPage> self(this);
    QPointer<QWidget> ctx(context);
    column->addWidget(
            ApiResultView::build(context,
                                 *m_result,
                                 {.onReload =
                                          [self] {
                                              if (self)
                                                  self->callSearchFunction();
                                          },
                                  .onCancel =
                                          [self] {
                                              if (self)
                                                  self->cancel();
                                          },
                                  .addLoaded =
                                          [self, ctx](QVBoxLayout *inner) {
                                              // Runs for a loaded answer only, so the subclass's
                                              // buttons are absent while loading. They go in
                                              // before the HTML and stay at the top, however long
                                              // the server's text is.
                                              if (!self)
                                                  return;
                                              self->addButtons(ctx, inner);
                                              inner->addWidget(MyHtmlRenderer::smart(
                                                      StokPageParts::htmlOf(*self->m_result)));
                                          },
                                  .reloadTopMargin = 50}));
    column->addStretch(1);
    return body;
}
