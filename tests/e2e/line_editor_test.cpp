// The line editor and the order-line reading view against the fake document world: quantity
// rules, what is shown when, what is asked of the server, and how the editor follows a move.
#include "app/features/common/controls/fis_satiri_guncelleme_ekrani.h"
#include "app/features/common/controls/widget_util_for_temel_lojistik_fisi.h"
#include "app/features/common/view/raf_bilgisi_guncelle_page.h"
#include "shared/base/util_for_math.h"
#include "shared/objects/erp/temel_fis_satir_karsilama.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "tests/e2e/document_screen_fixture.h"
#include "tests/support/request_settle.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include <qcoro/qcorotask.h>

namespace {

using Editor = FisSatiriGuncellemeEkrani;

// Shows the line editor over a document, acts on it through its buttons, fields and methods, and
// reads the result from the line, the callbacks and the fake server's log. The editor works on the
// line objects it is handed, so a test holding the same pointer sees its changes. With an order
// line in the parameters, the edited line is a reading of it, and arrows and progress follow the
// order line. open() waits for the product, so a line without one has to be shown by hand. A
// second fixture further down builds on this one for the view that shows either the list of
// readings or an editor.
class LineEditorTest : public DocumentScreenTest
{
protected:
    // An editor on `satir` of the order, once its product is in.
    Editor *open(Editor::Params params)
    {
        // A test that names no document gets the fixture's order.
        if (!params.fis)
            params.fis = fis;
        auto *editor = show(new Editor(std::move(params)));
        // The product comes from an asynchronous read. A failed read still gives an empty product,
        // so the wait ends then too.
        EXPECT_TRUE(QTest::qWaitFor([editor] { return editor->aktifUrun() != nullptr; }, 5000));
        settleWidgets();
        return editor;
    }
    Editor *openOn(std::shared_ptr<FisSatiri> satir, bool editMode = true)
    {
        return open({.satir = std::move(satir), .editMode = editMode});
    }

    std::shared_ptr<FisSatiri> line12() { return fis->satirlar.at(0); }

