/*
 * Searches stock counts by a text and draws one of two answers. Submitting or clearing the field
 * runs callSearchFunction(), which starts load() twice on the same path, once per template, and
 * each run fills its own shared MyApiResult. When an answer is in, load() asks the flow for a
 * redraw. Drawing picks one section by the menu index, hands its result to ApiResultView and lets
 * addRows() turn the loaded rows into buttons. A tap on a current count passes its row to the
 * flow, which all redraws go through as well.
 */
#include "app/features/sayim/sayfa_sayim_arama.h"

#include "app/features/sayim/api_result_view.h"
#include "app/features/sayim/cubit_for_sayim.h"
#include "app/features/sayim/sayim_field_focus.h"
#include "app/lupradin_application.h"
#include "shared/base/app_error_handler.h"
#include "shared/base/util_for_map.h"
#include "shared/ui/controls/widget_util_for_buttons.h"
#include "shared/ui/controls/widget_util_for_text.h"
#include "shared/ui/html/my_html_renderer.h"
#include "shared/ui/lists/animation_for_list_view.h"
#include "shared/ui/scanner/my_barcode_reader.h"

#include <QDate>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QString text(const JsonMap &row, const char *key)
{
    return UtilForMap::getAsString(row, key, QString());
}

// "2024-05-07" (or a full time) as "07.05.2024"; empty when absent or unreadable.
QString dayText(const QString &value)
{
    // Only the first ten characters are parsed, so "2024-05-07T13:45:00" is read as "2024-05-07"
    // and the time is dropped. An empty value gives an invalid date and with it an empty text.
    const QDate day = QDate::fromString(value.left(10), Qt::ISODate);
    return day.isValid() ? day.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

} // namespace

SayfaSayimArama::SayfaSayimArama(CubitForSayim *flow, QWidget *parent)
    : PageForStdLojistikFisEdit(flow, parent)
    , m_flow(flow)
    , m_guncel(std::make_shared<MyApiResult>())
    , m_arsiv(std::make_shared<MyApiResult>())
{
    setObjectName(QStringLiteral("sayfaSayimArama"));
}

SayfaSayimArama::~SayfaSayimArama() = default;

void SayfaSayimArama::showEvent(QShowEvent *event)
{
    PageForStdLojistikFisEdit::showEvent(event);
    // The field exists only after buildForPageTitle() has run; a show before that has nothing to
    // focus.
    if (m_field)
        m_field->autoFocusTextField();
}

// A given text is used as it stands, even when empty; only a missing one makes the method read and
// trim the field. With " 123 " in the field, a call without a text searches for "123", while the
// QString() sent by onClear searches with an empty text whatever the field shows.
void SayfaSayimArama::callSearchFunction(std::optional<QString> text)
{
    if (!m_flow)
        return;
    QString searchText;
    if (text)
        searchText = *text;
    else if (m_field)
        searchText = m_field->getCurrentTextValue().trimmed();
    // Nobody waits for either load, so one list can be ready while the other is still on its way.
    // The two share only the search text; each has its own result object.
    AppErrorHandler::detach(load(QStringLiteral("guncel"), m_guncel, searchText),
                            QStringLiteral("Listele/Sayim"));
    AppErrorHandler::detach(load(QStringLiteral("arsiv"), m_arsiv, searchText),
                            QStringLiteral("Listele/Sayim"));
    m_flow->refreshScreen();
}

// The parameters are taken by value because the coroutine outlives the call that started it, and
// references could dangle after the first suspension. The shared target also keeps the result
// alive until the answer is in, even if the page is deleted meanwhile.
QCoro::Task<> SayfaSayimArama::load(QString templateName,
                                    std::shared_ptr<MyApiResult> target,
                                    QString text)
{
    QPointer<SayfaSayimArama> self(this);
    JsonMap form;
    form["searchtext"] = toJsonValue(text);
    form["template"] = toJsonValue(templateName);
    const QString path = QStringLiteral("Listele/Sayim");
    // The start callback stays empty here; the redraw after the start comes from
    // callSearchFunction().
    std::function<void()> onStart;
    co_await KavrentoApplication::getDefApiResult(path, form, onStart, target);
    // The page may be gone after the wait, so self is tested before any member is touched. The
    // flow is a weak pointer of its own and is tested separately.
    if (self && self->m_flow)
        self->m_flow->refreshScreen();
}

void SayfaSayimArama::rebuild()
{
    // The base redraw is passed in as a step, so the focus is noted before the frame is replaced
    // and restored after it. A direct call to the base would skip both.
    m_fieldFocus.rebuild(m_field, [this] { PageForStdLojistikFisEdit::rebuild(); });
}

QWidget *SayfaSayimArama::buildForPageTitle(QWidget *, CubitForLojistikFisiEdit *)
{
    // One field for the page's life: what the user typed stays through the redraws.
    if (m_field)
        return m_field;
    QPointer<SayfaSayimArama> self(this);
    m_field = new MyBarcodeReader({
            .hintText = QStringLiteral("Sayım Arama"),
            .showCameraButton = true,
            .autoFocus = true,
            .autoSubmitDelay = 1000,
            .refreshOnCallback = true,
            .submitOnFirstFrame = true,
            .useRawKeyboard = false,
            .onSubmit =
                    [self](const QString &value, MyBarcodeReader *) {
                        if (self)
                            self->callSearchFunction(value);
                    },
            .onClear =
                    [self](MyBarcodeReader *) {
                        if (self)
                            self->callSearchFunction(QString());
                    },
    });
    m_field->setObjectName(QStringLiteral("sayimAramaField"));
    return m_field;
}

