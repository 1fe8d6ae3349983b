// The line attribute page against the fake document world: what each template asks, what a
// choice writes into the line, and that every way out gives the scanner back once.
#include "app/features/common/pages/satir_ozellik_secim_sayfasi.h"
#include "shared/ui/page/custom_page.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "tests/e2e/document_screen_fixture.h"

#include <QLineEdit>

namespace {

// Opens the attribute page on one document line, taps a row and reads back which field of the line
// changed. open() stores the search request in `last` and passes a callback that counts in
// `doneCalls`, so a test can check the request, the line and the number of endings together.
// tapRow() waits until the page has left the top, so the line can be read straight after it. The
// keyboard listener is paused while the page is open and must run again after a pick or a step
// back.
class LineAttributePageTest : public DocumentScreenTest
{
protected:
    // A fresh line 12 in warehouse 4.
    std::shared_ptr<FisSatiri> line()
    {
        auto satir = order()->satirlar.first();
        satir->isyeriAmbar = std::make_shared<IsyeriAmbar>(
                nullptr, std::make_shared<Ambar>(Ambar::Params{.reference = 4, .code = "D-04"}));
        return satir;
    }

    // Opens the page over the application's pages; gives it once its first search is in.
    SatirOzellikSecimSayfasi *open(const QString &templateName,
                                   std::shared_ptr<TemelLojistikFisi> document,
                                   std::shared_ptr<FisSatiri> satir,
                                   qint64 satirRef = 0)
    {
        // Taken before opening, so that a second open in one test waits for its own request and
        // `last` does not hold the earlier one.
        const int before = erp.countOf(QStringLiteral("Listele/SatirOzellikArama"));
        SatirOzellikSecimSayfasi::callPage(navigator()->topPage(),
                                           app(),
                                           templateName,
                                           std::move(document),
                                           std::move(satir),
                                           satirRef,
                                           [this] { ++doneCalls; });
        auto *page = qobject_cast<SatirOzellikSecimSayfasi *>(navigator()->topPage());
        // ASSERT_TRUE cannot stand in a function that returns a value, so callers check the page
        // themselves.
        EXPECT_TRUE(page);
        last = waitFor(QStringLiteral("Listele/SatirOzellikArama"), before + 1);
        EXPECT_TRUE(QTest::qWaitFor([page] { return page && !page->isBusy(); }, 5000));
        return page;
    }

    void tapRow(SatirOzellikSecimSayfasi *page, const QString &code)
    {
        QPushButton *row = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (row = button(page, code)) != nullptr; }, 3000))
                << qPrintable(code);
        row->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return navigator()->topPage() != page; }, 3000));
    }

    std::shared_ptr<TemelLojistikFisi> fis = order();
    FakeErpRequest last;
    int doneCalls = 0;
};

// The document steers the "raf" template: an ordinary one fills the line's shelf, a dispatch the
// picked-from shelf, and a dispatch marked "yerlestirme" the put-away shelf. Comparing all five
// fields shows that the other four stay empty.
TEST_F(LineAttributePageTest, EachTemplateAsksItsListAndWritesOnlyItsAttribute)
{
    auto dispatch = std::make_shared<TemelLojistikFisi>();
    dispatch->fisTuru = TemelFisTurleri::ambarSevkiyati;
    // Source 4 and target 6 differ so that the filter tells them apart: picking searches 4,
    // put-away searches 6.
    dispatch->nereden->ambar = std::make_shared<Ambar>(Ambar::Params{.reference = 4});
    dispatch->nereye->ambar = std::make_shared<Ambar>(Ambar::Params{.reference = 6});
    auto putAway = std::make_shared<TemelLojistikFisi>(*dispatch);
    putAway->setAttribute(QStringLiteral("yerlestirme"));

    struct Case
    {
        QString templateName;
        std::shared_ptr<TemelLojistikFisi> document;
        QString title;
        QString hint;
        QString row;
        QString filterAmbar;
        // What the line shows afterwards: shelf, picked-from, put-away, lot, project.
        QStringList after;
    };
    // "proje" shows its raw name as title and a general hint, while "project" has captions of its
    // own; both write the project.
    const QList<Case> cases{
            {"lot",
             fis,
             "Lot Seçimi",
             "Lot Arama",
             "L-2026-03",
             "4",
             {"", "", "", "L-2026-03", ""}},
            {"raf", fis, "Raf Seçimi", "Raf Arama", "A-01", "4", {"A-01", "", "", "", ""}},
            {"raf",
             dispatch,
             "Raf Seçimi - Toplama",
             "Raf Arama",
             "A-01",
             "4",
             {"", "A-01", "", "", ""}},
            {"raf",
             putAway,
             "Raf Seçimi - Yerleştirme",
             "Raf Arama",
             "A-01",
             "6",
             {"", "", "A-01", "", ""}},
            {"proje", fis, "proje", "Ara", "PRJ-31", "4", {"", "", "", "", "PRJ-31"}},
            {"project",
             fis,
             "Proje Hesabı Seçimi",
             "Proje Hesabı Arama",
             "PRJ-31",
             "4",
             {"", "", "", "", "PRJ-31"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.templateName + " " + c.title));
        // A new line per case, so a value written by one case cannot appear in the next.
        auto satir = line();
        SatirOzellikSecimSayfasi *page = open(c.templateName, c.document, satir);
        ASSERT_TRUE(page);
        EXPECT_EQ(last.field("template"), c.templateName);
        EXPECT_EQ(last.field("pagesize"), "100");
        EXPECT_EQ(last.field("searchtext"), "");
        EXPECT_EQ(last.field("filter_ambar"), c.filterAmbar);
        EXPECT_EQ(page->page()->options().title, c.title);
        EXPECT_EQ(page->searchField()->barcodeFocusNode()->placeholderText(), c.hint);
        EXPECT_TRUE(app().keyboardListener.isPaused());
        tapRow(page, c.row);
        // Lot and project are read only with a reference above 0; otherwise they count as empty,
        // and the project object is not touched.
        const QStringList after{
                satir->stokYeri ? satir->stokYeri->code : QString(),
                satir->karsilananStokYeri ? satir->karsilananStokYeri->code : QString(),
                satir->yerlestirmeStokYeri ? satir->yerlestirmeStokYeri->code : QString(),
                satir->getUrunLotRef() > 0 ? satir->getUrunLotKodu() : QString(),
                satir->getProjeHesapRef() > 0 ? satir->projeHesabi->code : QString()};
        EXPECT_EQ(after, c.after);
        EXPECT_FALSE(app().keyboardListener.isPaused());
    }
    EXPECT_EQ(doneCalls, cases.size());
}

