// Every screen a worker passes fits the handheld's 450 x 700 window: every route of the route
// table, and in the document flows the header, the product page with its line list, a list of
// ten found products, the line editor, the check and the save, with products that have a
// picture, one that cannot be had, and none. For each: the window keeps its size, nothing
// shows past the window or its scroll area's viewport, no text is cut, and the line cards give
// their texts at least half their width.
#include "app/features/common/controls/aranan_urun_listesi.h"
#include "app/features/common/controls/fis_satir_karti.h"
#include "app/features/common/controls/fis_satiri_guncelleme_ekrani.h"
#include "app/features/common/state/cubit_for_fis_olusturma.h"
#include "app/features/common/view/flow_bottom_bar.h"
#include "app/features/common/view/flow_root_screen.h"
#include "app/features/common/view/sayfa_fis_olusturma_urun_arama.h"
#include "app/lupradin_route_table.h"
#include "shared/extensions/theme_data.h"
#include "shared/ui/controls/elided_label.h"
#include "shared/ui/feedback/snack_bar_card.h"
#include "shared/ui/lists/listable_item_list_model.h"
#include "shared/ui/lists/object_selection_list_page.h"
#include "shared/ui/lists/slide_in_item.h"
#include "shared/ui/page/top_card.h"
#include "tests/support/flow_fixture.h"
#include "tests/support/flow_screen_finders.h"
#include "tests/support/screenshot.h"

#include <QAbstractScrollArea>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Docs = FakeErpDocuments;

// fitFaults compares the root window with this size exactly, with no pixel of tolerance, so a page
// whose content forces the window wider or taller is reported even if nothing is cut.
const QSize kWindow(450, 700);

// Top cards slide in from above the window and leave the same way.
bool insideCard(const QWidget *w)
{
    // The walk starts at the widget itself, so the card counts as well as everything nested in it
    // at any depth.
    for (const QWidget *p = w; p; p = p->parentWidget())
        if (qobject_cast<const SnackBarCard *>(p) || qobject_cast<const TopCard *>(p))
            return true;
    return false;
}

// The viewport of the scroll area `w` scrolls in, if any.
const QWidget *viewportOf(const QWidget *w)
{
    // The walk starts at the parent, so a viewport is never matched with itself: it is judged
    // against an outer scroll area or, failing that, the window. With nested areas the innermost
    // one wins.
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        // A scroll area's scroll bars are its children too but do not sit in its viewport, so only
        // a parent that is exactly viewport() counts. At the top of the tree parentWidget() is
        // null and the cast simply gives null.
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget()))
            if (area->viewport() == p)
                return p;
    }
    // Null tells fitFaults to hold the widget against the window frame instead.
    return nullptr;
}

