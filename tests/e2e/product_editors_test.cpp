// The product weight, barcode and picture editors against the fake ERP server: what they read,
// what they send, and what a refused save leaves on screen.
#include "app/features/common/view/raf_bilgisi_guncelle_page.h"
#include "app/features/common/view/urun_agirlik_guncelle_page.h"
#include "app/features/common/view/urun_barkod_guncelle_page.h"
#include "app/features/common/view/urun_info_ekrani.h"
#include "app/features/common/view/urun_resmi_guncelle_page.h"
#include "shared/ui/html/my_html_render_widget.h"
#include "shared/ui/page/custom_page.h"
#include "tests/support/app_fixture.h"
#include "tests/support/fake_erp_documents.h"
#include "tests/support/flow_screen_finders.h"
#include "tests/support/gallery_pick.h"
#include "tests/support/request_settle.h"
#include "tests/support/screenshot.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Finds a button by the exact text of its inner caption label, so leading spaces and spelling
// count. Visibility is judged relative to `root`, and a hidden match is passed over for a later
// one. Tests read nullptr as "this button is not offered"; where they click the result at once,
// the button has to be on screen already.
QPushButton *visibleButton(QWidget *root, const QString &caption)
{
    for (QPushButton *b : root->findChildren<QPushButton *>()) {
        auto *label = b->findChild<QLabel *>(QStringLiteral("buttonCaption"));
        if (label && label->text() == caption && b->isVisibleTo(root))
            return b;
    }
    return nullptr;
}

using FlowScreenFinders::labelTexts;

// A shown text or server HTML that holds `part`.
bool anyTextContains(QWidget *root, const QString &part)
{
    for (const QString &text : labelTexts(root)) {
        if (text.contains(part))
            return true;
    }
    // The HTML views are searched in their markup, not in the drawn text: a phrase split by a tag
    // would not be found here.
    for (MyHtmlRenderWidget *view : root->findChildren<MyHtmlRenderWidget *>()) {
        if (view->isVisibleTo(root) && view->renderedHtml().contains(part))
            return true;
    }
    return false;
}

// Each test opens an editor on product 7 and follows one loop: the opening sends a read, the user
// changes fields, "KAYDET" sends a save, and the save's answer brings a second read. Reads go to
// "Oku/Urun/7" and saves to "Oku/urun/7"; the two differ in one letter's case and are counted
// apart, so a mistyped case waits for the wrong request.
class ProductEditorsTest : public ::testing::Test
{
protected:
    // The server starts first because its address is handed to the client, and the application is
    // built once the server is up. The checks are EXPECT because a fatal ASSERT returns from its
    // function, which a constructor does not allow. The root is shown so that visibility checks
    // and mouse clicks work on real widgets.
    ProductEditorsTest()
    {
        EXPECT_TRUE(erp.start());
        fixture.emplace();
        app().apiClient.setApiUrl(erp.baseUrl());
        app().apiClient.setAuthToken(QStringLiteral("tok-depo-51"));
        fixture->root->show();
    }

    LupradinApplication &app() { return *fixture->app; }

    // Builds a new product on every call, with its base unit set to reference 1, code "AD". A test
    // that writes `urun(), urun()->baseUnit` therefore passes a unit object that belongs to a
    // different product instance, so the editor cannot rely on the two sharing a pointer.
    std::shared_ptr<Urun> urun()
    {
        auto product = Urun::fromMap(FakeErpDocuments::urun(7));
        product->baseUnit = std::make_shared<UrunBirimi>(UrunBirimi::Params{1, "AD"});
        return product;
    }

    // Hands back the same pointer with its own type, so a test can create a page inline and still
    // call its specific methods. Widgets are settled before the return; the answer to the page's
    // read may still be on its way.
    template<typename Page>
    Page *open(Page *page)
    {
        fixture->navigator()->pushPage(page);
        settleWidgets();
        return page;
    }

    // Waits for the n-th request to the endpoint and gives it.
    FakeErpRequest waitFor(const QString &endpoint, int n)
    {
        // `n` counts from 1 and covers all requests since the start or the last clearRequests(): n
        // = 2 gives element 1 of the list. The wait accepts more than n requests, so a test that
        // needs an exact number checks countOf() as well.
        EXPECT_TRUE(QTest::qWaitFor([&] { return erp.countOf(endpoint) >= n; }, 5000))
                << qPrintable(endpoint);
        const auto requests = erp.requestsTo(endpoint);
        // After a timeout an empty request is returned instead of reading past the end, so the
        // caller's field checks fail with readable values.
        return requests.size() >= size_t(n) ? requests.at(n - 1) : FakeErpRequest{};
    }