TEST_F(LineAttributePageTest, RequestNamesTheDocumentOrTheLine)
{
    struct Case
    {
        const char *what;
        std::shared_ptr<TemelLojistikFisi> document;
        qint64 satirRef;
        QStringList fields; // fisturu, alttur, fisref, satirref, urunref, filter_ambar
    };
    auto waybill = std::make_shared<TemelLojistikFisi>();
    waybill->fisTuru = TemelFisTurleri::satinalmaIrsaliyesi;
    waybill->fisTuruAlt = QStringLiteral("yurtici");
    waybill->reference = 77;
    waybill->nereye->ambar = std::make_shared<Ambar>(Ambar::Params{.reference = 7});
    auto noTarget = std::make_shared<TemelLojistikFisi>(*waybill);
    // The whole target is replaced instead of emptied, so the first waybill keeps its 7 even if
    // the copy shares the object.
    noTarget->nereye = std::make_shared<IsyeriAmbar>();
    const QList<Case> cases{
            {"no document", nullptr, 0, {"", "", "0", "12", "7", "4"}},
            {"purchase with target 7",
             waybill,
             12,
             {"irsaliye_satinalma", "yurtici", "77", "12", "7", "7"}},
            {"purchase without target",
             noTarget,
             0,
             {"irsaliye_satinalma", "yurtici", "77", "12", "7", "4"}},
            {"order line given", fis, 99, {"siparis_satis", "", "101", "99", "7", "4"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SatirOzellikSecimSayfasi *page = open("raf", c.document, line(), c.satirRef);
        ASSERT_TRUE(page);
        QStringList fields;
        for (const char *name :
             {"fisturu", "alttur", "fisref", "satirref", "urunref", "filter_ambar"})
            fields << last.field(QString::fromUtf8(name));
        EXPECT_EQ(fields, c.fields);
        navigator()->pop();
    }
}

TEST_F(LineAttributePageTest, DashAndRowsWithoutReferenceLeaveTheAttributeEmpty)
{
    auto satir = line();
    // A value to begin with, since on an empty line a row that writes nothing would pass as well.
    satir->setLot(3, QStringLiteral("OLD"));
    SatirOzellikSecimSayfasi *page = open("lot", fis, satir);
    ASSERT_TRUE(page);
    tapRow(page, "-");
    EXPECT_EQ(satir->getUrunLotRef(), 0);
    EXPECT_EQ(satir->getUrunLotKodu(), "");

    satir->setRafYeri(55, QStringLiteral("A-01"));
    page = open("raf", fis, satir);
    tapRow(page, "RAFSIZ");
    // The shelf object stays, with reference 0 and no code; the row's caption "RAFSIZ" is not
    // stored.
    EXPECT_EQ(satir->stokYeri->reference, 0);
    EXPECT_EQ(satir->stokYeri->code, "");
    EXPECT_EQ(doneCalls, 2);
}

TEST_F(LineAttributePageTest, SearchAndBackKey)
{
    auto satir = line();
    SatirOzellikSecimSayfasi *page = open("raf", fis, satir);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->rowButtons().size(), 3);
    saveScreenshot(fixture->root, "line_attribute_page");

    // A typed search asks again; Enter empties the field.
    QLineEdit *field = page->searchField()->barcodeFocusNode();
    field->setFocus();
    QTest::keyClicks(field, "A-02");
    QTest::keyClick(field, Qt::Key_Return);
    // Request 1 was the opening search, and request 2 already carries the full text, so the four
    // keys did not send one each.
    const FakeErpRequest search = waitFor("Listele/SatirOzellikArama", 2);
    EXPECT_EQ(search.field("searchtext"), "A-02");
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->rowButtons().size() == 1; }, 5000));

    // Back leaves the line as it was, resumes once and calls onDone once.
    const QString before = satir->toJsonString();
    page->page()->requestPop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return doneCalls == 1; }, 3000));
    // Gives a possible second callback time to arrive before the count is checked again.
    settleWidgets();
    EXPECT_EQ(satir->toJsonString(), before);
    EXPECT_FALSE(app().keyboardListener.isPaused());
    EXPECT_EQ(doneCalls, 1);
}

} // namespace
