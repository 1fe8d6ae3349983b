/*
 * Runs a flow on one screen: a state holder publishes states, and after each one rebuild() decides
 * which page stands in the stacked layout. The first show starts it all, creating the holder,
 * listening to it, running the flow's own steps and drawing once. rebuild() asks the flow's
 * options for a page by name, keeps the current page when name and class still match, and swaps it
 * otherwise. Callbacks that may fire later reach the screen or the holder through QPointer guards,
 * since either may be gone by then.
 */
#include "app/features/common/view/flow_root_screen.h"

#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "app/features/common/view/custom_page_util.h"
#include "app/features/common/view/flow_page.h"
#include "app/lupradin_application.h"
#include "shared/base/my_clock.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/page/custom_page_with_state.h"
#include "shared/ui/page/page_navigator.h"

#include <QLabel>
#include <QStackedLayout>

namespace {

// The loading page and the error page stand under names no flow page has.
constexpr auto kLoadingName = "\x01loading";
constexpr auto kErrorName = "\x01error";

} // namespace

FlowRootScreen::FlowRootScreen(const MyRouteSettings &settings, Options options, QWidget *parent)
    : QWidget(parent)
    , m_routeName(settings.nameOrEmpty())
    , m_options(std::move(options))
{
    setObjectName(QStringLiteral("flowRootScreen"));
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
}

// Qt deletes the child pages in the QWidget destructor, after this body has run, so the pages
// outlive the holder for a short while and must check their guards.
FlowRootScreen::~FlowRootScreen()
{
    // Under the name it was registered with, whatever route is current now.
    if (!m_handlerName.isEmpty() && KavrentoApplication::hasApp())
        KavrentoApplication::getApp().keyboardListener.unRegisterSubmitAction(m_handlerName);
    // The pages hold the holder by guards only; it goes before them.
    m_holder.reset();
}

// A widget gets a show event every time it is shown again, so the flag limits the start to the
// first one. It is set before start() so that a show event raised during the start cannot begin a
// second one.
void FlowRootScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_started) {
        m_started = true;
        start();
    }
}

// The order matters: the connection stands before onInit, so a state published by the start steps
// already redraws the screen. The last rebuild() draws a page even when those steps published
// nothing. Without a holder the screen stays empty, and later shows do not try again.
void FlowRootScreen::start()
{
    if (m_options.createHolder)
        m_holder = m_options.createHolder();
    if (!m_holder)
        return;
    connect(m_holder.get(), &CubitBase::changed, this, [this] { rebuild(); });
    if (m_options.onInit)
        m_options.onInit(this, m_holder.get());
    rebuild();
}

// Call it once the holder exists, from onInit at the earliest: the guard takes the holder of this
// moment, and one made from null would decline every token. With the raw keyboard off or an empty
// route name nothing is registered, and hasScannerHandler() stays false.
void FlowRootScreen::registerScannerHandler(
        std::function<bool(CubitForLojistikFisiEdit &, const QString &)> onToken)
{
    if (!LupradinApplication::getLupradinApp().isRawKeyboardEnabled() || m_routeName.isEmpty())
        return;
    QPointer<CubitForLojistikFisiEdit> guard(m_holder.get());
    m_handlerName = m_routeName;
    KavrentoApplication::getApp().keyboardListener.registerSubmitAction(
            m_handlerName,
            [guard](const RawKeyboardHandler &, const QString &) {
                // The keyboard setting is asked again here, because it may have changed since the
                // registration.
                return !guard.isNull()
                       && LupradinApplication::getLupradinApp().isRawKeyboardEnabled();
            },
            this,
            [guard, onToken](const RawKeyboardHandler &, const QString &token) {
                if (!guard || !onToken)
                    return false;
                return onToken(*guard, token);
            });
}

void FlowRootScreen::closeRoute()
{
    PageNavigator::instance().pop(this);
}

