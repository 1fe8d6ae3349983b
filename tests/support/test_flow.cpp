/*
 * Builds a small flow screen on the common page frame. makeTestFlowScreen gives FlowRootScreen a
 * factory for the holder and a function that turns a page name into a page; menu taps and the
 * warehouse row name the next page through setPage on the holder. The pages and the scanner
 * handler write what happened into counters and lists on TestFlowHolder, where a test reads them.
 * The casts to TestFlowHolder hold because the factory makes no other holder type.
 */
#include "tests/support/test_flow.h"

#include "app/features/common/view/custom_page_util.h"
#include "app/features/common/view/flow_root_screen.h"
#include "app/features/common/view/page_for_std_lojistik_fis_edit.h"
#include "app/features/common/view/search_and_select.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/lists/object_selection_list_page.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Serves sayfa1 to sayfa3, which differ only in the name shown in the body. Q_OBJECT gives the
// class its own staticMetaObject, which pageFor hands out as the page's type; since the class is
// declared in a .cpp file, its moc output is included at the end.
class TestFlowPage : public PageForStdLojistikFisEdit
{
    Q_OBJECT

public:
    TestFlowPage(TestFlowHolder *holder, QString name)
        : PageForStdLojistikFisEdit(holder)
        , m_flow(holder)
        , m_name(std::move(name))
    {
        setObjectName(QStringLiteral("testFlowPage"));
    }

protected:
    QWidget *buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder) override
    {
        auto *body = new QWidget;
        auto *column = new QVBoxLayout(body);
        column->setSpacing(12);
        column->addWidget(WidgetUtilForText::text(context,
                                                  QStringLiteral("Test sayfası: ") + m_name,
                                                  {.textTemplate = TextTemplate::title}));
        const Ambar &ambar = *holder->getAmbar(true);
        // The callback can be called after the holder is gone, so it holds a guarded pointer and
        // then does nothing.
        QPointer<CubitForLojistikFisiEdit> guard(holder);
        column->addWidget(CustomPageUtil::objectSelectionWidget(
                context,
                QStringLiteral("Ambar Seçiniz"),
                [guard] {
                    if (guard)
                        guard->setPage(QStringLiteral("ambar_secim"));
                },
                ambar.reference,
                ambar.code,
                ambar.desc));
        QPointer<TestFlowHolder> flow(m_flow);
        QWidget *button
                = WidgetUtilForButtons::button(context, QStringLiteral("Gövde Düğmesi"), [flow] {
                      if (flow)
                          ++flow->bodyTaps;
                  });
        button->setProperty("bodyButton", true);
        column->addWidget(button);
        column->addStretch(1);
        return body;
    }
    QWidget *buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *) override
    {
        auto *title = new QLabel(QStringLiteral("Test Akışı"));
        title->setObjectName(QStringLiteral("pageTitle"));
        title->setStyleSheet(QStringLiteral("color: white; font-size: 20px;"));
        Q_UNUSED(context);
        return title;
    }
    // Counts the call and does nothing more, so a test sees the okey without a further effect.
    void callonOkey() override
    {
        if (m_flow)
            ++m_flow->okeys;
    }

private:
    QPointer<TestFlowHolder> m_flow;
    QString m_name;
};

} // namespace

TestFlowHolder::TestFlowHolder(TestFlowConfig aConfig)
    : config(std::move(aConfig))
{
    // aConfig has been moved from by now, so these lines must read the member.
    setFisTuru(config.type);
    pageState().pageNames = config.pageNames;
    pageState().captions = config.captions;
}

QCoro::Task<> TestFlowHolder::onMenuSelectForIndex(QWidget *, int index)
{
    // Recorded before the range check, so an index without a page still shows in menuTaps. With
    // the three default names, index 1 opens sayfa2, while index 3 is only recorded.
    menuTaps.push_back(index);
    if (index >= 0 && index < config.pageNames.size())
        setPage(config.pageNames.at(index), index);
    // Nothing is awaited here; co_return is what makes the function a coroutine, as its Task
    // result needs.
    co_return;
}

QCoro::Task<> TestFlowHolder::onGoBack(QWidget *context)
{
    // Counted before the base class is awaited, so the request shows even while its handling is
    // still under way.
    ++goBacks;
    co_await CubitForLojistikFisiEdit::onGoBack(context);
}

QWidget *makeTestFlowScreen(const MyRouteSettings &settings, TestFlowConfig config)
{
    FlowRootScreen::Options options;
    options.firstPage = config.firstPage;
    options.createHolder = [config] {
        return std::make_unique<TestFlowHolder>(config);
    };
    options.onInit = [](FlowRootScreen *screen, CubitForLojistikFisiEdit *holder) {
        Q_UNUSED(holder);
        // Returns true for every token, whatever its text, and keeps repeated ones too.
        screen->registerScannerHandler([](CubitForLojistikFisiEdit &h, const QString &token) {
            static_cast<TestFlowHolder &>(h).tokens << token;
            return true;
        });
    };
    // Fixed here, not taken from config.pageNames: a config that names a page sayfa4 gets nullopt
    // for it from pageFor.
    const QStringList pages{
            QStringLiteral("sayfa1"), QStringLiteral("sayfa2"), QStringLiteral("sayfa3")};
    const TestFlowConfig shared = config;
    // Only describes the page: the widget is made when the returned factory is called. The lambda
    // holds copies of the names and the config, since it is used after this function has returned.
    options.pageFor = [pages, shared](CubitForLojistikFisiEdit *holder,
                                      const QString &name) -> std::optional<FlowPageSpec> {
        auto *flow = static_cast<TestFlowHolder *>(holder);
        if (!flow)
            return std::nullopt;
        if (pages.contains(name))
            return FlowPageSpec{&TestFlowPage::staticMetaObject, [flow, name] {
                                    return new TestFlowPage(flow, name);
                                }};
        if (name == QLatin1String("ambar_secim"))
            return FlowPageSpec{&ObjectSelectionListPage::staticMetaObject, [flow, shared] {
                                    return SearchAndSelect::ambarSelectionPage(
                                            flow,
                                            {.backPageName = QStringLiteral("sayfa1"),
                                             .forcedMenuIndex = shared.ambarForcedMenuIndex,
                                             .params = shared.ambarParams});
                                }};
        // Both names lead to the same kind of page and return to sayfa2; secimYapilan tells them
        // apart, set to "tasiyici" for the second and left empty for the first.
        if (name == QLatin1String("cari_secim") || name == QLatin1String("tasiyici_secim"))
            return FlowPageSpec{&ObjectSelectionListPage::staticMetaObject, [flow, name] {
                                    return SearchAndSelect::cariSelectionPage(
                                            flow,
                                            {.backPageName = QStringLiteral("sayfa2"),
                                             .secimYapilan = name == QLatin1String("tasiyici_secim")
                                                                     ? QStringLiteral("tasiyici")
                                                                     : QString()});
                                }};
        return std::nullopt;
    };
    return new FlowRootScreen(settings, std::move(options));
}

#include "test_flow.moc"