    std::shared_ptr<TemelLojistikFisi> fis = order();
};

// Steps stop at 0, but typed values may be negative: 5 with a step of -10 gives 0, whereas a typed
// "-3" is taken as -3.
TEST_F(LineEditorTest, QuantityRules)
{
    Editor *editor = openOn(line12());
    FisSatiri &satir = *line12();
    struct Step
    {
        double start;
        double step;
        double expected;
    };
    for (const Step &c :
         {Step{5, -10, 0}, Step{0.5, -1, 0}, Step{2.5, 1, 3.5}, Step{3, 1000, 1003}}) {
        satir.setMiktar(c.start);
        editor->changeValueBy(c.step);
        EXPECT_DOUBLE_EQ(satir.miktar, c.expected) << c.start << " " << c.step;
        EXPECT_EQ(editor->miktarField()->text(), UtilForMath::asCleanString(c.expected));
    }

    // Typed: a decimal comma or point; a text that is no number, or none, keeps the quantity.
    struct Typed
    {
        const char *text;
        double expected;
    };
    // The cases build on each other: "-3" sets the quantity, and the three unreadable texts after
    // it must leave that -3 in place.
    satir.setMiktar(4);
    for (const Typed &c : {Typed{"1,5", 1.5},
                           Typed{"2.5", 2.5},
                           Typed{"-3", -3},
                           Typed{"abc", -3},
                           Typed{"", -3},
                           Typed{"1,2,3", -3}}) {
        editor->miktarField()->setText(QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(satir.miktar, c.expected) << c.text;
    }
    // Typed key by key: each change redraws the editor, the field keeps the focus and the keys.
    editor->miktarField()->clear();
    editor->miktarField()->setFocus();
    // The half-typed "12," must survive the redraw; if it were rewritten as "12", the last key
    // would make it "125".
    QTest::keyClicks(QApplication::focusWidget(), "12,5");
    EXPECT_EQ(editor->miktarField()->text(), "12,5");
    EXPECT_DOUBLE_EQ(satir.miktar, 12.5);
    EXPECT_TRUE(app().keyboardListener.isPaused()) << "typing is no scan";

    satir.setMiktar(6);
    editor->changeValueToZero();
    EXPECT_DOUBLE_EQ(satir.miktar, 0);
    // Zeroing empties the field instead of writing a 0 into it.
    EXPECT_EQ(editor->miktarField()->text(), "");

    // Units: one with a multiplier or divider of 0 changes nothing; another keeps the quantity.
    auto units = editor->aktifUrun()->units;
    // `units` points at the product's own list, so the changed and added units are the ones the
    // editor chooses from.
    units->at(1)->multiplier = 12;
    units->push_back(std::make_shared<UrunBirimi>(
            UrunBirimi::Params{.reference = 3, .code = "PK", .multiplier = 0}));
    units->push_back(std::make_shared<UrunBirimi>(
            UrunBirimi::Params{.reference = 4, .code = "DZ", .divider = 0}));
    satir.setMiktar(2);
    // Both are refused, since a 0 in either place gives no usable conversion; the unit stays 1 and
    // the base quantity 2.
    for (const qint64 broken : {3, 4}) {
        editor->selectBirim(broken);
        EXPECT_EQ(satir.birim->reference, 1);
        EXPECT_DOUBLE_EQ(satir.bazMiktar, 2);
    }
    editor->selectBirim(2);
    EXPECT_EQ(satir.birim->reference, 2);
    EXPECT_DOUBLE_EQ(satir.miktar, 2);
    // The entered 2 is kept and the base quantity is worked out anew: 2 times 12 is 24.
    EXPECT_DOUBLE_EQ(satir.bazMiktar, 24);
}

// The button needs edit mode plus something to follow the save: an end callback or the automatic
// step to the next line. The save callback is set in every case, so the third case shows that it
// is not enough.
TEST_F(LineEditorTest, SaveButtonShowsOnlyWhereItLeadsSomewhere)
{
    struct Case
    {
        bool editMode;
        bool onEditDone;
        bool autoNext;
        bool shown;
    };
    for (const Case &c : {Case{true, true, false, true},
                          Case{true, false, true, true},
                          Case{true, false, false, false},
                          Case{false, true, true, false}}) {
        Editor::Params params{
                .satir = line12(), .editMode = c.editMode, .autoNextOnSave = c.autoNext};
        if (c.onEditDone)
            params.onEditDone = [] {
            };
        // A save callback alone shows nothing.
        params.onSaveBtnClick
                = [](std::shared_ptr<FisSatiri>, qint64, qint64) -> QCoro::Task<bool> {
            co_return true;
        };
        Editor *editor = open(std::move(params));
        EXPECT_EQ(button(editor, "Kaydet") != nullptr, c.shown)
                << c.editMode << c.onEditDone << c.autoNext;
        navigator()->pop();
    }
}

// A separate coroutine function copies its parameters into the coroutine frame, so value and
// counter outlive the lambda that calls it. A lambda that was itself the coroutine would leave its
// captures in the lambda object.
QCoro::Task<bool> answer(bool value, std::shared_ptr<int> calls)
{
    ++*calls;
    co_return value;
}

// False from the save callback withholds the end callback; true runs it once.
TEST_F(LineEditorTest, SaveCallbackDecidesWhetherTheEditorCloses)
{
    for (const bool saved : {false, true}) {
        int done = 0;
        auto calls = std::make_shared<int>(0);
        // Starts at -1 so that the expected 0, passed for a plain line, can only come from the
        // callback.
        qint64 seenOrder = -1;
        Editor *editor
                = open({.satir = line12(),
                        .editMode = true,
                        .onEditDone = [&done] { ++done; },
                        .onSaveBtnClick =
                                [saved, calls, &seenOrder](
                                        std::shared_ptr<FisSatiri>, qint64 orderRef, qint64) {
                                    seenOrder = orderRef;
                                    return answer(saved, calls);
                                }});
        button(editor, "Kaydet")->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return *calls == 1; }, 3000));
        // The counter rises before the task's result is used, so the editor needs a moment to act
        // on the result.
        settleWidgets();
        EXPECT_EQ(done, saved ? 1 : 0);
        EXPECT_EQ(seenOrder, 0);
        navigator()->pop();
    }
}