QWidget *SayfaSayimArama::buildForPageContent(QWidget *context, CubitForLojistikFisiEdit *holder)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);
    // Index 0 shows the current counts and 1 the past ones; any other index adds no section.
    // Without a holder the page falls back to 0.
    const int index = holder ? holder->getMenuIndex() : 0;
    if (index == 0 || index == 1)
        column->addWidget(buildSection(context, index == 0));
    column->addStretch(1);
    return body;
}

QWidget *SayfaSayimArama::buildSection(QWidget *context, bool guncel)
{
    auto *section = new QWidget;
    section->setObjectName(guncel ? QStringLiteral("guncelSayimlar")
                                  : QStringLiteral("gecmisSayimlar"));
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(WidgetUtilForText::text(context,
                                              guncel ? QStringLiteral("Güncel Sayımlar")
                                                     : QStringLiteral("Geçmiş Sayımlar"),
                                              {.textTemplate = TextTemplate::boldPrimary}));
    QPointer<SayfaSayimArama> self(this);
    QPointer<QWidget> ctx(context);
    // The cancel callback holds this pointer itself, so it marks the very answer that was drawn.
    // If the page is gone by then, only the redraw is left out.
    const std::shared_ptr<MyApiResult> answer = guncel ? m_guncel : m_arsiv;
    column->addWidget(ApiResultView::build(context,
                                           *answer,
                                           {.onReload =
                                                    [self] {
                                                        if (self)
                                                            self->callSearchFunction();
                                                    },
                                            .onCancel =
                                                    [self, answer] {
                                                        answer->setAsCanceled();
                                                        if (self && self->m_flow)
                                                            self->m_flow->refreshScreen();
                                                    },
                                            .addLoaded =
                                                    [self, ctx, guncel](QVBoxLayout *inner) {
                                                        if (self)
                                                            self->addRows(ctx, inner, guncel);
                                                    },
                                            .reloadTopMargin = 100}));
    return section;
}

void SayfaSayimArama::addRows(QWidget *context, QVBoxLayout *column, bool guncel)
{
    const MyApiResult &answer = guncel ? *m_guncel : *m_arsiv;
    const JsonMapList &rows = answer.httpResult->listData;
    // A failed answer and a successful one without rows both end in the same warning.
    if (!answer.succeeded() || rows.empty()) {
        column->addWidget(MyHtmlRenderer::smart(MyHtmlRenderer::alertString(
                QStringLiteral("warning"), QStringLiteral("<b>Sayım kaydı bulunamadı.</b>"))));
        return;
    }
    const QString count = QString::number(rows.size());
    column->addWidget(MyHtmlRenderer::smart(MyHtmlRenderer::alertString(
            QStringLiteral("info"),
            guncel ? QStringLiteral("<b>Güncel ") + count
                             + QStringLiteral(" adet sayım bulundu</b>")
                   : QStringLiteral("<b>Kapanan ") + count
                             + QStringLiteral(" adet sayım bulundu</b>"))));
    // A reference to the member, so the assignment below updates the right section's marker. On
    // the first draw the marker is null and the rows slide in; a redraw of the same httpResult
    // finds its address stored and adds the buttons without the animation.
    const void *&slid = guncel ? m_slidGuncel : m_slidArsiv;
    const bool slide = slid != answer.httpResult.get();
    slid = answer.httpResult.get();
    int position = 0;
    for (const JsonMap &row : rows) {
        QWidget *button = addBtnForSelect(context, row, guncel, position);
        column->addWidget(slide ? new AnimationForListView(position, button) : button);
        ++position;
    }
}

QWidget *SayfaSayimArama::addBtnForSelect(QWidget *context,
                                          const JsonMap &row,
                                          bool guncel,
                                          int position)
{
    // There are four lines in every case: an absent value leaves its line empty but still takes up
    // height.
    const QStringList lines{text(row, "voucherNo"),
                            dayText(text(row, "voucherTime")),
                            QStringLiteral("Ambar : ") + text(row, "facility_code"),
                            text(row, "bizunit_code")};
    QPointer<CubitForSayim> flow(m_flow);
    std::function<void()> onTap;
    // A past count is shown only.
    if (guncel)
        onTap = [flow, row] {
            if (flow)
                flow->chooseCount(row);
        };
    QWidget *button = WidgetUtilForButtons::button(context, lines.join(QLatin1Char('\n')), onTap);
    // The button's own height is for one line.
    if (auto *caption = button->findChild<QLabel *>(QStringLiteral("buttonCaption"))) {
        caption->setAlignment(Qt::AlignCenter);
        // One text line plus a pixel for each entry, and 20 in all for the padding: with a font
        // height of 15, four lines give 4 * 16 + 20 = 84.
        button->setMinimumHeight(int(lines.size()) * (caption->fontMetrics().height() + 1) + 20);
    }
    button->setProperty("sayimSatiri", position);
    return button;
}
