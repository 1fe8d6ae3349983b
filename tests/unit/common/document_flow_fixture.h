#pragma once

#include "shared/api/memory_cache.h"
#include "shared/ui/scanner/my_barcode_reader.h"
#include "tests/unit/common/flow_engine_fixture.h"

#include <memory>

// A document flow's own state holder, started on the fake document world, with a product field
// on the asking screen and the steps its tests take: a tap on the bottom menu, a back step and a
// scan from the product page's field.
template<typename Holder>
class DocumentFlowTest : public FlowEngineTest
{
protected:
    explicit DocumentFlowTest(qint64 warehouseRef)
    {
        fixture->app->loginData.warehouseRef = warehouseRef;
        MemoryCache::autoClean();
        field = new MyBarcodeReader({}, screen.get());
    }
    ~DocumentFlowTest() override { flow.reset(); }

    // A new holder, started; the requests of its start are forgotten.
    void make()
    {
        flow = std::make_unique<Holder>();
        flow->setMessageSink(sink);
        flow->barcodeKey = field;
        ASSERT_TRUE(run(flow->onInit()));
        erp.clearRequests();
    }
    TemelLojistikFisi &doc() { return flow->fis(); }
    void tap(int index) { ASSERT_TRUE(run(flow->onMenuSelectForIndex(screen.get(), index))); }
    void back() { ASSERT_TRUE(run(flow->onGoBack(screen.get()))); }
    QString page() const { return flow->getCurrentPageName(); }
    // A scan from the product page's field, waited for until the search has ended.
    void scan(const QString &text)
    {
        const int before = erp.countOf("Listele/Urun");
        flow->onBarcodeReaderSubmit(text);
        ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    return erp.countOf("Listele/Urun") > before
                           && !flow->urunSearchResult->isLoading;
                },
                5000));
        settle();
    }

    MyBarcodeReader *field = nullptr;
    std::unique_ptr<Holder> flow;
};