// Without a save callback, the line's position in the document decides what the button does. It
// happens within the click, so the calls are compared without a wait.
TEST_F(LineEditorTest, SaveWithoutCallbackMovesOnOrEnds)
{
    // Plain lines 12 and 13: saving 12 opens 13, saving 13 ends; a line not in the document
    // does nothing.
    auto stranger = line12()->copyWith("U-7");
    const QList<std::pair<std::shared_ptr<FisSatiri>, QStringList>> cases{
            {fis->satirlar.at(0), {"next 13"}}, {fis->satirlar.at(1), {"done"}}, {stranger, {}}};
    for (const auto &[satir, expected] : cases) {
        QStringList calls;
        Editor *editor = open({.satir = satir,
                               .editMode = true,
                               .onNextSatir =
                                       [&calls](std::shared_ptr<FisSatiri> l) {
                                           calls << QStringLiteral("next %1").arg(l->reference);
                                       },
                               .onEditDone = [&calls] { calls << "done"; },
                               .autoNextOnSave = true});
        // Written before saving, so the check below can tell the note kept in the line from a
        // field that the move has emptied.
        editor->aciklamaField()->setText(QStringLiteral("not"));
        button(editor, "Kaydet")->click();
        EXPECT_EQ(calls, expected) << satir->reference;
        // The move empties the note field, not the line's note.
        EXPECT_EQ(satir->aciklama, "not");
        navigator()->pop();
    }
}

// Positions are those of the order lines, not of the reading being edited: from 13, the middle of
// 12, 13 and 14, the arrows report 12 and 14. At either end the matching end callback runs
// instead, and an order line outside the document gives no call.
TEST_F(LineEditorTest, ArrowsFollowThePositionAmongTheLines)
{
    // Three order lines; the editor works on a reading of one of them.
    auto third = line12()->copyWith("U-7");
    // A reference of its own lets the logged text tell this line from the one it was copied from.
    third->reference = 14;
    fis->satirlar.push_back(third);
    struct Case
    {
        int orderIndex; // -1: an order line not in the document
        QStringList afterPrev;
        QStringList afterNext;
    };
    const QList<Case> cases{{0, {"atFirst"}, {"next 13"}},
                            {1, {"prev 12"}, {"next 14"}},
                            {2, {"prev 13"}, {"atLast"}},
                            {-1, {}, {}}};
    for (const Case &c : cases) {
        QStringList calls;
        auto order = c.orderIndex >= 0 ? fis->satirlar.at(c.orderIndex) : line12()->copyWith("X");
        if (c.orderIndex < 0)
            order->reference = 99;
        auto reading = order->getKarsilamaSatiriForEdit(true);
        // Makes a callback that logs a name with the line's reference. `calls` is captured by
        // reference, so the list has to live as long as the callbacks are used.
        const auto record = [&calls](const char *what) {
            return [&calls, what](std::shared_ptr<FisSatiri> line) {
                calls << QStringLiteral("%1 %2").arg(what).arg(line->reference);
            };
        };
        Editor *editor = open({.satir = reading,
                               .siparisSatiri = order,
                               .editMode = true,
                               .onNextSatir = record("next"),
                               .onPrevSatir = record("prev"),
                               .onAtLastSatir = [&calls] { calls << "atLast"; },
                               .onAtFirstSatir =
                                       [&calls] {
                                           calls << "atFirst";
                                       }});
        auto *prev = editor->findChild<QToolButton *>("prevArrow");
        auto *next = editor->findChild<QToolButton *>("nextArrow");
        ASSERT_TRUE(prev && next);
        prev->click();
        EXPECT_EQ(calls, c.afterPrev) << c.orderIndex;
        calls.clear();
        next->click();
        EXPECT_EQ(calls, c.afterNext) << c.orderIndex;
        navigator()->pop();
    }

    // One line: first and last at once.
    fis->satirlar = {line12()};
    QStringList calls;
    Editor *editor = open({.satir = line12()->getKarsilamaSatiriForEdit(true),
                           .siparisSatiri = line12(),
                           .onAtLastSatir = [&calls] { calls << "atLast"; },
                           .onAtFirstSatir =
                                   [&calls] {
                                       calls << "atFirst";
                                   }});
    editor->onPrevArrow();
    editor->onNextArrow();
    EXPECT_EQ(calls, (QStringList{"atFirst", "atLast"}));
    // A plain line shows no arrows.
    navigator()->pop();
    editor = openOn(line12());
    EXPECT_FALSE(editor->findChild<QToolButton *>("prevArrow"));
}

