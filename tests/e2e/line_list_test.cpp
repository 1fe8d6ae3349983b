// The line list and the found-product list: the signs and figures of order lines, the slide
// actions and double taps by right, reversing the document's lines, and the search states.
#include "app/features/common/controls/aranan_urun_listesi.h"
#include "app/features/common/controls/fis_satir_karti.h"
#include "app/features/common/controls/fis_satir_listesi.h"
#include "app/features/common/view/raf_bilgisi_info_page.h"
#include "shared/base/util_for_map.h"
#include "shared/base/util_for_string.h"
#include "shared/extensions/theme_data.h"
#include "shared/objects/erp/temel_fis_satir_karsilama.h"
#include "shared/ui/lists/slidable_row.h"
#include "tests/e2e/document_screen_fixture.h"

#include <QToolButton>

namespace {

using Sign = FisSatirListesi::Sign;

// Fixture whose document holds six lines with references 20 to 25, so a line's index can be read
// off its reference: index 2 is reference 22. The lists opened here share the document with the
// test, and their callbacks write to one log that the tests compare as a whole.
class LineListTest : public DocumentScreenTest
{
protected:
    LineListTest()
    {
        fis->satirlar.clear();
        for (int i = 0; i < 6; ++i) {
            // order() is called again on each pass because every entry must be a separate line
            // object. With one shared object, the last reference written would show up in all six.
            auto line = order()->satirlar.at(0);
            line->reference = 20 + i;
            line->guid.clear();
            fis->satirlar.push_back(line);
        }
    }

    // Line `i` with base quantity `baz`, `sent` shipped, `read` read and `stok` in stock.
    std::shared_ptr<FisSatiri> figures(int i, double baz, double sent, double read, double stok)
    {
        auto line = fis->satirlar.at(i);
        line->setMiktar(baz);
        (*line->attributes)["quantity_sent"] = sent;
        (*line->attributes)["stok"] = boost::json::object{{"ambar_stok", stok}};
        // A reading of zero adds no row at all, so a line nobody has read keeps the rows it came
        // with.
        if (read > 0)
            line->addKarsilamaSatiri({.miktar = read});
        return line;
    }

    // The callbacks only log a word and the line's reference, such as "sil 20" or "edit 20 list",
    // so a test can check both which callback ran and in which order.
    FisSatirListesi *open(bool siparisModu, bool toggle = false)
    {
        return show(new FisSatirListesi({
                .fis = fis,
                .siparisModu = siparisModu,
                .onDelete =
                        [this](std::shared_ptr<FisSatiri> l) {
                            calls << "sil " + QString::number(l->reference);
                        },
                .onEdit =
                        [this](std::shared_ptr<FisSatiri> l, const QString &src) {
                            calls << "edit " + QString::number(l->reference) + " " + src;
                        },
                .onSatirDoubleTap =
                        [this](std::shared_ptr<FisSatiri> l) {
                            calls << "tap " + QString::number(l->reference);
                        },
                .onReverse = [this] { calls << "reverse"; },
                .showReverseToggle = toggle,
        }));
    }

    static QStringList actions(const FisSatirKarti *card)
    {
        QStringList captions;
        // The captions keep the order of the buttons, and the callers compare that order too.
        for (QPushButton *b : card->row()->actionButtons())
            captions << b->text().trimmed();
        return captions;
    }
    static void doubleTap(FisSatirKarti *card)
    {
        QTest::mouseDClick(card->face(), Qt::LeftButton, {}, QPoint(20, 20));
    }