// Needs a living holder; rebuild() has checked for one before it gets here.
QWidget *FlowRootScreen::errorPage()
{
    const auto line = [](const QString &text, TextTemplate style) {
        auto *label = new QLabel(text);
        label->setObjectName(QStringLiteral("errorLine"));
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        if (const auto textStyle = WidgetUtilForText::styleFor(style))
            label->setFont(textStyle->toFont(label->font()));
        if (style == TextTemplate::bigTextError)
            label->setStyleSheet(QStringLiteral("color: #C62828;"));
        return label;
    };
    // The name is read from the holder's state because rebuild() has replaced its own copy with
    // kErrorName, while the user should see the name that was asked for.
    const SimplePageState &page = m_holder->pageState();
    QList<QWidget *> children{
            line(QStringLiteral("Üzgünüz"), TextTemplate::bigTextError),
            line(QStringLiteral("Bir şeyler ters gitti!"), TextTemplate::bold),
            line(QStringLiteral("Lütfen önceki sayfaya dönün"), TextTemplate::standart),
            line(QStringLiteral("Sayfa Durumu : ") + page.pageName, TextTemplate::small),
            line(QStringLiteral("Menu Index : ") + QString::number(page.forcedMenuIndex),
                 TextTemplate::small),
    };
    QPointer<FlowRootScreen> self(this);
    return CustomPageUtil::errorPage(
            [self] {
                if (self)
                    self->closeRoute();
            },
            children);
}

// Works in three steps: choose a spec for the holder's page name, keep the current page if the
// spec still fits it, otherwise create the new page and retire the old one.
void FlowRootScreen::rebuild()
{
    if (!m_holder)
        return;
    KavrentoApplication::getApp().initPageSizeInfo(this);
    QString name = m_holder->getCurrentPageName();
    std::optional<FlowPageSpec> spec;
    QPointer<FlowRootScreen> self(this);
    if (m_holder->isInitPage()) {
        name = QString::fromLatin1(kLoadingName);
        spec = FlowPageSpec{
                &CustomPageWithState::staticMetaObject, [self] {
                    return CustomPageUtil::loadingPage(
                            self,
                            [self] {
                                // The wait may outlast the screen or its holder, so both are
                                // checked again when it ends. setPage() then moves the holder off
                                // the init page, and the next rebuild() asks pageFor.
                                MyClock::after(200, self, [self] {
                                    if (!self || !self->m_holder)
                                        return;
                                    const Options &o = self->m_options;
                                    self->m_holder->setPage(
                                            o.firstPageFor ? o.firstPageFor(self->m_holder.get())
                                                           : o.firstPage);
                                });
                            },
                            [self] {
                                if (self)
                                    self->closeRoute();
                            });
                }};
    } else {
        if (m_options.pageFor)
            spec = m_options.pageFor(m_holder.get(), name);
        // A spec without a create function counts as an unknown name, just like no spec at all.
        if (!spec || !spec->create) {
            // Built anew each time: it shows the name and the index of now.
            name = QString::fromLatin1(kErrorName);
            spec = FlowPageSpec{&CustomPage::staticMetaObject, [self] {
                                    return self->errorPage();
                                }};
        }
    }
    // From here on the identity stands in for the name: if pages "a" and "b" both give the
    // identity "x", going from one to the other compares "x" with "x" and keeps the page.
    if (!spec->identity.isEmpty())
        name = spec->identity;
    // The loading page passes this test too, so states published during init do not create it
    // again. A page that was deleted elsewhere leaves m_page null and is made anew.
    const bool keep = m_page && name == m_pageName && spec->type == m_pageType
                      && name != QLatin1String(kErrorName);
    if (keep) {
        // A kept page that is not a FlowPage is left as it is.
        if (auto *flowPage = qobject_cast<FlowPage *>(m_page.data()))
            flowPage->rebuild();
        return;
    }
    QWidget *next = spec->create();
    // When nothing was created the old page stays, and so do its stored name and class.
    if (!next)
        return;
    // On the screen before its first build: what the build shows needs a mounted context.
    m_stack->addWidget(next);
    if (auto *flowPage = qobject_cast<FlowPage *>(next))
        flowPage->rebuild();
    // The new page becomes current before the old one is removed, so the stack has a page to show
    // throughout.
    m_stack->setCurrentWidget(next);
    if (m_page) {
        m_stack->removeWidget(m_page);
        // Later: the state may come from a tap on the old page.
        m_page->hide();
        m_page->deleteLater();
    }
    m_page = next;
    m_pageName = name;
    m_pageType = spec->type;
}