// Progress adds up the readings of the order line: 1.4 + 1 = 2.4 of 4, written with a comma, while
// the total label uses a point. The shelf text falls through four steps: the reading's own shelf,
// its default, the order line's default, then the text for none.
TEST_F(LineEditorTest, OrderProgressReadingsAndShelfTexts)
{
    auto order = line12();
    order->bazMiktar = 4;
    auto first = order->addKarsilamaSatiri({.miktar = 1.4});
    auto second = order->addKarsilamaSatiri({.miktar = 1});
    Editor *editor = open({.satir = second, .siparisSatiri = order, .editMode = true});
    EXPECT_EQ(editor->findChild<QLabel *>("siparisProgress")->text(), "2,4/4");
    EXPECT_TRUE(shows(editor, "Toplam Okutma : 2.4"));
    // Only the reading under edit: no total.
    first->setMiktar(0);
    // The sum is still 2.4, but the edited reading now holds all of it, so a separate total would
    // say nothing new.
    second->setMiktar(2.4);
    // The quantities were changed on the lines and not through the editor, so the redraw is asked
    // for explicitly.
    editor->rebuild();
    settleWidgets();
    EXPECT_FALSE(shows(editor, "Toplam Okutma"));

    struct Case
    {
        qint64 shelf;
        qint64 lineDefault;
        qint64 orderDefault;
        QString expected;
    };
    for (const Case &c : {Case{55, 56, 57, "A-01"},
                          Case{0, 56, 57, "V.Raf  : D-56"},
                          Case{0, 0, 57, "V.Raf  : D-57"},
                          Case{0, 0, 0, "Raf Yeri Atanmamış"}}) {
        // Codes are set in every case, so it is the reference that decides: with 0, the shelf
        // "A-01" is passed over.
        second->stokYeri = std::make_shared<StokYeri>(c.shelf, QStringLiteral("A-01"));
        second->varsayilanStokYeri
                = std::make_shared<StokYeri>(c.lineDefault, QStringLiteral("D-56"));
        order->varsayilanStokYeri
                = std::make_shared<StokYeri>(c.orderDefault, QStringLiteral("D-57"));
        EXPECT_EQ(editor->rafText(), c.expected);
    }
}