    // A request seen by the server says nothing about its answer having reached the editor. Tests
    // therefore wait for this after waitFor() before they read fields or press the button.
    static bool ready(const UrunBirimiEditor *editor)
    {
        return !editor->isBusy() && !editor->showsProgress();
    }

    // The order of these members matters: `documents` is built on `erp`, and members are destroyed
    // in reverse, so the application goes away while the server it talks to still exists.
    // `fixture` is optional so that the constructor can build it after the server has started.
    FakeErpServer erp;
    FakeErpDocuments documents{erp};
    std::optional<AppFixture<>> fixture;
};

TEST_F(ProductEditorsTest, WeightEditorReadsSwitchesUnitsAndSavesTheTextsAsTyped)
{
    auto *editor = open(new UrunAgirlikGuncellePage(urun(), urun()->baseUnit, true));
    const FakeErpRequest read = waitFor("Oku/Urun/7", 1);
    EXPECT_EQ(read.fieldNames(), (QStringList{"template", "bearer"}));
    EXPECT_EQ(read.field("template"), "agirlik");
    ASSERT_TRUE(QTest::qWaitFor([editor] { return ready(editor); }, 5000));
    EXPECT_EQ(editor->gonderiAgirligiField()->text(), "2,5");
    EXPECT_EQ(editor->paketAgirligiField()->text(), "") << "a weight of 0 shows nothing";
    EXPECT_EQ(editor->page()->options().title, "Güncellenecek Birim: AD");

    // Another unit: its values from the last read, no request, the title follows.
    auto *units = editor->findChild<QComboBox *>("unitDropDown");
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(units->count(), 2);
    units->setCurrentIndex(1);
    // QComboBox emits activated() for a user's choice but not for setCurrentIndex(), so the test
    // sends the signal itself to play the user.
    Q_EMIT units->activated(1);
    settleWidgets();
    EXPECT_EQ(editor->paketAgirligiField()->text(), "3");
    EXPECT_EQ(editor->gonderiAgirligiField()->text(), "");
    EXPECT_EQ(editor->page()->options().title, "Güncellenecek Birim: KL");
    EXPECT_EQ(erp.countOf("Oku/Urun/7"), 1);

    editor->paketAgirligiField()->setText("1,5");
    editor->gonderiAgirligiField()->setText("2");
    saveScreenshot(editor->window(), "weight_editor");
    // The field held "2" a moment ago. Emptying it now shows that the save takes the field's
    // present text, not the last value typed.
    editor->gonderiAgirligiField()->clear();
    QTest::mouseClick(visibleButton(editor, "KAYDET"), Qt::LeftButton);
    const FakeErpRequest save = waitFor("Oku/urun/7", 1);
    // Reference 2 belongs to "KL", the unit chosen in the drop-down, and not to "AD" with
    // reference 1, with which the editor was opened.
    EXPECT_EQ(save.field("birim_reference"), "2");
    EXPECT_EQ(save.field("paket_agirligi"), "1,5");
    EXPECT_EQ(save.field("gonderi_agirligi"), "") << "an emptied field sends the empty text";
    EXPECT_EQ(save.field("template"), "agirlik_guncelleme");
    // The answer's HTML stands above the button and the units are read again.
    waitFor("Oku/Urun/7", 2);
    ASSERT_TRUE(QTest::qWaitFor([editor] { return ready(editor); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor(
            [editor] { return anyTextContains(editor, "KL ağırlıkları kaydedildi."); }, 5000));
    EXPECT_EQ(editor->paketAgirligiField()->text(), "1,5");
    EXPECT_EQ(editor->chosenUnit()->code, "KL");
}

TEST_F(ProductEditorsTest, RefusedWeightSaveKeepsItsMessageAndReadsTheUnitsAgain)
{
    auto *editor = open(new UrunAgirlikGuncellePage(urun(), urun()->baseUnit, true));
    ASSERT_TRUE(QTest::qWaitFor([editor] { return ready(editor); }, 5000));
    // The refusal is queued before the click, so it is already waiting when the save arrives.
    erp.enqueue("Oku/urun/7",
                FakeErpAnswer::failure(400, QStringLiteral("Paket ağırlığı sayı olmalıdır.")));
    editor->paketAgirligiField()->setText("1,5");
    QTest::mouseClick(visibleButton(editor, "KAYDET"), Qt::LeftButton);
    waitFor("Oku/urun/7", 1);
    // The refused save reads the units again: the fields show what the server holds.
    waitFor("Oku/Urun/7", 2);
    ASSERT_TRUE(QTest::qWaitFor([editor] { return ready(editor); }, 5000));
    settleWidgets();
    EXPECT_TRUE(anyTextContains(editor, "Paket ağırlığı sayı olmalıdır."));
    // The typed "1,5" is gone: the server refused it and still holds 0, which is shown as an empty
    // field.
    EXPECT_EQ(editor->paketAgirligiField()->text(), "");
    EXPECT_EQ(editor->gonderiAgirligiField()->text(), "2,5");
    saveScreenshot(editor->window(), "weight_editor_refused");

    // An accepted save after it reads again as usual.
    QTest::mouseClick(visibleButton(editor, "KAYDET"), Qt::LeftButton);
    // The third read: one came from the opening, one from the refused save and this one from the
    // second save.
    waitFor("Oku/Urun/7", 3);
}

TEST_F(ProductEditorsTest, BarcodeEditorSendsAllThreeBarcodesEveryTime)
{
    auto *editor = open(new UrunBarkodGuncellePage(urun(), urun()->baseUnit, true));
    EXPECT_EQ(waitFor("Oku/Urun/7", 1).field("template"), "barkod");
    ASSERT_TRUE(QTest::qWaitFor([editor] { return ready(editor); }, 5000));
    // These pointers are used again after the save, so the test also depends on the editor keeping
    // its three fields through the second read instead of building new ones.
    const QList<QLineEdit *> fields = editor->fields();
    ASSERT_EQ(fields.size(), 3);
    EXPECT_EQ(fields[0]->text(), "8690001");
    EXPECT_EQ(fields[1]->text(), "");
    fields[1]->setText("8690009");
    QTest::mouseClick(visibleButton(editor, "KAYDET"), Qt::LeftButton);
    const FakeErpRequest save = waitFor("Oku/urun/7", 1);
    // The names are compared as an ordered list, so a barcode left out because it is empty or
    // unchanged would fail here, as would an extra field.
    EXPECT_EQ(
            save.fieldNames(),
            (QStringList{
                    "birim_reference", "barcode1", "barcode2", "barcode3", "template", "bearer"}));
    EXPECT_EQ(save.field("birim_reference"), "1");
    EXPECT_EQ(save.field("barcode1"), "8690001");
    EXPECT_EQ(save.field("barcode2"), "8690009");
    EXPECT_EQ(save.field("barcode3"), "");
    EXPECT_EQ(save.field("template"), "barkod_guncelleme");
    waitFor("Oku/Urun/7", 2);
    ASSERT_TRUE(QTest::qWaitFor([editor] { return ready(editor); }, 5000));
    EXPECT_EQ(fields[1]->text(), "8690009");
}

TEST_F(ProductEditorsTest, FailedReadLeavesTheEditorBusy)
{
    struct Case
    {
        const char *name;
        FakeErpAnswer answer;
        std::shared_ptr<UrunBirimi> unit;
    };
    // Two ways for a read to fail: an HTTP error, and a status of 200 whose body is not the
    // expected answer. The editor must treat the second like the first, although the transfer
    // itself succeeded.
    Case cases[] = {
            {"refused", FakeErpAnswer::failure(500, "Hata"), urun()->baseUnit},
            {"no envelope", FakeErpAnswer::raw(200, "<html>bakım</html>"), urun()->baseUnit},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the second case's wait for request 1 would be met at once by the request of
        // the first case.
        erp.clearRequests();
        erp.enqueue("Oku/Urun/7", c.answer);
        auto *editor = open(new UrunAgirlikGuncellePage(urun(), c.unit, true));
        waitFor("Oku/Urun/7", 1);
        // A fixed pause, because the expected result is that nothing changes and there is no event
        // to wait for. It gives the failed answer time to arrive before the busy state is checked.
        QTest::qWait(50);
        EXPECT_TRUE(editor->isBusy());
        EXPECT_TRUE(editor->showsProgress());
        EXPECT_TRUE(editor->page()->isBusyOverlayShown());
        EXPECT_EQ(visibleButton(editor, "KAYDET"), nullptr);
        // The veil lies over the body only: the back arrow still leads out.
        const int depth = fixture->navigator()->depth();
        QToolButton *back = editor->page()->backButton();
        ASSERT_TRUE(back && back->isVisible());
        QWidget *window = editor->window();
        // The click goes to the window at the arrow's position, not to the arrow itself, so Qt
        // decides which widget lies there. An overlay covering the arrow would catch the click and
        // the page would stay; a click sent straight to the button would miss that.
        QTest::mouseClick(window->windowHandle(),
                          Qt::LeftButton,
                          {},
                          back->mapTo(window, back->rect().center()));
        settleWidgets();
        EXPECT_EQ(fixture->navigator()->depth(), depth - 1);
    }
}

// A unit that is not among the product's units is never coming: the wait ends, the editor says
// so and offers the product's units; nothing can be saved for the stranger.
TEST_F(ProductEditorsTest, AUnitNotOfTheProductEndsTheWaitAndSaysSo)
{
    const auto palet = std::make_shared<UrunBirimi>(UrunBirimi::Params{42, "PALET"});
    // Both editors are created before either is opened. The count of 1 checked during the first
    // round also shows that an editor does not read before it is opened.
    UrunBirimiEditor *editors[] = {new UrunAgirlikGuncellePage(urun(), palet, true),
                                   new UrunBarkodGuncellePage(urun(), palet, true)};
    int reads = 0;
    for (UrunBirimiEditor *editor : editors) {
        SCOPED_TRACE(editor->objectName().toStdString());
        open(editor);
        // Requests are not cleared between the rounds, so the expected total grows: 1 for the
        // weight editor, 2 after the barcode editor.
        waitFor("Oku/Urun/7", ++reads);
        ASSERT_TRUE(QTest::qWaitFor([editor] { return ready(editor); }, 5000));
        EXPECT_TRUE(editor->isUnitMissing());
        EXPECT_FALSE(editor->page()->isBusyOverlayShown());
        EXPECT_TRUE(anyTextContains(editor, "Seçilen birim ürünün birimleri arasında bulunamadı."));
        EXPECT_EQ(visibleButton(editor, "KAYDET"), nullptr);
        auto *units = editor->findChild<QComboBox *>("unitDropDown");
        ASSERT_NE(units, nullptr);
        EXPECT_EQ(units->currentIndex(), -1);
        EXPECT_EQ(units->count(), 2);
        saveScreenshot(editor->window(), "unit_editor_unit_missing_" + editor->objectName());

        units->setCurrentIndex(0);
        Q_EMIT units->activated(0);
        settleWidgets();
        EXPECT_FALSE(editor->isUnitMissing());
        EXPECT_EQ(editor->chosenUnit()->code, "AD");
        EXPECT_FALSE(anyTextContains(editor, "Seçilen birim ürünün birimleri arasında"));
        EXPECT_NE(visibleButton(editor, "KAYDET"), nullptr);
        // Choosing a listed unit is served from the values already read, so the count stays where
        // it was.
        EXPECT_EQ(erp.countOf("Oku/Urun/7"), reads);
        fixture->navigator()->pop();
        settleWidgets();
    }
}

// The answer of a save is about its unit: choosing another unit takes it away.
TEST_F(ProductEditorsTest, ASaveAnswerGoesWhenAnotherUnitIsChosen)
{
    auto *editor = open(new UrunBarkodGuncellePage(urun(), urun()->baseUnit, true));
    ASSERT_TRUE(QTest::qWaitFor([editor] { return ready(editor); }, 5000));
    QTest::mouseClick(visibleButton(editor, "KAYDET"), Qt::LeftButton);
    waitFor("Oku/Urun/7", 2);
    // Both conditions share one wait, since the message alone does not tell that the read after
    // the save has finished.
    ASSERT_TRUE(QTest::qWaitFor(
            [editor] {
                return ready(editor) && anyTextContains(editor, "AD barkodları kaydedildi.");
            },
            5000));

    // The same unit again keeps it. (Each choice redraws the drop-down.)
    auto *units = editor->findChild<QComboBox *>("unitDropDown");
    ASSERT_NE(units, nullptr);
    Q_EMIT units->activated(units->currentIndex());
    settleWidgets();
    EXPECT_TRUE(anyTextContains(editor, "AD barkodları kaydedildi."));
    // Looked up again because the redraw after a choice may have replaced the box that the old
    // pointer names.
    units = editor->findChild<QComboBox *>("unitDropDown");
    ASSERT_NE(units, nullptr);
    units->setCurrentIndex(1);
    Q_EMIT units->activated(1);
    settleWidgets();
    EXPECT_EQ(editor->chosenUnit()->code, "KL");
    // The unit code is left out of the searched text, so a message reworded for "KL" would fail as
    // well.
    EXPECT_FALSE(anyTextContains(editor, "barkodları kaydedildi."));
}

TEST_F(ProductEditorsTest, EmbeddedEditorShowsItsUnitLineAndHasNoFrame)
{
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    // With `false` the editor builds no page of its own and is placed in a plain holder. The unit
    // text that a framed editor puts in its page title must then appear as a label inside it.
    auto *editor = new UrunBarkodGuncellePage(urun(), urun()->baseUnit, false);
    layout->addWidget(editor);
    open(holder);
    ASSERT_TRUE(QTest::qWaitFor([editor] { return ready(editor); }, 5000));
    EXPECT_EQ(editor->page(), nullptr);
    EXPECT_EQ(editor->findChild<CustomPage *>(), nullptr);
    EXPECT_TRUE(labelTexts(editor).contains("Güncellenecek Birim: AD"));
    EXPECT_TRUE(labelTexts(editor).contains("Ürün Tanımı"));
}

TEST_F(ProductEditorsTest, PictureUploadsThePickedFileOncePerTap)
{
    const QString picture = fixture->dir.filePath("urun7.png");
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(0xFF2855AE));
    ASSERT_TRUE(image.save(picture));
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The expected text comes from the bytes of the file on disk, so an upload that decoded and
    // re-encoded the picture would not match.
    const QString base64 = QString::fromLatin1(file.readAll().toBase64());

    auto *editor = open(new UrunResmiGuncellePage(urun(), true));
    EXPECT_EQ(editor->page()->options().title, "Ürün Resmini Güncelle");
    EXPECT_EQ(visibleButton(editor, " Resimi Kaydet"), nullptr);
    EXPECT_FALSE(editor->preview()->isVisibleTo(editor));

    QTest::mouseClick(visibleButton(editor, "Galeriden Resim Seç"), Qt::LeftButton);
    ASSERT_TRUE(pickFromGallery(picture));
    ASSERT_TRUE(QTest::qWaitFor([editor] { return editor->pickedFile().has_value(); }, 5000));
    settleWidgets();
    EXPECT_TRUE(editor->preview()->isVisibleTo(editor));
    // Lets any request still under way finish first; otherwise a count of 0 could simply mean that
    // an unwanted upload had not arrived yet.
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(erp.countOf("Oku/urun/7"), 0) << "picking alone uploads nothing";

    // The second tap sends the same file without another pick, so the editor must keep the picked
    // file after an upload. Each round waits for its own request before the next tap.
    for (int tap = 1; tap <= 2; ++tap) {
        QTest::mouseClick(visibleButton(editor, " Resimi Kaydet"), Qt::LeftButton);
        const FakeErpRequest upload = waitFor("Oku/urun/7", tap);
        EXPECT_EQ(upload.field("resim_base64"), base64);
        EXPECT_EQ(upload.field("template"), "resim_guncelleme");
    }
    ASSERT_TRUE(QTest::qWaitFor(
            [editor] { return anyTextContains(editor, "Ürün resmi kaydedildi."); }, 5000));
    // waitFor() would also accept a third upload; this exact count rules it out.
    EXPECT_EQ(erp.countOf("Oku/urun/7"), 2);
}

TEST_F(ProductEditorsTest, UpdateButtonsFollowTheRightsAndFrameTheShelfPage)
{
    // Loads the given codes as rights of level 1. The buttons are redrawn by hand after each
    // grant, before their captions are compared.
    const auto grant = [this](const QStringList &codes) {
        JsonMapList list;
        for (const QString &code : codes)
            list.push_back({{"code", code.toStdString()}, {"level", 1}});
        app().permissionManager.loadFromList(list);
    };
    // Collects captions in child order from buttons that carry a "right" property, leaving out
    // those marked "deleted". Visibility is not asked, so this can be used before the screen is
    // pushed.
    const auto captions = [](QWidget *root) {
        QStringList list;
        for (QPushButton *b : root->findChildren<QPushButton *>()) {
            if (b->property("right").isValid() && !b->property("deleted").toBool())
                list << b->findChild<QLabel *>("buttonCaption")->text();
        }
        return list;
    };
    QStringList calls;
    auto *screen = new QWidget;
    auto *layout = new QVBoxLayout(screen);
    // The open callback records the navigator's depth at the moment it runs. A record equal to the
    // depth before the click proves that it ran before the shelf page was pushed.
    auto *buttons = new UrunInfoEkrani(
            {.urun = urun(),
             .ambarRef = 4,
             .onRafPageOpen
             = [&] { calls << QString("open:%1").arg(fixture->navigator()->depth()); },
             .onRafPageClose =
                     [&] {
                         calls << "close";
                     }});
    layout->addWidget(buttons);
    layout->addStretch();
    grant({"stok.resim"});
    buttons->redraw();
    // Widgets given to deleteLater() remain children until their DeferredDelete event is
    // delivered. Sending those events now keeps the buttons of the earlier drawing out of the
    // searches that follow.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    open(screen);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(captions(buttons), QStringList{"Ürün Resmi Güncelle"});
    // Each of the first three places keeps its gap.
    int gaps = 0;
    // With one right granted there is a single button but still three spacers, so the gaps do not
    // depend on which buttons are allowed.
    for (int i = 0; i < buttons->layout()->count(); ++i)
        gaps += buttons->layout()->itemAt(i)->spacerItem() ? 1 : 0;
    EXPECT_EQ(gaps, 3);

    grant({"stok.raf", "stok.barkod", "stok.resim", "stok.agirlik"});
    buttons->redraw();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(captions(buttons),
              (QStringList{"Raf Bilgisi Güncelle",
                           "Ürün Barkod Güncelle",
                           "Ürün Resmi Güncelle",
                           "Ağırlık Bilgisi Güncelle"}));
    const int depth = fixture->navigator()->depth();

    // However the shelf page closes, the close runs once after the open.
    const std::function<void(QWidget *)> closings[] = {
            [this](QWidget *) { fixture->navigator()->pop(); },
            [](QWidget *page) {
                QTest::mouseClick(page->findChild<CustomPage *>()->backButton(), Qt::LeftButton);
            },
            [](QWidget *page) { QTest::keyClick(page->findChild<CustomPage *>(), Qt::Key_Escape); },
    };
    for (const auto &closePage : closings) {
        calls.clear();
        settleWidgets();
        // The button is searched for in each round, so the loop does not hold a pointer across a
        // possible redraw.
        QPushButton *shelf = visibleButton(buttons, "Raf Bilgisi Güncelle");
        ASSERT_NE(shelf, nullptr) << calls.size();
        QTest::mouseClick(shelf, Qt::LeftButton);
        QWidget *top = fixture->navigator()->topPage();
        ASSERT_NE(qobject_cast<RafBilgisiGuncellePage *>(top), nullptr);
        // Checked before the widgets settle: the open callback and the push both happen within the
        // click itself.
        EXPECT_EQ(calls, QStringList{QString("open:%1").arg(depth)}) << "before the push";
        settleWidgets();
        closePage(top);
        settleWidgets();
        // The whole list is compared, so a second "close" or one that came before the open would
        // fail, whichever of the three ways closed the page.
        EXPECT_EQ(calls, (QStringList{QString("open:%1").arg(depth), "close"}));
        EXPECT_EQ(fixture->navigator()->depth(), depth);
    }

    calls.clear();
    settleWidgets();
    QPushButton *weights = visibleButton(buttons, "Ağırlık Bilgisi Güncelle");
    ASSERT_NE(weights, nullptr);
    QTest::mouseClick(weights, Qt::LeftButton);
    EXPECT_NE(qobject_cast<UrunAgirlikGuncellePage *>(fixture->navigator()->topPage()), nullptr);
    fixture->navigator()->pop();
    // The weight page is opened and popped in the same way as the shelf page, yet the list cleared
    // beforehand must stay empty.
    EXPECT_TRUE(calls.isEmpty()) << "only the shelf page is framed by the callbacks";
}

} // namespace