QRect inWindow(const QWidget *w)
{
    // Widgets have positions relative to their own parents; mapping to the window puts them all in
    // one coordinate system so their rectangles can be compared.
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

QString plainText(const QLabel *label)
{
    // Qt's own guess decides: text without markup is returned untouched, so its spaces and line
    // breaks stay as they were set.
    if (!Qt::mightBeRichText(label->text()))
        return label->text();
    // The document parses the markup and gives back only the visible characters. Measuring the raw
    // text would count the tags and make the label seem far wider than it is.
    QTextDocument doc;
    doc.setHtml(label->text());
    return doc.toPlainText();
}

QString describe(const QWidget *w)
{
    // The result reads like QLabel#title "first forty characters"; the object name and the text
    // are added only where they exist.
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        name += QLatin1Char('#') + w->objectName();
    if (const auto *label = qobject_cast<const QLabel *>(w))
        name += QStringLiteral(" \"") + plainText(label).left(40) + QLatin1Char('"');
    return name;
}

// What a worker would call broken on the window as it stands, one text per fault.
QStringList fitFaults(QWidget *window)
{
    // Faults are collected rather than returned at the first one, so a single run names everything
    // wrong on a page. Three passes follow: all widgets, then the line cards, then the bottom
    // bars.
    QStringList faults;
    // Animations that slide rows in are judged where they come to rest.
    for (SlideInItem *slide : window->findChildren<SlideInItem *>())
        slide->finish();
    // Finishing the slides can move widgets, so they settle before any position or size is read.
    settleWidgets();
    if (window->size() != kWindow)
        faults << QStringLiteral("window is %1 x %2").arg(window->width()).arg(window->height());
    // One pixel of tolerance on each side: for a 450 wide window the columns 0 to 449 become -1 to
    // 450, so a widget ending at 450 passes and one ending at 451 is a fault.
    const QRect frame = window->rect().adjusted(-1, -1, 1, 1);
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // Hidden and empty widgets show nothing to judge. A child that is a window of its own is
        // skipped because its coordinates would be relative to itself, not to the window under
        // test.
        if (!w->isVisible() || w->width() <= 0 || w->height() <= 0 || insideCard(w)
            || w->isWindow())
            continue;
        const QRect r = inWindow(w);
        if (const QWidget *viewport = viewportOf(w)) {
            // Down the page is what scrolling is for; across it nothing scrolls.
            const QRect v = inWindow(viewport);
            // Same one pixel of tolerance as for the window. A widget inside a scroll area is not
            // held against the window here; the viewport around it is a widget of this same loop
            // and gets its own check.
            if (r.left() < v.left() - 1 || r.right() > v.right() + 1)
                faults << describe(w) + QStringLiteral(" runs past the side of its scroll area");
        } else if (!frame.contains(r)) {
            faults << describe(w) + QStringLiteral(" runs past the window");
        }
        auto *label = qobject_cast<QLabel *>(w);
        // An ElidedLabel has already had its place checked above; only the checks for cut text
        // leave it out.
        if (!label || label->text().isEmpty() || qobject_cast<ElidedLabel *>(label))
            continue;
        const QString text = plainText(label);
        if (label->wordWrap()) {
            // The height the wrapped text needs at the width the label really got. If it needs 40
            // px, a label 39 px high passes and one 38 px high is cut.
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height() + 1)
                faults << describe(label)
                                  + QStringLiteral(" is cut: %1 px of %2 shown")
                                            .arg(label->height())
                                            .arg(needed);
            // A short text broken in a column far narrower than the window.
            const QFontMetrics metrics(label->font());
            // The width the text would take on one line: its glyphs, the margin on both sides and
            // 8 px of slack. In a 450 px window the limit is 270, so a 150 px text (158 here, no
            // margin) in a label 100 px wide and two lines high is a fault, while a 300 px text
            // may wrap. Texts with their own line breaks are exempt.
            const int oneLine = metrics.horizontalAdvance(text) + label->margin() * 2 + 8;
            if (!text.contains(QLatin1Char('\n')) && oneLine < window->width() * 0.6
                && label->width() < oneLine && label->height() >= 2 * metrics.height())
                faults << describe(label) + QStringLiteral(" breaks in a narrow column");
        } else {
            // Without word wrap the size hint is the room the whole text asks for, so a label
            // smaller than it by more than a pixel in either direction loses part of its text.
            const QSize needed = label->sizeHint();
            if (needed.width() > label->width() + 1 || needed.height() > label->height() + 1)
                faults << describe(label)
                                  + QStringLiteral(" is cut: %1 x %2 shown of %3 x %4")
                                            .arg(label->width())
                                            .arg(label->height())
                                            .arg(needed.width())
                                            .arg(needed.height());
        }
    }
    for (FisSatirKarti *card : window->findChildren<FisSatirKarti *>()) {
        if (!card->isVisible())
            continue;
        // The extremes make the first visible text set both edges. A card with no visible text
        // keeps right below left and is passed over by the test after the loop.
        int left = INT_MAX;
        int right = INT_MIN;
        for (int slot = 0; slot < FisSatirKarti::textCount; ++slot) {
            QLabel *text = card->text(FisSatirKarti::Text(slot));
            if (!text || !text->isVisible())
                continue;
            // Measured in the face's coordinates because the face's width is what the texts are
            // compared with; this needs the text to sit somewhere below the face in the widget
            // tree.
            const QRect r(text->mapTo(card->face(), QPoint(0, 0)), text->size());
            left = std::min(left, r.left());
            right = std::max(right, r.right());
        }
        // The measure is the span from the leftmost to the rightmost edge, gaps included, not the
        // sum of the texts. On a 400 px face, edges 20 and 219 span 200 px and pass; 20 and 218
        // span 199 px and fail.
        if (right > left && (right - left + 1) * 2 < card->face()->width())
            faults << QStringLiteral("line card %1 gives its texts %2 of %3 px")
                              .arg(card->satir()->getUrunKodu())
                              .arg(right - left + 1)
                              .arg(card->face()->width());
    }
    // The bottom bar's icons show on the bar: the flows hand them in any colour.
    for (FlowBottomBar *bar : window->findChildren<FlowBottomBar *>()) {
        if (!bar->isVisible())
            continue;
        // The contrast is taken against the theme's surface colour, not against pixels read from
        // the drawn bar, so the check holds only while the bar is painted in that colour.
        const QColor ground = ThemeData::current().colorScheme.surface;
        // The loop relies on item() giving null past the last entry.
        for (int i = 0; bar->item(i); ++i) {
            // An entry without an icon gives an empty image, so the pixel loops do not run, the
            // count stays 0 and the entry is reported.
            const QImage icon = bar->item(i)->icon().pixmap(24).toImage();
            int inked = 0;
            for (int y = 0; y < icon.height(); ++y)
                for (int x = 0; x < icon.width(); ++x) {
                    const QColor c = icon.pixelColor(x, y);
                    // The sum of the three channel differences, from 0 to 765. On a white ground a
                    // grey of 200 gives 165 and counts as visible; a grey of 210 gives 135 and
                    // does not.
                    const int contrast = std::abs(c.red() - ground.red())
                                         + std::abs(c.green() - ground.green())
                                         + std::abs(c.blue() - ground.blue());
                    // The comparison adds 1 or 0. Alpha is tested as well because a nearly
                    // transparent pixel can carry a strongly contrasting colour that nobody would
                    // see.
                    inked += c.alpha() > 30 && contrast > 150;
                }
            // A few stray pixels do not make an icon; at least four must stand out.
            if (inked < 4)
                faults << QStringLiteral("bottom bar entry \"%1\" shows no icon")
                                  .arg(bar->item(i)->text());
        }
    }
    return faults;
}