    // Initialised before the constructor body runs, which then replaces its lines. Lists get this
    // same pointer, so changes made to it later in a test are changes to the list's own document.
    std::shared_ptr<TemelLojistikFisi> fis = order();
    QStringList calls;
};

TEST_F(LineListTest, OrderSignsFiguresAndEditability)
{
    figures(0, 10, 0, 12, 0);
    // All 3 were shipped, so 3 - 3 leaves nothing to collect. The card then shows the plain 3
    // instead of a read/needed pair and cannot be edited.
    figures(1, 3, 3, 0, 0);
    figures(2, 5, 0, 5, 0);
    // This line and the next differ only in stock. Both lack 6 of 8, and a stock of 4 counts as
    // stocked although it does not cover the 6.
    figures(3, 8, 0, 2, 4);
    figures(4, 8, 0, 2, 0);
    // Same figures as index 2. Only the disabled flag differs, so any difference between the two
    // cards comes from the flag.
    auto locked = figures(5, 5, 0, 5, 0);
    locked->extraAttributes = std::make_shared<JsonMap>(JsonMap{{"disabled", true}});
    // Without this right the double tap on card 2 further down would not reach the callback.
    grant({"pref.tiklama_ile_secim"});
    FisSatirListesi *list = open(true);
    const QList<FisSatirKarti *> cards = list->cards();
    ASSERT_EQ(cards.size(), 6);

    // Expected look of one card. The sign follows from the quantities, while the shown sign is
    // what the card displays: a disabled line keeps toplandi as its sign but shows disabled. An
    // empty state means that no state text may be visible.
    struct Case
    {
        Sign sign;
        Sign shown;
        QString state;
        QString figure;
        bool editable;
    };
    // Entries are matched to cards by index, so they must stay in the order of the figures() calls
    // above.
    const QList<Case> cases{
            {Sign::fazla, Sign::fazla, "İhtiyaçtan fazlası alınmış.", "12/10", true},
            {Sign::gonderildi, Sign::gonderildi, "Tüm ürünler daha önce gönderildi.", "3", false},
            {Sign::toplandi, Sign::toplandi, "Tüm ürünler toplandı.", "5/5", true},
            {Sign::eksikStoklu, Sign::eksikStoklu, "", "2/8", true},
            {Sign::eksikStoksuz, Sign::eksikStoksuz, "", "2/8", true},
            {Sign::toplandi, Sign::disabled, "Tüm ürünler toplandı.", "5/5", true},
    };
    for (int i = 0; i < cases.size(); ++i) {
        const Case &c = cases.at(i);
        FisSatirKarti *card = cards.at(i);
        EXPECT_EQ(card->sign(), c.sign) << i;
        EXPECT_EQ(card->shownSign(), c.shown) << i;
        const QLabel *state = card->text(FisSatirKarti::durum);
        // The label may be absent or merely hidden when there is no state, and both count as not
        // shown.
        EXPECT_EQ(state && state->isVisibleTo(card), !c.state.isEmpty()) << i;
        if (!c.state.isEmpty()) {
            EXPECT_EQ(state->text(), c.state) << i;
        }
        EXPECT_EQ(card->figure()->text(), c.figure) << i;
        EXPECT_EQ(card->isEditable(), c.editable) << i;
        EXPECT_EQ(card->row()->canSlide(), c.editable) << i;
    }
    // Read beyond the need: the figure in the error colour.
    const QColor errorColour = ThemeData::current().colorScheme.error;
    EXPECT_EQ(cards.at(0)->figure()->palette().color(QPalette::WindowText), errorColour);
    EXPECT_EQ(cards.at(2)->figure()->palette().color(QPalette::WindowText),
              ThemeData::current().colorScheme.primary);
    EXPECT_EQ(cards.at(3)->text(FisSatirKarti::stok)->text(), "Ambardaki Stok : 4");
    EXPECT_EQ(cards.at(3)->styleOf(FisSatirKarti::stok), TextTemplate::smallBoldSuccess);
    EXPECT_EQ(cards.at(4)->styleOf(FisSatirKarti::stok), TextTemplate::smallBoldError);
    EXPECT_EQ(cards.at(1)->text(FisSatirKarti::teslim)->text(), "Teslim Edilen : 3");
    EXPECT_EQ(cards.at(0)->text(FisSatirKarti::gereken)->text(), "Toplanması Gereken : 10");

    // One open pane for the picture, closed again after it.
    cards.at(2)->row()->open();
    // Runs the event loop for a while so that the pane can open before the picture is taken.
    QTest::qWait(400);
    saveScreenshot(fixture->root, "line_list_signs");
    cards.at(2)->row()->close();
    QTest::qWait(400);

    // Double taps: an editable card goes to the flow, the sent one says why not.
    QSignalSpy shown(WidgetUtilForSnackBar::events(), &SnackBarEvents::messageShown);
    // The spy is connected before the taps, so a message sent during the tap itself is counted as
    // well.
    doubleTap(cards.at(2));
    doubleTap(cards.at(1));
    // Card 2 carries reference 22. The tap on card 1 must leave no entry, since that line was sent
    // in full.
    EXPECT_EQ(calls, (QStringList{"tap 22"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.count() == 1; }, 3000));
    EXPECT_EQ(shown.at(0).at(0).toString(), "Bu kaydı güncellemeyiniz.");
    EXPECT_EQ(shown.at(0).at(1).value<MessageTypes>(), MessageTypes::info);
}

TEST_F(LineListTest, QuantitiesKeepTheirDecimals)
{
    figures(0, 1.5, 0, 0, 250.5);
    // 1.5 less the 1 shipped leaves 0.5. The figure is measured against this remainder, hence
    // 0/0,5 and not 0/1,5.
    figures(1, 1.5, 1, 0, 0);
    figures(2, 1.5, 0, 1, 0);
    figures(3, 2, 0, 0.001, 1);
    // Drops the two lines without figures before the list is built, so there are four cards.
    fis->satirlar.resize(4);
    FisSatirListesi *list = open(true);
    const QList<FisSatirKarti *> cards = list->cards();
    ASSERT_EQ(cards.size(), 4);

    EXPECT_EQ(cards.at(0)->text(FisSatirKarti::gereken)->text(), "Toplanması Gereken : 1,5");
    EXPECT_EQ(cards.at(0)->text(FisSatirKarti::stok)->text(), "Ambardaki Stok : 250,5");
    EXPECT_EQ(cards.at(0)->figure()->text(), "0/1,5");
    EXPECT_EQ(cards.at(1)->text(FisSatirKarti::teslim)->text(), "Teslim Edilen : 1");
    EXPECT_EQ(cards.at(1)->text(FisSatirKarti::gereken)->text(), "Toplanması Gereken : 0,5");
    EXPECT_EQ(cards.at(1)->figure()->text(), "0/0,5");
    // 1 read of 1,5 is still short, never "more than needed".
    EXPECT_EQ(cards.at(2)->sign(), Sign::eksikStoksuz);
    EXPECT_EQ(cards.at(2)->figure()->text(), "1/1,5");
    EXPECT_EQ(cards.at(2)->figure()->palette().color(QPalette::WindowText),
              ThemeData::current().colorScheme.primary);
    // Three decimals survive, while the whole number 2 is written without a decimal part.
    EXPECT_EQ(cards.at(3)->figure()->text(), "0,001/2");
}

TEST_F(LineListTest, RightDecidesActionsAndDoubleTap)
{
    figures(0, 4, 0, 1, 0);
    // The pass with the right comes first, and the second pass clears the permissions to take it
    // away again.
    for (const bool right : {true, false}) {
        if (right)
            grant({"pref.tiklama_ile_secim"});
        else
            app().permissionManager.clear();
        // The log belongs to the fixture, so entries of the first pass would otherwise count in
        // the second.
        calls.clear();
        FisSatirListesi *list = open(true);
        FisSatirKarti *card = list->cards().at(0);
        EXPECT_EQ(actions(card),
                  right ? QStringList({"Sil", "Düzenle", "Bilgi"}) : QStringList({"Sil", "Bilgi"}));
        doubleTap(card);
        for (QPushButton *b : card->row()->actionButtons()) {
            // Bilgi opens a page of its own on top of the list, and the pop at the end of the pass
            // would then remove that page instead of the list.
            if (b->text().trimmed() != QLatin1String("Bilgi"))
                b->click();
        }
        // The tap was made before the buttons were pressed, so it is logged first. Without the
        // right the tap leaves no entry and there is no edit button, which leaves the deletion
        // alone.
        EXPECT_EQ(calls,
                  right ? QStringList({"tap 20", "sil 20", "edit 20 list"})
                        : QStringList({"sil 20"}));
        navigator()->pop();
    }
}

TEST_F(LineListTest, BilgiShowsTheShelfPlacesInTheSessionsWarehouse)
{
    app().loginData.warehouse
            = std::make_shared<Ambar>(Ambar::Params{.reference = 4, .code = "D-04"});
    FisSatirListesi *list = open(false);
    FisSatirKarti *card = list->cards().at(0);
    ASSERT_EQ(actions(card).last(), "Bilgi");
    card->row()->actionButtons().last()->click();
    ASSERT_TRUE(qobject_cast<RafBilgisiInfoPage *>(navigator()->topPage()));
    const FakeErpRequest places = waitFor("Listele/RafAdresleri");
    // The filter carries the warehouse's reference 4, not its code D-04.
    EXPECT_EQ(places.field("filter_ambar"), "4");
    EXPECT_EQ(places.field("filter_urun"), "7");
}

TEST_F(LineListTest, ReverseToggleAndInPlaceUpdates)
{
    QStringList before;
    for (const auto &line : fis->satirlar)
        before << QString::number(line->reference);
    // Reads the document anew at each call, so it gives the order at that moment. Inside this test
    // the name hides the fixture's order().
    const auto order = [this] {
        QStringList refs;
        for (const auto &line : fis->satirlar)
            refs << QString::number(line->reference);
        return refs;
    };
    // No toggle outside order mode, even when asked for.
    FisSatirListesi *plain = open(false, true);
    EXPECT_FALSE(plain->reverseToggle()->isVisibleTo(plain));
    navigator()->pop();

    FisSatirListesi *list = open(true, true);
    ASSERT_TRUE(list->reverseToggle()->isVisibleTo(list));
    // Kept as pointers: the comparisons below check that the card objects are the same ones, not
    // just that they look alike.
    QList<FisSatirKarti *> firstCards = list->cards();
    list->reverseToggle()->click();
    EXPECT_TRUE(list->isReversed());
    QStringList reversed = before;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(order(), reversed);
    // The document itself is reversed, so what is saved sees the new order.
    const JsonMap json = UtilForString::getAsMap(fis->toJsonString());
    const JsonMapList lines = UtilForMap::getAsListOfDynamicMap(json, "satirlar");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(UtilForString::getAsInt(lines.front().at("reference"), 0), 25);
    EXPECT_EQ(UtilForString::getAsInt(lines.back().at("reference"), 0), 20);
    // The same cards, in the new order.
    QList<FisSatirKarti *> after = list->cards();
    // Turning the reversed list around again must give the first sequence, pointer by pointer.
    // Cards created anew by the toggle would fail here.
    std::reverse(after.begin(), after.end());
    EXPECT_EQ(after, firstCards);
    list->reverseToggle()->click();
    EXPECT_EQ(order(), before);
    EXPECT_FALSE(list->isReversed());
    // One entry for each press, and none from the list that was opened outside order mode.
    EXPECT_EQ(calls, (QStringList{"reverse", "reverse"}));

    // A redraw after a reading updates the card in place.
    fis->satirlar.at(0)->setMiktar(2);
    // After two reversals index 0 is reference 20 again, so the first card must now read 1/2.
    fis->satirlar.at(0)->addKarsilamaSatiri({.miktar = 1});
    list->rebuild();
    EXPECT_EQ(list->cards().at(0), firstCards.at(0));
    EXPECT_EQ(list->cards().at(0)->figure()->text(), "1/2");
}

TEST_F(LineListTest, FoundProductListStates)
{
    auto result = std::make_shared<ListableItemSearchResult>();
    // One result object is taken through its states, and a new list is opened on it for each.
    result->setAsDisabled();
    auto *idle = show(new ArananUrunListesi(result, {}));
    EXPECT_TRUE(idle->findChild<QWidget *>("anim_barcode"));
    const FakeErpRequest gif = waitFor("GetAsset/Images/anim_barcode.gif");
    EXPECT_EQ(gif.method, "GET");
    // The image is requested without the bearer value, neither as a field nor in the query.
    EXPECT_FALSE(gif.hasField("bearer"));
    EXPECT_FALSE(gif.query.hasQueryItem("bearer"));
    navigator()->pop();

    result->setAsLoading();
    auto *loading = show(new ArananUrunListesi(result, {}));
    EXPECT_TRUE(loading->findChild<QWidget *>("anim_search"));
    EXPECT_TRUE(shows(loading, "Ürünler aranıyor ..."));
    waitFor("GetAsset/Images/anim_search.gif");
    navigator()->pop();

    result->setAsReady();
    auto *none = show(new ArananUrunListesi(result, {}));
    EXPECT_TRUE(shows(none, "sonuc yok !"));
    navigator()->pop();

    result->itemList
            = {SimpleListableItem(7, QStringLiteral("U-7"), QString::fromUtf8("Zeytinyağı 1 L"))};
    bool disabledBeforeSelect = false;
    QString selected;
    auto *one = show(new ArananUrunListesi(result, [&](const SimpleListableItem &item) {
        // Records the state at the moment the callback runs, which shows that the list disables
        // the result before it reports the choice, not after.
        disabledBeforeSelect = result->isDisabled;
        selected = item.code.value_or(QString());
    }));
    EXPECT_TRUE(shows(one, "Bulunan Sonuç Sayısı : 1"));
    ASSERT_EQ(one->cards().size(), 1);
    saveScreenshot(fixture->root, "found_product_list");
    QTest::mouseClick(one->cards().at(0), Qt::LeftButton);
    EXPECT_EQ(selected, "U-7");
    EXPECT_TRUE(disabledBeforeSelect);
    // The found items are gone once the click has been handled, so the same hit cannot be chosen
    // twice.
    EXPECT_FALSE(result->hasItems());
}

} // namespace