// The field shows only if the caller asks for it and the document's source warehouse requires a
// shelf; either one alone leaves it out.
TEST_F(LineEditorTest, ShelfFieldWhereTheWarehouseAsksForIt)
{
    auto order = line12();
    auto reading = order->getKarsilamaSatiriForEdit(true);
    int taps = 0;
    struct Case
    {
        bool showRafYeri;
        bool required;
        bool shown;
    };
    for (const Case &c :
         {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        fis->nereden->ambar->requiredRafYeriSelection = c.required;
        Editor *editor = open({.satir = reading,
                               .siparisSatiri = order,
                               .editMode = true,
                               .onTapRafAdresi = [&taps] { ++taps; },
                               .showRafYeri = c.showRafYeri});
        auto *field = editor->findChild<QLineEdit *>("rafYeriField");
        // A field that was never built and one that is hidden both count as not shown.
        EXPECT_EQ(field && field->isVisibleTo(editor), c.shown) << c.showRafYeri << c.required;
        if (field && c.shown) {
            EXPECT_EQ(field->placeholderText(), "Raf Yeri Seçilmedi");
            // The field works like a button: a click on it runs the shelf callback, which the
            // counter records.
            QTest::mouseClick(field, Qt::LeftButton);
            EXPECT_EQ(taps, 1);
            // With an order line only the picked-from place counts.
            reading->setRafYeriForYerlestirme(56, QStringLiteral("A-02"));
            EXPECT_EQ(editor->rafYeriHint(), "Raf Yeri Seçilmedi");
            reading->setRafYeriForKarsilama(55, QStringLiteral("A-01"));
            EXPECT_EQ(editor->rafYeriHint(), "A-01");
        }
        navigator()->pop();
    }
}

// The document's default replaces a shelf the line already has: 55 becomes 56 merely by opening
// the editor.
TEST_F(LineEditorTest, OpeningTakesTheDocumentsDefaultShelf)
{
    fis->setDefaultStokyeri(56, QStringLiteral("A-02"));
    line12()->setRafYeri(55, QStringLiteral("A-01"));
    openOn(line12());
    EXPECT_EQ(line12()->stokYeri->reference, 56);
    EXPECT_EQ(line12()->stokYeri->code, "A-02");
}

TEST_F(LineEditorTest, WithoutProductOnlyHeaderAndProgress)
{
    auto *header = new QLabel(QStringLiteral("Başlık"));
    // Built by hand, because open() would wait its 5 s for a product that never comes.
    auto *editor = show(new Editor({.satir = std::make_shared<FisSatiri>(),
                                    .fis = fis,
                                    .header = header,
                                    .editMode = true}));
    EXPECT_TRUE(header->isVisibleTo(editor));
    EXPECT_FALSE(editor->findChild<QWidget *>("miktarBlock"));
    EXPECT_FALSE(editor->aktifUrun());
    // Requests must have settled first; checked at once, a count of 0 could just mean that the
    // read had not gone out yet.
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(erp.countOf("Oku/Urun/0"), 0);
}

// Both lines carry product 7, so the second editor takes it from the cache and the server sees one
// read. After a failed read the editor holds an empty product with reference 0, not null.
TEST_F(LineEditorTest, ProductReadIsCachedAndAFailedOneShowsNoNoteField)
{
    Editor *one = openOn(line12());
    Editor *two = openOn(fis->satirlar.at(1));
    EXPECT_EQ(erp.countOf("Oku/Urun/7"), 1);
    EXPECT_EQ(erp.requestsTo("Oku/Urun/7").at(0).field("template"), "");
    EXPECT_TRUE(one->aciklamaField()->isVisibleTo(one));
    EXPECT_TRUE(two->findChild<QComboBox *>("birimSecimi"));

    // A product the server does not know: an empty product, no unit choice, no note field.
    auto unknown = line12()->copyWith("U-9");
    unknown->urun->reference = 9;
    Editor *three = openOn(unknown);
    EXPECT_EQ(three->aktifUrun()->reference, 0);
    EXPECT_FALSE(three->aciklamaField()->isVisibleTo(three));
    EXPECT_FALSE(three->findChild<QComboBox *>("birimSecimi"));
}

// The product view is a read of its own, spelled with a small "urun", which sends the document and
// the order line along. When the editor is moved to another line, the old product stays until the
// re-check 1000 ms later.
TEST_F(LineEditorTest, ProductViewAsksWithTheDocumentAndFollowsAMove)
{
    fis->reference = 101;
    auto order = line12();
    Editor *editor = open({.satir = order->getKarsilamaSatiriForEdit(true),
                           .siparisSatiri = order,
                           .editMode = true});
    const FakeErpRequest view = waitFor("Oku/urun/7");
    EXPECT_EQ(view.field("template"), "lupradin");
    EXPECT_EQ(view.field("cari_ref"), "21");
    EXPECT_EQ(view.field("fis_ref"), "101");
    // The order line's reference, 12, is sent although the editor works on a reading of that line.
    EXPECT_EQ(view.field("satir_ref"), "12");
    EXPECT_EQ(view.field("kaynak_fis_turu"), "siparis_satis");
    EXPECT_EQ(view.field("kaynak_fis_alt"), "");
    ASSERT_TRUE(QTest::qWaitFor(
            [editor] { return editor->urunHtmlWidget()->renderedHtml().contains("stok 42"); },
            5000));
    // A redraw within a second asks nothing more.
    editor->changeValueBy(1);
    settleWidgets();
    // The clock has not been moved by hand since the view came in, so the redraw falls inside the
    // second in which nothing new is asked.
    EXPECT_EQ(erp.countOf("Oku/urun/7"), 1);

    // The flow moves the editor to a line of product 8: the state stays, the product follows
    // after the re-check.
    auto other = std::make_shared<FisSatiri>(*line12()->copyWith("U-8"));
    other->urun = Urun::fromMap(FakeErpDocuments::urun(8));
    other->reference = 15;
    // Replaces the whole parameter set, so the order line given at the start is no longer part of
    // it.
    editor->setParams({.satir = other, .fis = fis, .editMode = true});
    EXPECT_EQ(editor->aktifUrun()->reference, 7);
    // 999 ms leave product 7 in place; the last 1 ms starts the read of product 8.
    clock->advance(999);
    EXPECT_EQ(editor->aktifUrun()->reference, 7);
    clock->advance(1);
    waitFor("Oku/Urun/8");
    ASSERT_TRUE(QTest::qWaitFor(
            [editor] { return editor->aktifUrun() && editor->aktifUrun()->reference == 8; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor(
            [editor] { return editor->urunHtmlWidget()->renderedHtml().contains("stok 9"); },
            5000));
    settleWidgets();
    EXPECT_TRUE(shows(editor, "U-8"));
}

// Submitting a text asks for the lots of product 7 that are in stock and lists them as buttons;
// pressing one writes its reference and code into the line. An empty answer ends in a single error
// message.
TEST_F(LineEditorTest, LotLookup)
{
    // Set before the editor opens, since the lot field depends on the product that is read then.
    documents.urun7LotTakipli = true;
    // Listens from the start, so that the 0 further down covers the whole successful search.
    QSignalSpy shown(WidgetUtilForSnackBar::events(), &SnackBarEvents::messageShown);
    Editor *editor = openOn(line12());
    ASSERT_TRUE(editor->lotReader()->isVisibleTo(editor));
    editor->lotReader()->callOnSubmit(QStringLiteral("x"));
    const FakeErpRequest lots = waitFor("Listele/UrunLot");
    EXPECT_EQ(lots.field("item_reference"), "7");
    EXPECT_EQ(lots.field("sadece_stok"), "true");
    ASSERT_TRUE(QTest::qWaitFor([editor] { return editor->lotSearchResult().hasItems(); }, 5000));
    settleWidgets();
    QPushButton *lot = nullptr;
    for (QPushButton *b : editor->findChildren<QPushButton *>()) {
        if (b->text() == "L-2026-04")
            lot = b;
    }
    ASSERT_TRUE(lot);
    lot->click();
    EXPECT_EQ(line12()->getUrunLotRef(), 4);
    EXPECT_EQ(line12()->getUrunLotKodu(), "L-2026-04");
    EXPECT_EQ(shown.count(), 0);

    documents.urunLotlari.clear();
    editor->lotReader()->callOnSubmit(QStringLiteral("x"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.count() == 1; }, 5000));
    EXPECT_EQ(shown.at(0).at(0).toString(), "Lot bulunamadı");
    EXPECT_EQ(shown.at(0).at(1).value<MessageTypes>(), MessageTypes::error);
}

// One right at a time: round i must show button i and none of the other three, which also relies
// on grant() replacing the right of the round before.
TEST_F(LineEditorTest, UpdateButtonsFollowRightsAndPauseTheScanner)
{
    const QStringList captions{"Raf Bilgisi Güncelle",
                               "Ürün Barkod Güncelle",
                               "Ürün Resmi Güncelle",
                               "Ağırlık Bilgisi Güncelle"};
    const QStringList rights{"stok.raf", "stok.barkod", "stok.resim", "stok.agirlik"};
    for (int i = 0; i < 4; ++i) {
        grant({rights.at(i)});
        Editor *editor = openOn(line12());
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(button(editor, captions.at(j)) != nullptr, i == j) << i << j;
        // Kept for comparison, as the press must put another page over the editor.
        QWidget *below = navigator()->topPage();
        button(editor, captions.at(i))->click();
        EXPECT_NE(navigator()->topPage(), below);
        EXPECT_TRUE(app().keyboardListener.isPaused());
        // Closing the update page has to resume the scanner; the second pop then removes the
        // editor itself, so each round starts from the same page.
        navigator()->pop();
        EXPECT_FALSE(app().keyboardListener.isPaused()) << i;
        navigator()->pop();
    }
}

TEST_F(LineEditorTest, EditorOnAReadingScreenshot)
{
    grant({"stok.raf", "stok.barkod"});
    auto order = line12();
    order->setMiktar(4);
    order->addKarsilamaSatiri({.miktar = 1});
    auto reading = order->addKarsilamaSatiri({.miktar = 1.5});
    reading->birim->amountPrecision = 2;
    reading->setRafYeriForKarsilama(55, QStringLiteral("A-01"));
    Editor *editor
            = open({.satir = reading, .siparisSatiri = order, .editMode = true, .onEditDone = [] {
                    }});
    // The product view loads separately from the product, so the picture waits for its text.
    ASSERT_TRUE(QTest::qWaitFor(
            [editor] { return editor->urunHtmlWidget()->renderedHtml().contains("stok 42"); },
            5000));
    settleWidgets();
    QStringList attributes;
    for (QWidget *w : editor->findChildren<QWidget *>()) {
        // Attribute fields are known by a dynamic property. On other widgets property() gives an
        // invalid value, so they are skipped; the order in which the fields are found counts in
        // the comparison.
        if (w->property("ozellik").isValid() && w->isVisibleTo(editor))
            attributes << w->property("ozellik").toString();
    }
    EXPECT_EQ(attributes, (QStringList{"raf", "lot", "project", "masrafmerkezi"}));
    saveScreenshot(fixture->root, "line_editor_reading");
}

// The order-line view.

class OrderLineViewTest : public LineEditorTest
{
protected:
    // In list mode the view shows the readings, otherwise it is an editor on one of them.
    // Selections from an earlier build are dropped, so a test that still needs them has to check
    // them before building again.
    QWidget *build(bool listOnly)
    {
        selected.clear();
        QWidget *view = WidgetUtilForTemelLojistikFisi::buildSiparisIceriginiGoster(
                fixture->root,
                {.siparisSatiri = line12(),
                 .fis = fis,
                 .listOnly = listOnly,
                 .onSelectKarsilama = [this](std::shared_ptr<FisSatiri> reading) {
                     selected << reading;
                 }});
        return show(view);
    }
    QList<std::shared_ptr<FisSatiri>> selected;
};

// Showing the list leaves the order line without a reading, whereas building the editor adds one
// with quantity 0 and opens on it.
TEST_F(OrderLineViewTest, WithoutReadingsTheEditorOrTheEmptyList)
{
    QWidget *list = build(true);
    EXPECT_FALSE(line12()->karsilama && !line12()->karsilama->satirlar.isEmpty());
    EXPECT_TRUE(shows(list, "Okuma Listesi"));
    EXPECT_TRUE(shows(list, "U-7"));
    EXPECT_TRUE(button(list, "Yeni Okuma"));
    EXPECT_TRUE(list->findChildren<QPushButton *>("okumaKarti").isEmpty());

    auto *editor = qobject_cast<Editor *>(build(false));
    ASSERT_TRUE(editor);
    ASSERT_EQ(line12()->karsilama->satirlar.size(), 1);
    // The very same object, not an equal one, so what the editor changes lands in the order line's
    // reading.
    EXPECT_EQ(editor->params().satir, line12()->karsilama->satirlar.at(0));
    EXPECT_DOUBLE_EQ(editor->params().satir->miktar, 0);
    EXPECT_TRUE(editor->editMode());

    // The page's next build hands the same editor the reading; what was typed stays.
    editor->miktarField()->setText(QStringLiteral("4"));
    // Given an existing editor, the builder returns it instead of making a new one and adds no
    // second reading.
    QWidget *again = WidgetUtilForTemelLojistikFisi::buildSiparisIceriginiGoster(
            fixture->root, {.siparisSatiri = line12(), .fis = fis, .editor = editor});
    EXPECT_EQ(again, editor);
    EXPECT_EQ(editor->miktarField()->text(), "4");
    EXPECT_EQ(line12()->karsilama->satirlar.size(), 1);
}

// Cards stand in the order in which the readings were added, so card 0 is `a` and card 1 is `b`.
// Pressing a card or adding a reading stores its guid on the order line and reports the reading,
// and the next editor opens on the reading marked this way.
TEST_F(OrderLineViewTest, ReadingCardsNewReadingAndSelection)
{
    auto a = line12()->addKarsilamaSatiri({.miktar = 2.5});
    auto b = line12()->addKarsilamaSatiri({.miktar = 3.0});
    // Shown at the unit's precision.
    a->birim->amountPrecision = 2;
    b->birim->amountPrecision = 2;
    // Two different shelves keep the labels apart: the picked-from shelf goes to the "Raf" badge,
    // the line's own shelf to "Kaynak Raf".
    b->setRafYeriForKarsilama(55, QStringLiteral("A-01"));
    b->setRafYeri(56, QStringLiteral("A-02"));
    b->setLot(3, QStringLiteral("L-2026-03"));
    b->aciklama = QStringLiteral("koli hasarlı");
    QWidget *list = build(true);
    // With a precision of 2, the quantity 2.5 reads "2,5" and 3.0 reads "3": trailing zeros are
    // dropped.
    EXPECT_TRUE(shows(list, "Miktar: 2,5 AD"));
    EXPECT_TRUE(shows(list, "Miktar: 3 AD"));
    const auto cards = list->findChildren<QPushButton *>("okumaKarti");
    ASSERT_EQ(cards.size(), 2);
    EXPECT_FALSE(shows(cards.at(0), "Kaynak Raf"));
    EXPECT_FALSE(shows(cards.at(0), "Raf: "));
    EXPECT_EQ(cards.at(1)->findChild<QLabel *>("rafBadge")->text(), "Raf: A-01");
    EXPECT_TRUE(shows(cards.at(1), "Kaynak Raf: A-02"));
    EXPECT_TRUE(shows(cards.at(1), "Lot: L-2026-03"));
    EXPECT_TRUE(shows(cards.at(1), "Açıklama: koli hasarlı"));
    saveScreenshot(fixture->root, "line_reading_list");

    // Pressing an earlier reading makes it the one under edit.
    cards.at(0)->click();
    EXPECT_EQ(line12()->duzenlenenKarsilamaGuid, a->getGuid());
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.at(0), a);

    button(list, "Yeni Okuma")->click();
    ASSERT_EQ(line12()->karsilama->satirlar.size(), 3);
    auto added = line12()->karsilama->satirlar.at(2);
    // A reading added by the button starts at 1, unlike the one made together with the editor,
    // which starts at 0.
    EXPECT_DOUBLE_EQ(added->miktar, 1);
    EXPECT_EQ(line12()->duzenlenenKarsilamaGuid, added->getGuid());
    ASSERT_EQ(selected.size(), 2);
    // Has to come before the next build(), which clears the list.
    EXPECT_EQ(selected.at(1), added);
    // The next build outside list mode edits it.
    auto *editor = qobject_cast<Editor *>(build(false));
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->params().satir, added);
}

