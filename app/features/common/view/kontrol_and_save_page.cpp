/*
 * Draws a flow's check or save step as headings above a save container, with the layout taken from
 * the Body settings. Each build makes new headings, then asks containerForBuild() for the
 * container: a check gets a new one, while a save gets the kept one as long as its round has not
 * changed. Subclasses complete a new container's options in addOptions() and may decide per build,
 * through isKayit(), which step is shown.
 */
#include "app/features/common/view/kontrol_and_save_page.h"

#include "app/features/common/state/cubit_for_lojistik_fisi_edit.h"
#include "app/features/common/view/flow_page_title.h"
#include "shared/ui/controls/widget_util_for_text.h"

#include <QScrollArea>
#include <QVBoxLayout>

KontrolAndSavePage::KontrolAndSavePage(CubitForLojistikFisiEdit *holder,
                                       bool dosave,
                                       Body body,
                                       QWidget *parent)
    : PageForStdLojistikFisEdit(holder, parent)
    , m_dosave(dosave)
    , m_body(std::move(body))
{}

// Goes through isKayit() and not m_dosave, so a page that serves both steps names the one it is
// showing now.
QString KontrolAndSavePage::stepName() const
{
    return isKayit() ? QStringLiteral("Kayıt") : QStringLiteral("Kontrol");
}

// Page and index are copied into the returned function, which does nothing once the holder is
// gone.
std::function<void()> KontrolAndSavePage::openPage(const QString &page, int menuIndex) const
{
    return [holder = QPointer<CubitForLojistikFisiEdit>(holder()), page, menuIndex] {
        if (holder)
            holder->setPage(page, menuIndex);
    };
}

void KontrolAndSavePage::addHeadings(QWidget *context, QVBoxLayout *column)
{
    if (!m_body.heading.isEmpty())
        column->addWidget(WidgetUtilForText::text(
                context, m_body.heading, {.textTemplate = m_body.headingStyle}));
    if (m_body.stepLine)
        column->addWidget(
                WidgetUtilForText::text(context, stepName(), {.textTemplate = TextTemplate::bold}));
}

QWidget *KontrolAndSavePage::buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(m_body.margins);
    if (m_body.spacing >= 0)
        column->setSpacing(m_body.spacing);
    QWidget *page = body;
    // The scroll area takes ownership of the body, so the scroll area is returned in its place.
    if (m_body.scrolls) {
        auto *scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(body);
        page = scroll;
    }
    addHeadings(context, column);
    // containerForBuild() uses the holder without a check, so without one the page ends after its
    // headings.
    if (!holder())
        return page;
    // A kept container still sits in the previous body; adding it here moves it into the new one.
    column->addWidget(containerForBuild());
    column->addStretch(1);
    return page;
}

TemelFisSaveContainer *KontrolAndSavePage::containerForBuild()
{
    const bool dosave = isKayit();
    // All four conditions count. A container made for a check is not reused for a save, and one
    // made in round 3 is dropped when the round reads 4. Losing this test would mean a new save
    // container on every redraw.
    if (dosave && m_container && m_containerSaves && m_round == saveRound())
        return m_container;
    TemelFisSaveContainer::Options options;
    options.fis = holder()->fis();
    options.dosave = dosave;
    options.saveState = holder()->documentSaveState();
    options.fisTuruAdi = m_body.fisTuruAdi;
    if (m_body.target)
        options.extraData["hedef_belge"] = toJsonValue(m_body.target->hedefBelge());
    // Comes after the common fields, so a flow sees them filled in and can change them, and before
    // the options are moved into the container.
    addOptions(options);
    m_container = new TemelFisSaveContainer(std::move(options));
    m_container->setObjectName(dosave ? QStringLiteral("kayitContainer")
                                      : QStringLiteral("kontrolContainer"));
    m_containerSaves = dosave;
    m_round = saveRound();
    return m_container;
}

// A null result means no title. The step title is drawn in white, while the order title leaves the
// colour to the text helper.
QWidget *KontrolAndSavePage::buildForPageTitle(QWidget *context, CubitForLojistikFisiEdit *holder)
{
    if (m_body.title == Body::Title::none)
        return nullptr;
    const QString satirSayisi = m_body.satirLabel + QString::number(holder->getSatirSayisi());
    if (m_body.title == Body::Title::step)
        return FlowPageTitle::lines(context, stepName(), satirSayisi, Qt::white);
    return FlowPageTitle::lines(context, m_body.orderLabel + holder->getFisNo(), satirSayisi);
}

// Without a target the round stays 0, so a save container is kept for as long as it exists.
int KontrolAndSavePage::saveRound() const
{
    return m_body.target ? m_body.target->round() : 0;
}