QByteArray pngBytes()
{
    // A real encoded picture made in memory, so the test needs no image file and the client
    // decodes a valid PNG.
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(QColor(0xFF2E7D32));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Prepares a server whose answers strain the layout: pictures that load or fail, long descriptions
// and a long result list. GoogleTest builds a new fixture for each test, so handlers changed in
// one test do not reach another.
class ScreenFitTest : public ::testing::Test
{
protected:
    ScreenFitTest()
    {
        QStringList rights{"pref.tiklama_ile_secim"};
        flow.grant(rights);
        const QByteArray png = pngBytes();
        // The bytes are captured by value because the handler is called long after this
        // constructor has returned.
        flow.erp.setHandler("GetAsset/Images/urun7.png", [png](const FakeErpRequest &) {
            return FakeErpAnswer::raw(200, png, "image/png");
        });
        // Product 7 has a picture, product 8 one the server cannot give.
        for (const qint64 reference : {Docs::urun7, Docs::urun8}) {
            const QString endpoint = QStringLiteral("Oku/Urun/") + QString::number(reference);
            // The present handler is fetched before it is replaced and is kept inside the new one,
            // which calls it and alters its answer. Looking it up at request time would find the
            // new handler and recurse.
            FakeErpServer::Handler plain = flow.erp.handlerOf(endpoint);
            const std::string picture = picturOf(reference);
            flow.erp.setHandler(endpoint, [plain, picture](const FakeErpRequest &request) {
                FakeErpAnswer answer = plain(request);
                // The body has to be a JSON object. Only an answer whose "value" is an object gets
                // the picture; others keep their content and are just written out again.
                boost::json::value body = boost::json::parse(answer.body.toStdString());
                if (auto *value = body.as_object().if_contains("value");
                    value && value->is_object())
                    value->as_object()["img"] = picture;
                answer.body = QByteArray::fromStdString(boost::json::serialize(body));
                return answer;
            });
        }
        // Customers and warehouses with the long descriptions real ones have.
        for (const char *list : {"Listele/Cari", "Listele/Ambar"}) {
            // Wrapped in the same way as the product answers: the standard rows stay, and only
            // their "desc" is overwritten.
            FakeErpServer::Handler plain = flow.erp.handlerOf(QString::fromLatin1(list));
            flow.erp.setHandler(QString::fromLatin1(list), [plain](const FakeErpRequest &request) {
                FakeErpAnswer answer = plain(request);
                boost::json::value body = boost::json::parse(answer.body.toStdString());
                if (auto *lines = body.as_object().if_contains("lines"); lines && lines->is_array())
                    for (boost::json::value &row : lines->as_array())
                        row.as_object()["desc"] = "Kuzey Market Gıda Sanayi ve Ticaret Anonim "
                                                  "Şirketi, Organize Sanayi Bölgesi 4. Cadde No 12";
                answer.body = QByteArray::fromStdString(boost::json::serialize(body));
                return answer;
            });
        }
        // "URUN10" finds ten products, with and without pictures.
        FakeErpServer::Handler search = flow.erp.handlerOf("Listele/Urun");
        // Unlike the handlers above this one captures the fixture, because it builds the picture
        // addresses when a request comes. That holds since the server lives in flow, a member of
        // the same fixture.
        flow.erp.setHandler("Listele/Urun", [this, search](const FakeErpRequest &request) {
            if (request.field("searchtext") != "URUN10")
                return search(request);
            boost::json::array rows;
            // Even rows are product 7 and odd rows product 8, each with its own code from U1-0 to
            // U1-9. Row 3 has the long description. Rows 2, 5 and 8 are given no picture here, so
            // loaded, failed and absent pictures mix in one list.
            for (int i = 0; i < 10; ++i) {
                const qint64 reference = i % 2 ? Docs::urun8 : Docs::urun7;
                boost::json::object row = Docs::urun(reference);
                row["code"] = "U1-" + std::to_string(i);
                row["desc"] = i == 3 ? "Sızma zeytinyağı, teneke kutuda, beş litrelik aile boyu"
                                     : "Çay 500 g";
                if (i % 3 != 2)
                    row["img"] = picturOf(reference);
                rows.push_back(row);
            }
            return FakeErpAnswer::envelope({{"lines", rows}});
        });
    }

    std::string picturOf(qint64 reference) const
    {
        // Product 7 gets the path the constructor serves a PNG for; any other reference gets a
        // path this fixture sets no handler for.
        return QString(flow.erp.baseUrl()
                       + (reference == Docs::urun7 ? QStringLiteral("GetAsset/Images/urun7.png")
                                                   : QStringLiteral("GetAsset/Images/yok.png")))
                .toStdString();
    }

    // Lets the answers in and the time for their redraws pass.
    void settle(int rounds = 6)
    {
        // The six default rounds move flow.clock on by 3000 while really waiting at least 120 ms.
        // Both are needed: the clock for what is timed by it, the wait for events and network
        // answers that need the event loop.
        for (int i = 0; i < rounds; ++i) {
            flow.clock.advance(500);
            QTest::qWait(20);
            settleWidgets();
        }
    }

    // Judges the window as it stands and keeps its picture.
    void judge(const QString &name)
    {
        settleWidgets();
        // The faults are gathered before the picture is taken; fitFaults brings sliding rows to
        // rest, so the picture shows the state that was judged.
        const QStringList faults = fitFaults(flow.root());
        saveScreenshot(flow.root(), name);
        // An expectation, not an assertion: a page with faults fails the test but the pages after
        // it are still judged and pictured.
        EXPECT_TRUE(faults.isEmpty())
                << qPrintable(name) << ":\n  " << qPrintable(faults.join(QStringLiteral("\n  ")));
    }

    FlowFixture flow;
};

TEST_F(ScreenFitTest, EveryRouteOfTheRouteTable)
{
    // Matched against the first name of a route table row only.
    const QStringList skipped{
            QStringLiteral("/"),      // the splash leads on and resets the session
            QStringLiteral("/Cikis"), // leaving ends the application
            QStringLiteral("/Debug"), // order picking's own screen again
    };
    QStringList codes{"pref.tiklama_ile_secim"};
    for (const char *code : {"satis.toplama_fisi",
                             "satis.siparis_topla",
                             "satis.siparis_kontrol",
                             "satis.kontrol_sevk",
                             "satis.siparis_sevk",
                             "satis.siparis_aktar",
                             "satis.irsaliye",
                             "satis.fatura",
                             "satis.teklif",
                             "satis.siparis",
                             "satinalma.topla",
                             "satinalma.irsaliye",
                             "satinalma.fatura",
                             "stok.urun",
                             "stok.raf",
                             "stok.rafyerlestir",
                             "stok.resim",
                             "stok.barkod",
                             "stok.agirlik",
                             "transfer.talep",
                             "transfer.ambar",
                             "liste.toplama",
                             "liste.dogrulama",
                             "liste.satissiparis",
                             "liste.satisfaturasi",
                             "gorev",
                             "ayarlar"})
        codes << QString::fromLatin1(code);
    flow.grant(codes);
    // Taken before the first push; every route is unwound to this depth so that the next starts
    // from the same stack.
    const int depth = flow.navigator()->depth();
    for (const LupradinRouteRow &row : LupradinRouteTable::rows()) {
        // A row can carry several names; the first opens the route, and the others are not
        // visited.
        const QString name = row.names.first();
        if (skipped.contains(name))
            continue;
        // Adds the route to every failure message raised in this round, including those from
        // helpers that do not know it.
        SCOPED_TRACE(name.toStdString());
        // A route that does not open ends the whole test, whereas a page that does not fit only
        // marks it failed.
        ASSERT_TRUE(flow.navigator()->pushNamed(name));
        settle();
        // Turns the route into a usable file name: "/Sayim/AnaSayfa" loses its first slash and
        // becomes "Sayim_AnaSayfa".
        QString shot = name.mid(1);
        shot.replace(QLatin1Char('/'), QLatin1Char('_'));
        judge(QStringLiteral("fit_route_") + (shot.isEmpty() ? QStringLiteral("root") : shot));
        // The count search's second tab lists the past counts the same way.
        if (name == QLatin1String("/Sayim/AnaSayfa")) {
            // Entries count from 0, so 1 is the second tab.
            ASSERT_TRUE(flow.tapBottomEntry(1));
            settle();
            judge(QStringLiteral("fit_route_Sayim_AnaSayfa_past"));
        }
        // A loop rather than one pop, since a route may have put more than one screen on the
        // stack.
        while (flow.navigator()->depth() > depth)
            flow.navigator()->pop();
        settleWidgets();
    }
}

// One row of the parameter table: a document type and what is needed to open and save it.
struct DocumentFlow
{
    // Goes into the picture names and the generated test name, so it must be unique and hold only
    // letters, digits and underscores.
    const char *name;
    const char *right;
    const char *route;
    // Last part of the FisKayit/ endpoint that receives both the check and the save.
    const char *fisTuru;
};

// GoogleTest finds this by argument lookup, so it has to stay in the struct's namespace. Without
// it a failing parameter would be printed as raw bytes.
void PrintTo(const DocumentFlow &row, std::ostream *out)
{
    *out << row.name;
}

// Takes the prepared server from ScreenFitTest and adds the document type as a parameter, with
// helpers that act on whatever screen is on top at the moment of the call.
class DocumentPagesFit
    : public ScreenFitTest
    , public ::testing::WithParamInterface<DocumentFlow>
{
protected:
    FlowRootScreen *screen() const { return qobject_cast<FlowRootScreen *>(flow.top()); }
    CubitForFisOlusturma *holder() const
    {
        // Null when the top screen is not a flow or holds another state. The test asserts it once
        // after opening the route; the helpers then use it unchecked.
        return screen() ? qobject_cast<CubitForFisOlusturma *>(screen()->holder()) : nullptr;
    }
    QString shot(const char *page) const
    {
        // For example "waybill" and "header" give fit_waybill_header.
        return QStringLiteral("fit_%1_%2")
                .arg(QString::fromLatin1(GetParam().name), QString::fromLatin1(page));
    }
    // Searches for a customer and clicks the first one found. It returns void because the ASSERT
    // macros need that; a failed one leaves only this helper, and the calling test runs on.
    void chooseCustomer()
    {
        holder()->setPage("cari_secim", 0);
        settleWidgets();
        auto *list = qobject_cast<ObjectSelectionListPage *>(screen()->currentPage());
        ASSERT_NE(list, nullptr);
        list->barcodeReader()->callOnSubmit("Kuzey");
        // The rows arrive with the server's answer, so the event loop runs for up to five seconds
        // until there is one to click.
        ASSERT_TRUE(QTest::qWaitFor([list] { return list->model()->rowCount() > 0; }, 5000));
        settleWidgets();
        judge(shot("customer_choice"));
        QListView *view = list->listView();
        // visualRect is in viewport coordinates, so the click goes to the viewport and not to the
        // list view around it.
        QTest::mouseClick(view->viewport(),
                          Qt::LeftButton,
                          {},
                          view->visualRect(list->model()->index(0, 0)).center());
        settleWidgets();
    }
    // `lines` is the total the document must hold afterwards, not the number added by this scan.
    void scan(const QString &text, int lines)
    {
        flow.wedge(text);
        settle(2);
        ASSERT_TRUE(QTest::qWaitFor([&] { return holder()->getSatirSayisi() == lines; }, 5000));
        settle();
    }
};

TEST_P(DocumentPagesFit, EveryPageAWorkerPasses)
{
    flow.grant({"pref.tiklama_ile_secim", QString::fromLatin1(GetParam().right)});
    // The check and the save answer with a page of the server's, as the real one does.
    const QString saves = QStringLiteral("FisKayit/") + QString::fromLatin1(GetParam().fisTuru);
    // A handler that is already there is kept; this one only fills the gap for document types that
    // have none.
    if (!flow.erp.handlerOf(saves))
        flow.erp.setHandler(saves, [](const FakeErpRequest &request) {
            // Check and save share one endpoint and differ in this field. The save answers with
            // reference 901, the check with 0, as nothing is stored yet.
            const bool save = request.field("dosave") == "true";
            return FakeErpAnswer::envelope(
                    {{"value",
                      {{"html",
                        save ? "<p><b>Kaydedildi</b>: 901 numaralı irsaliye, 2 satır</p>"
                             : "<p><b>Kontrol tamam</b>: 2 satır, cari riski uygun</p>"}}},
                     {"attributes", {{"reference", save ? 901 : 0}}}});
        });
    ASSERT_TRUE(flow.openRoute(QString::fromLatin1(GetParam().route)));
    ASSERT_NE(holder(), nullptr);
    settle();
    judge(shot("header"));
    chooseCustomer();
    settle();
    judge(shot("header_with_customer"));

    // Two lines: product 7 with its picture, product 8 whose picture cannot be had.
    scan(QString::fromUtf8(Docs::urun7Barcode), 1);
    judge(shot("editor"));
    holder()->clearSatirDuzenleme();
    holder()->refreshScreen();
    // The expected total stays at 1: this text leads to a found product, and the second line comes
    // only once that is chosen.
    scan(QStringLiteral("U-8"), 1);
    // The pointer is used until the line's editor is opened below, so it relies on the same page
    // staying in place through the steps between.
    auto *products = qobject_cast<SayfaFisOlusturmaUrunArama *>(screen()->currentPage());
    ASSERT_NE(products, nullptr);
    // If the product is offered as a search result, that page is judged and its first entry
    // chosen. With or without this step, two lines are awaited next.
    if (holder()->urunSearchResult->hasItems()) {
        judge(shot("one_found"));
        products->findChild<ArananUrunListesi *>()->select(0);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return holder()->getSatirSayisi() == 2; }, 5000));
    settle();
    holder()->clearSatirDuzenleme();
    holder()->refreshScreen();
    settle();
    ASSERT_NE(products->lineList(), nullptr);
    // Makes sure the cards are really there; an empty list would pass the fit check without
    // proving anything.
    ASSERT_EQ(products->lineList()->findChildren<FisSatirKarti *>().size(), 2);
    judge(shot("line_list"));

    // Ten found products: the list scrolls inside the window.
    flow.wedge(QStringLiteral("URUN10"));
    // The result list fills when the answer arrives, so judging straight after the wedge input
    // could catch the page before it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return holder()->urunSearchResult->hasItems(); }, 5000));
    settle();
    judge(shot("ten_found"));
    // The found products are put away before the next step goes back to the document's own lines.
    holder()->urunSearchResult->setAsDisabled();
    holder()->refreshScreen();
    settle();

    // The editor of a line opened from the list.
    products->lineList()->params().onSatirDoubleTap(holder()->fis().satirlar.first());
    settle();
    judge(shot("editor_from_list"));

    // Check and save, each with its answer.
    holder()->clearSatirDuzenleme();
    // Every line gets a stock place before the check is asked for.
    for (const auto &line : holder()->fis().satirlar)
        holder()->setStokYeri(line, StokYeri(Docs::stokYeri55, Docs::stokYeri55Code));
    settle();
    ASSERT_TRUE(flow.tapBottomEntry(2));
    settle();
    judge(shot("check"));
    // The save goes from the check's own button.
    QAbstractButton *save = nullptr;
    // The button belongs to the page the check's answer brings, so it is looked up again until it
    // appears. The lambda leaves it in `save`, and a timeout ends the test before a null button
    // could be clicked.
    ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                save = FlowScreenFinders::buttonWith(screen()->currentPage(), "Fiş Kaydet");
                return save != nullptr;
            },
            5000));
    QTest::mouseClick(save, Qt::LeftButton);
    settle();
    // One request for the check and one for the save. Without this the last picture could be the
    // check's page again and still pass.
    ASSERT_GE(flow.erp.countOf(saves), 2);
    judge(shot("save"));
}

// Runs the whole walk once for each document type; the last argument ends each test's name with
// the row's name, such as waybill, instead of an index.
INSTANTIATE_TEST_SUITE_P(
        Flows,
        DocumentPagesFit,
        ::testing::Values(
                DocumentFlow{"waybill", "satis.irsaliye", "/Satis/Irsaliye", "irsaliye_satis"},
                DocumentFlow{"invoice", "satis.fatura", "/Satis/Fatura", "fatura_satis"},
                DocumentFlow{"offer", "satis.teklif", "/Satis/TeklifOlustur", "satis_teklifi"},
                DocumentFlow{"purchase_waybill",
                             "satinalma.irsaliye",
                             "/Satinalma/Irsaliye",
                             "irsaliye_satinalma"}),
        [](const auto &flowInfo) { return std::string(flowInfo.param.name); });

} // namespace