// The reader's options are the same for both values of the application's raw keyboard flag; only
// its token mode follows what the application reports.
TEST_F(OrderLineViewTest, ScannerFieldAndPalette)
{
    for (const bool wedge : {false, true}) {
        app().rawKeboardListener = wedge;
        // A new pointer each round: the call fills it with the reader it makes, and it turns null
        // by itself once that reader is deleted.
        QPointer<MyBarcodeReader> key;
        MyBarcodeReader *reader = WidgetUtilForTemelLojistikFisi::getBarcodeReader(key, {}, {});
        EXPECT_EQ(key, reader);
        EXPECT_EQ(reader->options().hintText, "Barkod / Kod / Arama Anahtarı");
        EXPECT_EQ(reader->isTokenMode(), app().isRawKeyboardEnabled());
        EXPECT_EQ(reader->options().rawKeyboardKeyName, "mainBarcodeReader");
        EXPECT_FALSE(reader->options().useRawKeyboard);
        EXPECT_TRUE(reader->options().clearOnSubmit);
        EXPECT_FALSE(reader->options().submitOnFirstFrame);
        EXPECT_EQ(reader->options().autoSubmitDelay, 1000);
        // The reader is put on no page here, so the test deletes it itself.
        delete reader;
    }
    EXPECT_TRUE(app().keyboardListener.isActive());
    // Numbers past the end of the palette begin again: 5 gives the same colour as entry 0.
    EXPECT_EQ(WidgetUtilForTemelLojistikFisi::paletteColorFor(5),
              WidgetUtilForTemelLojistikFisi::getColorPaletteFor().at(0));
    // The alpha 0x1F is 31 of 255, which gives a light tint of about 12 percent.
    EXPECT_EQ(WidgetUtilForTemelLojistikFisi::paletteColorFor(3).alpha(), 0x1F);
}

} // namespace
