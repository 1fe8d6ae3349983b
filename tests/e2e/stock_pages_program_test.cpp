// The stock pages' main paths in the real program (app.so through the engine, offscreen)
// against the fake ERP server: product information and put-away from the stock menu.
#include "tests/support/fake_erp_documents.h"
#include "tests/support/program_road.h"

namespace {

// Serves both as the row found by a search and as the product read by reference, so the two
// answers agree.
boost::json::object product10()
{
    return {{"reference", 10}, {"code", "U10"}, {"desc", "Zeytin 1 kg"}};
}

class StockPagesProgramTest : public ProgramRoadTest
{
protected:
    StockPagesProgramTest()
    {
        session.setPermissions({{{"code", "stok"}, {"cap", "Stok İşlemleri"}, {"level", 1}},
                                {{"code", "stok.urun"}, {"cap", "Ürün Bilgisi"}, {"level", 1}},
                                {{"code", "stok.rafyerlestir"}, {"cap", "Raf"}, {"level", 1}}});
        // The constructor body runs after the members are built, so these handlers are set once
        // "documents" is already attached to the server.
        server.setHandler("Oku/Urun/10", [](const FakeErpRequest &) {
            return FakeErpAnswer::envelope({{"value", product10()}});
        });
        for (const char *part : {"HtmlGenelBilgi", "HtmlStok", "HtmlResim"}) {
            // The pointer is captured by value and points to a string literal, so it stays valid
            // after the loop ends.
            server.setHandler(QStringLiteral("Urun/10/") + part, [part](const FakeErpRequest &) {
                return FakeErpAnswer::envelope(
                        {{"value", {{"html", std::string("<p>") + part + " U10</p>"}}}});
            });
        }
        server.setHandler("UrunRafAdresi/7/HtmlGenelBilgi", [](const FakeErpRequest &) {
            return FakeErpAnswer::envelope({{"value", {{"html", "<p>R-07: boş</p>"}}}});
        });
    }

    // Queues a search answer with a single row. A row with "desc" is a product and goes to the
    // product list; one without, such as shelf R-07, goes to the shelf list. The path is chosen
    // before the row is moved away.
    void enqueueFound(boost::json::object row)
    {
        const QString list = row.contains("desc") ? "Listele/Urun" : "Listele/RafAdresleri";
        boost::json::array lines;
        lines.push_back(std::move(row));
        server.enqueue(list,
                       FakeErpAnswer::envelope({{"lines", std::move(lines)},
                                                {"attributes", {{"single_select", true}}}}));
    }

    FakeErpDocuments documents{server};
};

TEST_F(StockPagesProgramTest, AProductLookedUpAndPutOnAShelf)
{
    startApp();
    walkToTheHomeMenu();
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("stok", "stok.urun"));
    ASSERT_TRUE(waitForTop("sayfaUrunBilgisi"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("Lütfen Ürün Seçiniz"); }, 3000));
    // Queued before the typing, because Enter sends the search at once.
    enqueueFound(product10());
    typeAndEnter(visibleEdit(), "U10");
    // Reaching this request shows that the search hit was taken up as product 10; the other two
    // views are counted once the page shows its title.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.countOf("Urun/10/HtmlResim") == 1; }, 8000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("Ürün Bilgisi"); }, 3000));
    EXPECT_EQ(server.countOf("Urun/10/HtmlGenelBilgi"), 1);
    EXPECT_EQ(server.countOf("Urun/10/HtmlStok"), 1);
    QTest::qWait(800); // the body slides in
    shoot("stock_program_product_info");
    tap(onTop<QToolButton>("stokBackButton"));
    ASSERT_TRUE(waitForTop("ModuleMenuPage"));

    tapWidget(tile("stok.rafyerlestir"), "stok.rafyerlestir");
    ASSERT_TRUE(waitForTop("sayfaRafYerlestirme"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("Adım 1 : Raf Seçimi"); }, 3000));
    // The shelf comes first: its reference 7 has to be known when the product is read for step 2.
    enqueueFound({{"reference", 7}, {"code", "R-07"}});
    typeAndEnter(visibleEdit(), "R-07");
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("Adım 2 : Ürün Seçimi"); }, 8000));
    enqueueFound(product10());
    typeAndEnter(visibleEdit(), "U10");
    ASSERT_TRUE(QTest::qWaitFor([&] { return texts().contains("Ürün Kodu : U10"); }, 8000));
    const auto placements = server.requestsTo("Oku/Urun/10");
    ASSERT_FALSE(placements.empty());
    // The last read is the one made for put-away, since the product page may have read the same
    // product earlier. It must name the shelf chosen in step 1.
    EXPECT_EQ(placements.back().field("template"), "stokyeri_guncelleme");
    EXPECT_EQ(placements.back().field("stokyeri_reference"), "7");
    QTest::qWait(800);
    shoot("stock_program_put_away");
}

} // namespace
